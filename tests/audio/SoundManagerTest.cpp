// The sound manager in the real scene, on the recording output: which effects play under the two
// switches, which music track plays on which screen and from where, and the mute flag.
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/QuestionsData.h"
#include "gameplay/GamePlayManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"
#include "support/GameRun.h"

namespace topten {
namespace {

constexpr double kFrame = 1.0 / 60;

// A fresh game whose switches start as given; its first frame has run.
class SoundScene {
  public:
    SoundScene(bool soundOn, bool musicOn) {
        test::GameRunSetup setup;
        setup.prepare = [soundOn, musicOn](Engine& engine) {
            engine.prefs().SetInt("isSoundOn", soundOn ? 0 : 1);
            engine.prefs().SetInt("isMusicOn", musicOn ? 0 : 1);
        };
        run_.Start(std::move(setup));
        // One pack of levels, so that the gameplay screen has a level to show.
        Level level;
        level.Question = "The 10 smallest countries";
        level.Answers = {"Monaco", "Nauru"};
        GamePack game;
        game.Packs.resize(1);
        game.Packs[0].Levels.assign(10, level);
        GameDataManager::questionsData.emplace();
        GameDataManager::questionsData->GamePacks = {game};
    }
    void Frame() { run_.engine().Frame(kFrame); }
    ScreenManager& screens() { return *ScreenManager::instance; }
    GamePlayManager& gameplay() { return *GamePlayManager::instance; }
    const AudioSource& music() const {
        return *SoundManager::instance->view().GetBehaviour<AudioSource>();
    }
    const RecordingAudio& output() const {
        return dynamic_cast<const RecordingAudio&>(run_.engine().audio());
    }
    // The clips of every call starting with `kind` ("PlayOneShot ", "PlayMusic "), in order.
    std::vector<std::string> Called(const std::string& kind) const {
        std::vector<std::string> clips;
        for (const std::string& call : output().Calls()) {
            if (call.starts_with(kind)) {
                clips.push_back(call.substr(kind.size()));
            }
        }
        return clips;
    }

  private:
    test::GameRun run_;
};

struct Case {
    const char* name;
    bool soundOn, musicOn;  // at start
    std::function<void(SoundScene&)> play;
    std::vector<std::string> effects;      // one-shots played, in order
    std::vector<std::string> musicStarts;  // tracks started from their beginning, in order
    std::string clip;                      // the source's clip at the end
    bool muted;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"sound off: no effect plays, the music plays on",
         false,
         true,
         [](SoundScene& game) {
             game.gameplay().PressKey("A");
             game.gameplay().SubmitAnswer();
             game.Frame();
         },
         {},
         {"MenuMusic"},
         "MenuMusic",
         false},
        {"music off: effects play, the source is muted and keeps its track",
         true,
         true,
         [](SoundScene& game) {
             GameDataManager::ToggleMusic();
             game.Frame();
             game.gameplay().PressKey("A");
             game.Frame();
         },
         {"keyboardTypeSound"},
         {"MenuMusic"},
         "MenuMusic",
         true},
        {"gameplay starts its track, the level list the menu track, each from the start",
         true,
         true,
         [](SoundScene& game) {
             game.screens().ShowGamePlayScreen();
             game.Frame();
             game.Frame();
             game.screens().ShowLevelSelectionScreen();
             game.Frame();
         },
         {},
         {"MenuMusic", "gamePlayMusic", "MenuMusic"},
         "MenuMusic",
         false},
        {"menu screens keep the menu track running",
         true,
         true,
         [](SoundScene& game) {
             game.screens().ShowGameSelectScreen();
             game.Frame();
             game.screens().ShowLevelSelectionScreen();
             game.Frame();
         },
         {},
         {"MenuMusic"},
         "MenuMusic",
         false},
        {"music off at home, gameplay opened, music on: unmuted with the gameplay track at once",
         true,
         true,
         [](SoundScene& game) {
             GameDataManager::ToggleMusic();
             game.Frame();
             game.screens().ShowGamePlayScreen();
             game.Frame();
             GameDataManager::ToggleMusic();
             game.Frame();  // one frame does both
         },
         {},
         {"MenuMusic", "gamePlayMusic"},
         "gamePlayMusic",
         false},
        {"two quick key presses play two overlapping key sounds",
         true,
         true,
         [](SoundScene& game) {
             game.gameplay().PressKey("A");
             game.gameplay().PressKey("B");
         },
         {"keyboardTypeSound", "keyboardTypeSound"},
         {"MenuMusic"},
         "MenuMusic",
         false},
        {"a start with music off mutes on the first frame and starts no track",
         true,
         false,
         [](SoundScene&) {},
         {},
         {},
         "",
         true},
    };
    return cases;
}

TEST(SoundManagerTest, EffectsAndMusicFollowTheSwitchesAndTheScreens) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SoundScene game(c.soundOn, c.musicOn);
        c.play(game);
        EXPECT_EQ(game.Called("PlayOneShot "), c.effects);
        EXPECT_EQ(game.Called("PlayMusic "), c.musicStarts);
        EXPECT_EQ(game.music().clip(), c.clip);
        EXPECT_EQ(game.music().mute(), c.muted);
        // What the device was told: silent while muted, the scene's music volume otherwise.
        EXPECT_EQ(game.output().musicVolume() == 0, c.muted);
        // A track stops only to make way for the next one, never for the switch.
        EXPECT_EQ(game.Called("StopMusic").size(),
                  c.musicStarts.empty() ? 0 : c.musicStarts.size() - 1);
    }
}

// Nothing the scene builds touches the source while nothing changes.
TEST(SoundManagerTest, SteadyFramesLeaveTheSourceAlone) {
    SoundScene game(true, true);
    const std::size_t calls = game.output().Calls().size();
    for (int i = 0; i < 30; ++i) {
        game.Frame();
    }
    EXPECT_EQ(game.output().Calls().size(), calls);
}

}  // namespace
}  // namespace topten
