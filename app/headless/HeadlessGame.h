// HeadlessGame: the real game - engine, libcurl transport, scene - built from the start options
// and run on a simulated frame clock. It runs the first frame (the start steps) at start, with no
// game time; afterwards only the commands run frames. After every frame it carries out a pending
// `--start-level` once the question data and the player record are loaded, and copies the new
// log lines to stderr (stdout carries the protocol alone).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "SceneRenderer.h"
#include "StartOptions.h"
#include "scene/GameSettings.h"

namespace topten {

class Engine;
class Scene;

class HeadlessGame {
  public:
    // nullptr with the reason in *error when the settings cannot be loaded.
    static std::unique_ptr<HeadlessGame> Start(const StartOptions& options, std::string* error);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Engine& engine() { return *engine_; }
    const StartOptions& options() const { return options_; }
    double FrameSeconds() const { return 1.0 / options_.fps; }

    // One frame of 1/fps. Game time lands on whole multiples of the frame time (frame n ends at
    // exactly n/fps), so 30 frames at 60 fps are 0.5 s, not a sum of rounded steps.
    void RunTimedFrame();
    // A frame of no game time: input and network replies are handled, nothing waits out.
    void RunInstantFrame() { RunFrame(0); }
    // Renders the current frame to a PNG of the screen's size.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error);

  private:
    HeadlessGame(const StartOptions& options, GameSettings settings);
    void RunFrame(double dt);
    void EnterStartLevelWhenLoaded();
    void EchoLog();

    StartOptions options_;
    GameSettings settings_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneRenderer> renderer_;  // made by the first screenshot
    std::optional<LevelSelection> pendingStartLevel_;
    std::size_t echoedLogLines_ = 0;
    long long timedFrames_ = 0;
};

}  // namespace topten
