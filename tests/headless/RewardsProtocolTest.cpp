// Earning coins through the protocol: a fresh start that needs consent, the daily reward with
// the stand-in advertisement watched, the store's offer and its countdown under the clock.
#include <gtest/gtest.h>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

std::string Label(HeadlessProcess& game, const std::string& path) {
    return game.Send("view " + path)["view"].value("text", "");
}

TEST(RewardsProtocol, ConsentThenTheDailyRewardThenTheStore) {
    ScratchDir dir;
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(),
                   {"--consent", "required", "--ads", "fill", "--ad-load-delay", "5"});
    HeadlessProcess game(options, dir.Path() / "game.stderr");
    const int start = game.State()["coins"];

    // The consent form covers everything until the player answers it, the splash's hand-over
    // to the home screen included.
    ASSERT_EQ(game.Send("wait 3")["ok"], true);
    EXPECT_EQ(game.Send("view StandInConsentForm")["view"]["shown"], true);
    EXPECT_EQ(game.Send("tap collectCoinsBtn")["ok"], false);
    EXPECT_EQ(game.Send("tap consentAcceptBtn")["ok"], true);
    EXPECT_EQ(game.Send("view StandInConsentForm")["view"]["shown"], false);

    // The daily reward: the advertisement is ready after its load, then watched.
    EXPECT_EQ(game.Send("tap collectCoinsBtn")["ok"], true);
    EXPECT_EQ(game.Send("view rewardLoadingPopUp")["view"]["shown"], true);
    game.Send("wait 2.5");
    EXPECT_EQ(game.Send("view rewardPopUpForMore")["view"]["shown"], true);
    EXPECT_EQ(game.State()["coins"], start + 2);
    EXPECT_EQ(game.Send("ads watch")["ok"], false);  // nothing on screen yet
    EXPECT_EQ(game.Send("tap yesBtn")["ok"], true);
    game.Send("frames 1");
    EXPECT_EQ(game.Send("view StandInAd")["view"]["shown"], true);
    EXPECT_EQ(game.Send("ads watch")["ok"], true);
    EXPECT_EQ(game.Send("view StandInAd")["view"]["shown"], false);
    EXPECT_EQ(game.Send("view rewardCollectedFinal")["view"]["shown"], true);
    EXPECT_EQ(game.State()["coins"], start + 4);
    EXPECT_EQ(game.Send("tap okBtn")["ok"], true);
    EXPECT_EQ(game.Send("view collectCoinsBtn")["view"]["shown"], false);

    // The store: its offer once the next advertisement has loaded, then the cool-down.
    EXPECT_EQ(game.Send("tap shopBtn")["ok"], true);
    game.Send("wait 5.5");
    EXPECT_EQ(Label(game, "StoreScreen/playText"), "Play");
    game.Send("clock 2024-05-01T12:00:00");
    EXPECT_EQ(game.Send("tap timerBtn")["ok"], true);
    EXPECT_EQ(game.Send("ads watch")["ok"], true);
    EXPECT_EQ(game.State()["coins"], start + 6);
    EXPECT_EQ(game.Send("prefs")["prefs"]["NextWatchTime"], "2024-05-01T12:30:00");
    game.Send("clock 2024-05-01T12:25:00");
    game.Send("wait 0.5");
    EXPECT_EQ(Label(game, "StoreScreen/playText"), "4:59");
    EXPECT_EQ(game.Send("view timerBtn")["view"]["interactable"], false);
    game.Send("clock 2024-05-01T12:30:00");
    game.Send("wait 0.5");
    EXPECT_EQ(Label(game, "StoreScreen/playText"), "Play");

    const Json log = game.Send("log")["lines"];
    int closes = 0;
    for (const Json& line : log) {
        closes += line["text"] == "Rewarded ad full screen content closed.";
    }
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(game.Send("ads launch")["ok"], false);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(RewardsProtocol, BackClosesTheAdvertisementUnpaidAndAClockSetBackWaitsOneCoolDown) {
    ScratchDir dir;
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(), {"--ads", "fill", "--ad-load-delay", "0"});
    HeadlessProcess game(options, dir.Path() / "game.stderr");
    const int start = game.State()["coins"];
    game.Send("wait 3");
    ASSERT_EQ(game.Send("tap shopBtn")["ok"], true);
    game.Send("wait 1");

    // Back over the advertisement is the player's close: no coins, no cool-down, the store stays.
    ASSERT_EQ(game.Send("tap timerBtn")["ok"], true);
    EXPECT_EQ(game.Send("view StandInAd")["view"]["shown"], true);
    EXPECT_EQ(game.Send("back")["ok"], true);
    game.Send("wait 6");
    EXPECT_EQ(game.Send("view StandInAd")["view"]["shown"], false);
    EXPECT_EQ(game.State()["storeOn"], true);
    EXPECT_EQ(game.State()["coins"], start);
    EXPECT_FALSE(game.Send("prefs")["prefs"].contains("NextWatchTime"));

    // A reward at noon, then the clock a year back: the wait is one cool-down from then.
    game.Send("clock 2024-05-01T12:00:00");
    ASSERT_EQ(game.Send("tap timerBtn")["ok"], true);
    EXPECT_EQ(game.Send("ads watch")["ok"], true);
    EXPECT_EQ(game.State()["coins"], start + 2);
    game.Send("clock 2023-05-01T12:00:00");
    game.Send("wait 0.5");
    EXPECT_EQ(game.Send("prefs")["prefs"]["NextWatchTime"], "2023-05-01T12:30:00");
    const std::string label = Label(game, "StoreScreen/playText");
    EXPECT_TRUE(label == "30:0" || label.starts_with("29:")) << label;
    game.Send("wait 1800");
    EXPECT_EQ(Label(game, "StoreScreen/playText"), "Play");

    EXPECT_EQ(game.Send("back")["ok"], true);
    EXPECT_EQ(game.State()["storeOn"], false);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace topten::headless::test
