// The level complete overlay: the rating buttons' pause, one rating per showing, the rated level
// across pack and game boundaries, the interstitial from the fifth next press.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "platform/Rest.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Brings chosen levels to their completed state and checks the rating, the next button and the
// picture of the overlay. The constructor loads two games of twenty packs with the frontier at the
// very first level. Complete then selects a level, shows gameplay and puts the overlay over it,
// after which the selection in GameDataManager already names the following level. Tests run the
// clock on from there, because the rating buttons and the picture take time to appear.
class LevelCompleteTest : public testing::Test {
  protected:
    LevelCompleteTest() {
        scene_.Start();
        scene_.Load(NumberedQuestions(2, 20), 0, 0, 0);
        scene_.ToHome();
    }
    // Plays the level and completes it at once.
    void Complete(int game, int pack, int level) {
        // The selection has to be set before gameplay is shown, which plays the level it names.
        GameDataManager::GameIndex = game;
        GameDataManager::levelPackIndex = pack;
        GameDataManager::levelNo = level;
        ScreenManager::instance->ShowGamePlayScreen();
        scene_.Run(0.1);
        // Hidden by hand, so that a first game's help does not lie over the screen.
        scene_.Find("HowToPlayHelpPopUp").SetActive(false);
        ScreenManager::instance->ShowLevelCompleteScreen();
        scene_.Run(0.1);
    }
    FakeRest& rest() { return dynamic_cast<FakeRest&>(scene_.engine().rest()); }
    int RatingRequests(const std::string& level) {
        int count = 0;
        for (const RestRequest& request : rest().History()) {
            // The slash before "Ratings" ends the level number, so a search for level 3 cannot
            // match level 30. Each match adds one.
            count += request.url.find(level + "/Ratings") != std::string::npos;
        }
        return count;
    }
    std::string Message() { return scene_.Find("rateMessage").text->text; }

    ScreenScene scene_{"complete"};
};

TEST_F(LevelCompleteTest, RatingOfferedAfterASecondOncePerShowing) {
    Complete(0, 0, 3);
    EXPECT_EQ(Message(), "Rate this level");
    EXPECT_FALSE(scene_.Find("likeBtn").activeSelf());
    EXPECT_FALSE(scene_.Find("dislikeBtn").activeSelf());
    // Complete has already run 0.1 seconds: this makes 0.9, still too early, and the next 0.2 make
    // 1.1, past the one-second pause.
    scene_.Run(0.8);
    EXPECT_FALSE(scene_.Find("likeBtn").activeSelf());
    scene_.Run(0.2);
    ASSERT_TRUE(scene_.Tap("likeBtn"));
    EXPECT_FALSE(scene_.Tap("dislikeBtn")) << "inert after the first rating";
    EXPECT_TRUE(scene_.Find("dislikeBtn").activeSelf()) << "but still shown";
    EXPECT_EQ(Message(), "Thank you for your feedback");
    EXPECT_EQ(RatingRequests("GamePacks/0/Packs/0/Levels/3"), 1);
}

TEST_F(LevelCompleteTest, TheRatingAddressesTheCompletedLevelNotTheNextOne) {
    struct Case {
        int game, pack, level;
        const char* rated;
        int nextGame, nextPack, nextLevel;
    };
    // Level 9 is the last of a pack. From pack 4 the selection moves to pack 5, and from pack 19,
    // the last of twenty, to game 1. The rating must still go to the level just completed.
    for (const Case& c : {Case{0, 4, 9, "GamePacks/0/Packs/4/Levels/9", 0, 5, 0},
                          Case{0, 19, 9, "GamePacks/0/Packs/19/Levels/9", 1, 0, 0}}) {
        Complete(c.game, c.pack, c.level);
        EXPECT_EQ(GameDataManager::GameIndex, c.nextGame);
        EXPECT_EQ(GameDataManager::levelPackIndex, c.nextPack);
        EXPECT_EQ(GameDataManager::levelNo, c.nextLevel);
        scene_.Run(1);
        ASSERT_TRUE(scene_.Tap("dislikeBtn"));
        EXPECT_EQ(RatingRequests(c.rated), 1) << c.rated;
        // Ends this showing, so that the next case gets a new one with its own rating.
        ScreenManager::instance->HideLevelCompleteScreen();
    }
}

TEST_F(LevelCompleteTest, TheFifthNextPressOnwardsShowsAnInterstitial) {
    for (int press = 1; press <= 6; ++press) {
        Complete(0, 0, press - 1);
        // Taken after Complete, so the difference counts only what the press itself asks for.
        // Presses 1 to 4 give 0, and 5 and 6 give 1 each.
        const int before = scene_.interstitialRequests();
        ASSERT_TRUE(scene_.Tap("LevelCompleteScreen/nextBtn"));
        EXPECT_EQ(scene_.interstitialRequests() - before, press >= 5 ? 1 : 0) << press;
        EXPECT_FALSE(ScreenManager::instance->IsLevelCompleteOn());
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 3);
        // Level press - 1 was completed, so the next button has to play level press.
        EXPECT_EQ(GameDataManager::levelNo, press);
    }
}

TEST_F(LevelCompleteTest, EnglishShowsThePictureWithWordsPoppingIn) {
    Complete(0, 0, 0);
    View& picture = scene_.Find("levelCompleteImage");
    EXPECT_TRUE(scene_.Find("levelCompleteTextSprite").activeSelf());
    EXPECT_FALSE(scene_.Find("levelCompleteStarsSprite").activeSelf());
    // 0.1 seconds after showing, the picture is still below half its size. The next half second
    // brings it to full scale.
    EXPECT_LT(picture.localScale.x, 0.5f);
    scene_.Run(0.5);
    EXPECT_FLOAT_EQ(picture.localScale.x, 1);
}

}  // namespace
}  // namespace topten
