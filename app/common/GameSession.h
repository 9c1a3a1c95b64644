// GameSession: the real game as both front-ends run it: the settings with the command line's
// overrides, the transport (libcurl, or fetch in the browser), the engine, the ad network and
// consent stand-ins and the scene, built from the start options. The first frame (the start steps)
// runs at start with no game time. The game opens at the splash; with a level asked for at start,
// it opens that level instead, once the question data and the player record are loaded. Like the
// level list, it opens only the frontier level, or any level when every level is unlocked; any
// other is refused, and the front-end ends with status 2. After every frame it copies the new log
// lines to stderr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "StartOptions.h"
#include "scene/GameSettings.h"

namespace topten {

class AudioOutput;
class DataFolderLock;
class Engine;
class Scene;
class StandInAdNetwork;
class StandInConsent;
class TextMeasure;

// What the front-end adds to the start options.
struct SessionSetup {
    std::unique_ptr<AudioOutput> audio;        // the recording stand-in when null
    std::unique_ptr<TextMeasure> textMeasure;  // the engine's estimate when null
    bool offersQuit = false;                   // the settings get a quit row
    // What the system asks for, until the player sets their own in the settings.
    bool prefersReducedMotion = false;
    bool prefersLargerText = false;
};

class GameSession {
  public:
    // nullptr with the reason in *error when the settings cannot be loaded, or another running
    // game holds the data folder.
    static std::unique_ptr<GameSession> Start(const StartOptions& options, SessionSetup setup,
                                              std::string* error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    StandInAdNetwork& ads() { return *ads_; }
    StandInConsent& consent() { return *consent_; }
    const StartOptions& options() const { return options_; }

    void Frame(double dt);
    // Why the level asked for at start was not opened; the front-end stops with it.
    const std::optional<std::string>& startRefusal() const { return startRefusal_; }

  private:
    GameSession(const StartOptions& options, const GameSettings& settings, SessionSetup setup,
                std::unique_ptr<DataFolderLock> lock);
    void OpenStartLevelWhenLoaded();
    void EchoLog();

    StartOptions options_;
    std::unique_ptr<DataFolderLock> lock_;  // held until the engine and its files are gone
    std::unique_ptr<Engine> engine_;
    // The SDK stand-ins: installed in the engine before the scene exists, gone after it.
    std::unique_ptr<StandInAdNetwork> ads_;
    std::unique_ptr<StandInConsent> consent_;
    std::unique_ptr<Scene> scene_;
    std::optional<LevelSelection> startLevel_;
    std::optional<std::string> startRefusal_;
    std::uint64_t echoedLogLines_ = 0;
};

}  // namespace topten
