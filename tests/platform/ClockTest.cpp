// Clocks: LocalDateTime text, arithmetic and order; the wall clock following game time.
#include "TestSupport.h"

namespace topten {
namespace {

// 29 February exists in 2024, a leap year, so this date must be accepted and come back unchanged.
// The earliest value also survives the way through text and back.
TEST(LocalDateTime, ParsesAndFormatsItsOwnText) {
    const auto t = LocalDateTime::Parse("2024-02-29T23:59:58");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (LocalDateTime{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(t->ToString(), "2024-02-29T23:59:58");
    EXPECT_EQ(t->DayOfMonth(), 29);
    EXPECT_EQ(LocalDateTime::Earliest().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(LocalDateTime::Parse("0001-01-01T00:00:00"), LocalDateTime::Earliest());
}

// Among the texts are a 29 February in a common year, hour 24, a one-digit month, a year below the
// earliest, a trailing zone letter, and a plus sign that a lenient number reader would take.
TEST(LocalDateTime, RejectsMalformedText) {
    for (const char* text :
         {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00",
          "2024-01-01T24:00:00", "2024-01-01T00:60:00", "2024-01-01 00:00:00", "2024-1-01T00:00:00",
          "0000-01-01T00:00:00", "2024-01-01T00:00:00Z", "+024-01-01T00:00:00"}) {
        EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
    }
}

TEST(LocalDateTime, AddSecondsCrossesDaysMonthsYearsAndLeapDays) {
    struct Case {
        const char* from;
        std::int64_t seconds;
        const char* to;
    };
    // The year 2000 has 366 days, so adding 366 * 86400 = 31622400 seconds lands exactly on the
    // next New Year. The last two cases pass the ends of the range and stop there instead of
    // wrapping.
    for (const Case& c : {Case{"2024-02-28T23:59:59", 1, "2024-02-29T00:00:00"},
                          Case{"2023-02-28T23:59:59", 1, "2023-03-01T00:00:00"},
                          Case{"2024-12-31T23:30:00", 1800, "2025-01-01T00:00:00"},
                          Case{"2024-03-01T00:00:00", -1, "2024-02-29T23:59:59"},
                          Case{"2000-01-01T00:00:00", 366LL * 86400, "2001-01-01T00:00:00"},
                          Case{"2024-05-05T10:00:00", 30 * 60, "2024-05-05T10:30:00"},
                          Case{"0001-01-01T00:00:10", -60, "0001-01-01T00:00:00"},  // clamped
                          Case{"9999-12-31T23:59:00", 3600, "9999-12-31T23:59:59"}}) {
        // The parsed value is used unchecked, so each start text in the table must be valid.
        EXPECT_EQ(LocalDateTime::Parse(c.from)->AddSeconds(c.seconds).ToString(), c.to) << c.from;
    }
}

// The later date has the smaller day of the month, so an order that looked at days before months
// would fail. From 12:00 to 11:00 the next day is 23 hours, with the sign following the direction.
TEST(LocalDateTime, ComparesChronologicallyAndMeasuresDifferences) {
    const auto a = *LocalDateTime::Parse("2024-01-31T12:00:00");
    const auto b = *LocalDateTime::Parse("2024-02-01T11:00:00");
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_LT(LocalDateTime::Earliest(), a);
    EXPECT_EQ(b.SecondsSince(a), 23 * 3600);
    EXPECT_EQ(a.SecondsSince(b), -23 * 3600);
}

TEST(WallClock, MovesForwardWithGameTimeAndCanBeSet) {
    auto options = testing::QuietOptions();
    options.wallClockStart = *LocalDateTime::Parse("2024-06-30T23:59:59");
    Engine engine(std::move(options));
    // 59 steps of 1/60 s make about 0.983 s, so the displayed second must not change yet. The
    // sixtieth completes it and carries over into the next month; rounding in the summed steps
    // must not hold it back.
    for (int i = 0; i < 59; ++i) {
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(engine.wallClock().Now().ToString(), "2024-06-30T23:59:59");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.wallClock().Now().ToString(), "2024-07-01T00:00:00");
    EXPECT_EQ(engine.clock().frameCount(), 60);
    EXPECT_DOUBLE_EQ(engine.clock().deltaTime(), 1.0 / 60);

    engine.wallClock().Set(*LocalDateTime::Parse("2030-01-01T08:00:00"));
    // 2.5 s after the set time the text shows two more seconds, as the half is not displayed.
    engine.Frame(2.5);
    EXPECT_EQ(engine.wallClock().Now().ToString(), "2030-01-01T08:00:02");
}

}  // namespace
}  // namespace topten
