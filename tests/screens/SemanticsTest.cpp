// What a screen reader is told: named buttons on home and in a level (in the language shown),
// the question as the heading, and the announcements after an answer, a miss and the coins.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenScene.h"
#include "gameplay/GamePlayManager.h"
#include "screens/ScreenManager.h"
#include "screens/Semantics.h"

namespace topten {
namespace {

// The names are those of the moment of the call, so a test asks again after each change of screen.
std::vector<std::string> Names(ScreenScene& scene, SemanticNode::Role role) {
    std::vector<std::string> names;
    for (const SemanticNode& node : DescribeScene(scene.engine().root())) {
        if (node.role == role) {
            names.push_back(node.name);
        }
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(SemanticsTest, EveryPressableViewHasANameInTheLanguageShown) {
    struct Case {
        const char* language;
        std::vector<std::string> home, level;
    };
    // The lists name what must be there, not all there is: further buttons don't fail the test.
    const Case cases[] = {
        {"English",
         {"Settings", "Store", "Play"},
         {"Back", "Store", "Hint: open 3 letters, 1 coin", "Hint: open a row, 3 coins", "SUBMIT",
          "Q", "delete"}},
        {"German",
         {"Einstellungen", "Store", "Spielen"},
         {"Zurück", "Tipp: 3 Buchstaben öffnen, 1 Münze", "Tipp: eine Zeile öffnen, 3 Münzen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A scene per language, since the device's language is taken over at the start of a run.
        ScreenScene scene("semantics");
        scene.systemLanguage = c.language;
        scene.Start();
        // One game with one pack of ten levels, and the frontier at the first level of all, which
        // is why the heading further down carries 0.0.0.
        scene.Load(NumberedQuestions(1, 1));
        scene.ToHome();
        const std::vector<std::string> home = Names(scene, SemanticNode::Role::Button);
        for (const std::string& name : c.home) {
            EXPECT_TRUE(Has(home, name)) << name;
        }
        EXPECT_TRUE(Names(scene, SemanticNode::Role::Heading).empty());

        scene.OpenLevel();
        scene.Run(0.1);
        const std::vector<std::string> level = Names(scene, SemanticNode::Role::Button);
        for (const std::string& name : c.level) {
            EXPECT_TRUE(Has(level, name)) << name;
        }
        // Comparing the whole list also proves that the level has exactly one heading. The
        // question is read as it is shown, in capitals.
        EXPECT_EQ(Names(scene, SemanticNode::Role::Heading),
                  std::vector<std::string>{"QUESTION 0.0.0"});
    }
}

class InALevel : public testing::Test {
  protected:
    // The order is fixed: the user that the loading writes to exists only after the start, and the
    // level opens from a home screen at rest. Each test begins in level 0.0.0, with "Ann 0.0.0"
    // and "Bob" as its answers.
    InALevel() {
        scene.Start();
        scene.Load(NumberedQuestions(1, 1));
        scene.ToHome();
        scene.OpenLevel();
    }
    ScreenScene scene{"semantics-level"};
};

TEST_F(InALevel, TheRowsToChooseFromSayTheirLength) {
    ASSERT_TRUE(scene.Tap("power3Btn"));
    scene.Run(0.5);
    const std::vector<std::string> names = Names(scene, SemanticNode::Role::Button);
    // Row 2 belongs to "Bob", hence the three letters.
    EXPECT_TRUE(Has(names, "Row 2, 3 letters, closed"));
    EXPECT_FALSE(Has(names, "Q")) << "the keyboard lies under the choice";
}

TEST_F(InALevel, AnnouncementsSayWhatChanged) {
    GamePlayManager& game = *GamePlayManager::instance;
    const Announcer& announcer = *Announcer::instance;
    // Opening the level may have announced something already, so the test counts from here.
    const int before = announcer.count();

    game.PressKey("Z");
    game.SubmitAnswer();
    scene.Run(0.1);
    EXPECT_EQ(announcer.latest(), "Not an answer");
    // "clear" comes first so that the word is BOB whatever the refused Z left in the input.
    for (const char* key : {"clear", "B", "O", "B"}) {
        game.PressKey(key);
    }
    game.SubmitAnswer();
    scene.Run(0.1);
    EXPECT_EQ(announcer.latest(), "Bob: row 2 opened");
    // Unlike power3Btn, which asks for a row first, this one acts on the tap, so the coins are
    // announced without a further choice.
    ASSERT_TRUE(scene.Tap("power1Btn"));
    scene.Run(0.1);
    EXPECT_EQ(announcer.latest(), "Coins: 19");
    // One each for the miss, the opened row and the coins: key presses announce nothing, and no
    // message comes twice.
    EXPECT_EQ(announcer.count(), before + 3);
}

}  // namespace
}  // namespace topten
