// Where the window opens: the largest portrait window inside a display's usable area and frame,
// a size asked for shrunk onto the display, last run's placement kept while a display still shows
// it, the smallest window that keeps the controls usable, and window.json.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "WindowPlacement.h"
#include "support/TempDirectory.h"

namespace topten {

void PrintTo(const WindowBox& box, std::ostream* out) {
    *out << box.width << "x" << box.height << "+" << box.x << "+" << box.y;
}
void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

namespace {

constexpr WindowBox kLaptop{0, 0, 1366, 768};
constexpr FrameBorders kFrame{22, 1, 5, 1};

TEST(WindowPlacement, ThePortraitWindowAndItsFrameFitTheUsableArea) {
    const struct {
        WindowBox usable;
        FrameBorders frame;
        WindowBox expected;
    } cases[] = {
        {kLaptop, {}, {467, 0, 432, 768}},
        {kLaptop, kFrame, {475, 22, 416, 741}},             // 22 + 741 + 5 = 768
        {{0, 30, 1366, 738}, kFrame, {483, 52, 399, 711}},  // a panel takes the top 30
        {{1920, 0, 400, 1200}, {}, {1920, 244, 400, 711}},  // a narrow display: fits its width
    };
    for (const auto& [usable, frame, expected] : cases) {
        EXPECT_EQ(LargestPortrait(usable, frame), expected);
    }
}

TEST(WindowPlacement, AnAskedSizeIsCentredAndShrunkInShapeWhenTooLarge) {
    EXPECT_EQ(Centred(kLaptop, kFrame, {540, 960}), (WindowBox{475, 22, 416, 741}));
    EXPECT_EQ(Centred(kLaptop, {}, {400, 300}), (WindowBox{483, 234, 400, 300}));
}

TEST(WindowPlacement, LastRunsPlacementStaysOnADisplayThatStillShowsItsMiddle) {
    const std::vector<WindowBox> displays{kLaptop, {1366, 0, 1920, 1080}};
    EXPECT_EQ(KeptOnADisplay({1500, 100, 500, 800}, displays, kFrame),
              (WindowBox{1500, 100, 500, 800}));
    // Hanging off the bottom of the second display: moved up into it.
    EXPECT_EQ(KeptOnADisplay({1500, 600, 500, 800}, displays, kFrame),
              (WindowBox{1500, 275, 500, 800}));
    // Taller than the laptop: shrunk to it.
    EXPECT_EQ(KeptOnADisplay({400, 0, 500, 1000}, displays, kFrame),
              (WindowBox{400, 22, 500, 741}));
    // The display it was on is gone.
    EXPECT_EQ(KeptOnADisplay({4000, 100, 500, 800}, displays, kFrame), std::nullopt);
}

TEST(WindowPlacement, TheSmallestWindowIsASmallPhoneAtTheScaleAsFarAsTheDisplayAllows) {
    EXPECT_EQ(MinimumSize(1, false, kLaptop, kFrame), (WindowSize{360, 640}));
    EXPECT_EQ(MinimumSize(1, true, kLaptop, kFrame), (WindowSize{640, 360}));  // on its side
    EXPECT_EQ(MinimumSize(1.5, false, {0, 0, 3000, 2000}, {}), (WindowSize{540, 960}));
    EXPECT_EQ(MinimumSize(2, false, kLaptop, kFrame), (WindowSize{720, 741}));
}

TEST(WindowPlacement, ThePlacementIsKeptInTheDataFolder) {
    test::TempDirectory dir;
    const auto file = dir.Path() / "window.json";
    EXPECT_EQ(ReadKeptPlacement(file), std::nullopt);
    ASSERT_TRUE(KeepPlacement(file, {10, -20, 400, 711}));
    EXPECT_EQ(ReadKeptPlacement(file), (WindowBox{10, -20, 400, 711}));
    for (const char* damaged : {"", "[1, 2]", R"({"x": 1, "y": 2, "width": 0, "height": 5})",
                                R"({"x": 1, "y": 2, "width": "400", "height": 5})"}) {
        std::ofstream(file) << damaged;
        EXPECT_EQ(ReadKeptPlacement(file), std::nullopt) << damaged;
    }
}

}  // namespace
}  // namespace topten
