// Answer matching: the edit distance, the length-based tolerance, case folding per language and
// the choice of the first accepted row.
#include "gameplay/AnswerMatching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace topten {
namespace {

struct DistanceCase {
    const char16_t* s;
    const char16_t* t;
    int distance;
};

class Compute : public testing::TestWithParam<DistanceCase> {};

TEST_P(Compute, IsTheEditDistanceInEitherOrder) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(AnswerMatching::Compute(std::u16string_view(c.s), c.t), c.distance);
    EXPECT_EQ(AnswerMatching::Compute(std::u16string_view(c.t), c.s), c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Compute,
    testing::Values(DistanceCase{u"", u"ABC", 3}, DistanceCase{u"", u"", 0},
                    DistanceCase{u"FRANCE", u"FRANCE", 0}, DistanceCase{u"FRANCE", u"FRANSE", 1},
                    DistanceCase{u"PERU", u"PEUR", 2},  // a swap is two substitutions
                    DistanceCase{u"VATICANCITY", u"VATICAN CITY", 1},
                    DistanceCase{u"KITTEN", u"SITTING", 3}, DistanceCase{u"ABC", u"XYZ", 3},
                    DistanceCase{u"A", u"B", 1}, DistanceCase{u"STRASSE", u"STRAßE", 2},
                    // A character outside the BMP is two code units.
                    DistanceCase{u"A\U0001D11E", u"A", 2}));

TEST(ComputeUtf8, CountsUtf16CodeUnits) {
    EXPECT_EQ(AnswerMatching::Compute("K\u00D8BENHAVN", "KOBENHAVN"), 1);
    EXPECT_EQ(AnswerMatching::Compute("", "ABC"), 3);
    EXPECT_EQ(AnswerMatching::Compute("\U0001D11E", ""), 2);
}

TEST(AllowedEditDistance, GrowsWithTheAnswerLength) {
    const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    for (std::size_t length = 0; length < std::size(expected); ++length) {
        EXPECT_EQ(AnswerMatching::AllowedEditDistance(length), expected[length]) << length;
    }
    EXPECT_EQ(AnswerMatching::AllowedEditDistance(200), 2);
}

struct AcceptCase {
    const char* locale;
    const char* typed;
    const char* answer;
    bool accepted;
};

class IsAnswerAccepted : public testing::TestWithParam<AcceptCase> {};

TEST_P(IsAnswerAccepted, FollowsTheRule) {
    const AcceptCase& c = GetParam();
    EXPECT_EQ(AnswerMatching::IsAnswerAccepted(c.typed, c.answer, c.locale), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Tolerance, IsAnswerAccepted,
    testing::Values(
        // Four letters or fewer: exact apart from case.
        AcceptCase{"", "peru", "PERU", true}, AcceptCase{"", "PERO", "PERU", false},
        AcceptCase{"", "Peru", "peru", true}, AcceptCase{"", "PER", "PERU", false},
        // Five to ten: one edit.
        AcceptCase{"", "CHIL", "CHILE", true}, AcceptCase{"", "CHI", "CHILE", false},
        AcceptCase{"", "ARGENTINAX", "ARGENTINA", true},
        AcceptCase{"", "ABCDEFGHIX", "ABCDEFGHIJ", true},
        AcceptCase{"", "ABCDEFGHXX", "ABCDEFGHIJ", false},
        // Eleven and more: two edits.
        AcceptCase{"", "VATICANCTY", "VATICAN CITY", true},
        AcceptCase{"", "ABCDEFGHIXX", "ABCDEFGHIJK", true},
        AcceptCase{"", "ABCDEFGHXXX", "ABCDEFGHIJK", false},
        // The stored answer's length sets the tolerance, not the typed text's.
        AcceptCase{"", "ABCDEFGHIJ", "ABCDEFGHIJKL", true},
        AcceptCase{"", "ABCDE", "ABCDEFG", false},
        // Nothing typed matches no answer of one or more letters.
        AcceptCase{"", "", "A", false}, AcceptCase{"", "", "FRANCE", false},
        // Untrimmed spaces count as characters; trimming is the caller's job.
        AcceptCase{"", "  FRANCE ", "FRANCE", false}));

INSTANTIATE_TEST_SUITE_P(
    Languages, IsAnswerAccepted,
    testing::Values(
        AcceptCase{"da", "bl\u00E5", "BL\u00C5", true},      // blå
        AcceptCase{"da", "\u00F8l", "\u00D8L", true},        // øl
        AcceptCase{"da", "\u00E6BLE", "\u00C6BLE", true},    // æble
        AcceptCase{"da", "ol", "\u00D8L", false},            // ø is not o
        AcceptCase{"de", "\u00E4pfel", "\u00C4PFEL", true},  // äpfel
        AcceptCase{"de", "M\u00DCLL", "m\u00FCll", true},    // müll
        AcceptCase{"de", "stra\u00DFe", "STRASSE", true},    // ß upper-cases to SS
        AcceptCase{"de", "STRASSE", "Stra\u00DFe", true},
        AcceptCase{"de", "fu\u00DF", "FUSS", true},                            // fuß
        AcceptCase{"pl", "\u017C\u00F3\u0142w", "\u017B\u00D3\u0141W", true},  // żółw
        AcceptCase{"pl", "zolw", "\u017B\u00D3\u0141W", false},
        AcceptCase{"pl", "\u0142\u00F3d\u017A", "\u0141\u00D3D\u0179", true},  // łódź
        AcceptCase{"ru", "\u043C\u043E\u0441\u043A\u0432\u0430",
                   "\u041C\u041E\u0421\u041A\u0412\u0410", true},  // москва
        AcceptCase{"ru", "\u0451\u0436", "\u0401\u0416", true},    // ёж
        AcceptCase{"ru", "\u0435\u0436", "\u0401\u0416", false},   // е is not ё
        // Turkish dotted and dotless i only meet their own capitals under the Turkish locale.
        AcceptCase{"tr", "iki", "\u0130K\u0130", true},  // iki / İKİ
        AcceptCase{"", "iki", "\u0130K\u0130", false},
        AcceptCase{"tr", "\u0131s\u0131", "ISI", true},  // ısı / ISI
        AcceptCase{"tr", "isi", "ISI", false},
        AcceptCase{"tr", "\u015Fi\u015F", "\u015E\u0130\u015E", true}),  // şiş / ŞİŞ
    [](const testing::TestParamInfo<AcceptCase>& info) {
        return std::string(*info.param.locale ? info.param.locale : "root") + "_" +
               std::to_string(info.index);
    });

TEST(FirstAcceptedAnswer, LowestRowWithinToleranceWins) {
    const std::vector<std::string> answers = {"FRANCE", "FRANSE", "SPAIN", "PERU"};
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("FRANSE", answers, ""), 0u);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("spain", answers, ""), 2u);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("Peru", answers, ""), 3u);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("PEUR", answers, ""), std::nullopt);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("", answers, ""), std::nullopt);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("FRANCE", {}, ""), std::nullopt);
}

TEST(FirstAcceptedAnswer, UsesTheGivenLocaleForEveryAnswer) {
    const std::vector<std::string> answers = {"ISTANBUL", "\u0130ZM\u0130R"};
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("izmir", answers, "tr"), 1u);
    EXPECT_EQ(AnswerMatching::FirstAcceptedAnswer("izmir", answers, ""), std::nullopt);
}

}  // namespace
}  // namespace topten
