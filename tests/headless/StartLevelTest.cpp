// --start-level opens what the level list would: the player's frontier level, or any level when
// every level is unlocked. Any other level ends the start with status 2 and says why, so it can
// neither move the frontier past levels never played nor empty the frontier's revealed letters.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

struct StartLevelCase {
    const char* level;
    bool allUnlocked;
    bool opens;
    int screen;  // once opened: the gameplay screen, or the level list when the data lacks it
};

TEST(StartLevelTest, OnlyWhatTheLevelListWouldOpenIsOpened) {
    const StartLevelCase cases[] = {
        {"0,0,0", false, true, 3},
        {"0,0,1", false, false, 0},
        {"1,0,0", false, false, 0},
        {"0,0,1", true, true, 2},
    };
    for (const StartLevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.allUnlocked ? " all unlocked" : ""));
        ScratchDir dir;
        SeedQuestionDocument(dir.Path() / "data");
        std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
        const std::filesystem::path settings = dir.Path() / "settings.json";
        std::ofstream(settings) << R"({"isAllLevelUnlocked": )"
                                << (c.allUnlocked ? "true" : "false") << "}";
        options.insert(options.end(), {"--settings", settings.string(), "--start-level", c.level});
        HeadlessProcess game(options, dir.Path() / "stderr");
        if (c.opens) {
            EXPECT_EQ(game.State()["screen"], c.screen);
            EXPECT_EQ(game.Finish(), 0);
            continue;
        }
        EXPECT_EQ(game.SendRaw("state"), "");
        EXPECT_EQ(game.Finish(), 2);
        std::ifstream log(dir.Path() / "stderr");
        const std::string text((std::istreambuf_iterator<char>(log)), {});
        EXPECT_NE(text.find(std::string("topten: --start-level ") + c.level +
                            " is not the player's frontier level 0,0,0"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("Level Complete"), std::string::npos);
    }
}

}  // namespace
}  // namespace topten::headless::test
