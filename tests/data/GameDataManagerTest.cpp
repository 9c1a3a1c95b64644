// GameDataManager: its preference switches, the language index across restarts, reachability and
// the reset a new scene performs.
#include "data/GameDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

// Drives the static GameDataManager against a real preferences file in a temporary directory and a
// Device that the fixture owns. The constructor goes through Restart, so a test body begins right
// after a Reset, and a test that calls Restart again sees what a second run would see. Values kept
// in the preferences must come back from the file, while the scene's statics must come back empty.
class GameDataManagerTest : public testing::Test {
  protected:
    GameDataManagerTest() { Restart(); }

    // A new run of the game on the same data directory.
    void Restart() {
        // The new Preferences reads the file before the assignment destroys the old one, so a
        // value that had not yet reached the disk would be missing here. Reset follows because the
        // previous object is gone by then.
        preferences_ = std::make_unique<Preferences>(directory_.Path() / "prefs.json", log_);
        GameDataManager::Reset(*preferences_, device_);
    }

    // Declared first and therefore destroyed last, after preferences_, which works on a file
    // inside it. log_ likewise outlives the Preferences built with it.
    test::TempDirectory directory_{"gdm"};
    Log log_;
    Device device_;
    std::unique_ptr<Preferences> preferences_;
};

TEST_F(GameDataManagerTest, FreshInstallation) {
    EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 0);
    EXPECT_TRUE(GameDataManager::isSoundOn());
    EXPECT_TRUE(GameDataManager::isMusicOn());
    EXPECT_TRUE(GameDataManager::isFirstTimeLogIn());
    EXPECT_EQ(GameDataManager::languageNames[7], "Turkey");
    EXPECT_FALSE(GameDataManager::questionsData);
    EXPECT_FALSE(GameDataManager::user);
    EXPECT_FALSE(GameDataManager::languageDataList);
}

TEST_F(GameDataManagerTest, SwitchesStoreOneForOffAndZeroForOn) {
    struct Switch {
        const char* key;
        bool (*isOn)();
        void (*toggle)();
    };
    for (const Switch& s :
         {Switch{"isSoundOn", GameDataManager::isSoundOn, GameDataManager::ToggleSound},
          Switch{"isMusicOn", GameDataManager::isMusicOn, GameDataManager::ToggleMusic}}) {
        SCOPED_TRACE(s.key);
        s.toggle();
        EXPECT_FALSE(s.isOn());
        // The fallback -1 is neither of the stored values, so a key that was never written fails
        // the check.
        EXPECT_EQ(preferences_->GetInt(s.key, -1), 1);
        s.toggle();
        EXPECT_TRUE(s.isOn());
        EXPECT_EQ(preferences_->GetInt(s.key, -1), 0);

        // Any stored value but 0 has to read as off: 5 is off, and toggling goes to 0. A toggle
        // computing 1 - 5 would store -4 and stay off.
        preferences_->SetInt(s.key, 5);
        EXPECT_FALSE(s.isOn());
        s.toggle();
        EXPECT_EQ(preferences_->GetInt(s.key, -1), 0);
        EXPECT_TRUE(s.isOn());
    }
}

TEST_F(GameDataManagerTest, LogInFlagAndLanguageIndexSurviveARestart) {
    GameDataManager::UserLoggedIn();
    GameDataManager::SetCurrentLanguageIndex(7);
    GameDataManager::ToggleMusic();
    EXPECT_FALSE(GameDataManager::isFirstTimeLogIn());
    // The key is part of the saved format as spelled here; another spelling would make existing
    // installations look new.
    EXPECT_EQ(preferences_->GetInt("isLoggeIn", -1), 1);

    Restart();
    EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 7);
    EXPECT_FALSE(GameDataManager::isFirstTimeLogIn());
    EXPECT_FALSE(GameDataManager::isMusicOn());
    EXPECT_TRUE(GameDataManager::isSoundOn());
}

TEST_F(GameDataManagerTest, ReachabilityComesFromTheDevice) {
    // The device is changed after Reset received it, so the answer must be looked up at the call
    // and not remembered.
    device_.reachability = Reachability::ViaCarrierDataNetwork;
    EXPECT_TRUE(GameDataManager::CheckInternetConnection());
    device_.reachability = Reachability::ViaLocalAreaNetwork;
    EXPECT_TRUE(GameDataManager::CheckInternetConnection());
    device_.reachability = Reachability::NotReachable;
    EXPECT_FALSE(GameDataManager::CheckInternetConnection());
}

TEST_F(GameDataManagerTest, ANewSceneStartsFromAnEmptyState) {
    GameDataManager::GameIndex = 2;
    GameDataManager::levelPackIndex = 5;
    GameDataManager::levelNo = 9;
    GameDataManager::questionsData = QuestionsData{};
    GameDataManager::user = User("guest@toptenquiz.example", 3);
    GameDataManager::languageDataList = std::vector<LanguageDataClass>{{"English", true}};

    // Unlike the language index, none of the values set above may outlive the reset.
    Restart();
    EXPECT_EQ(GameDataManager::GameIndex, 0);
    EXPECT_EQ(GameDataManager::levelPackIndex, 0);
    EXPECT_EQ(GameDataManager::levelNo, 0);
    EXPECT_FALSE(GameDataManager::questionsData);
    EXPECT_FALSE(GameDataManager::user);
    EXPECT_FALSE(GameDataManager::languageDataList);
}

}  // namespace
}  // namespace topten
