// HeadlessGame: the game session run on a simulated frame clock. The session runs the first
// frame (the start steps) at start, with no game time; afterwards only the commands run frames.
// The log goes to stderr (stdout carries the protocol alone).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "GameSession.h"
#include "SoftwarePicture.h"
#include "StartOptions.h"

namespace topten {

class Engine;

class HeadlessGame {
  public:
    // nullptr with the reason in *error when the settings cannot be loaded.
    static std::unique_ptr<HeadlessGame> Start(const StartOptions& options, std::string* error);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Engine& engine() { return session_->engine(); }
    GameSession& session() { return *session_; }
    const StartOptions& options() const { return session_->options(); }
    double FrameSeconds() const { return 1.0 / options().fps; }

    // One frame of 1/fps. Game time lands on whole multiples of the frame time (frame n ends at
    // exactly n/fps), so 30 frames at 60 fps are 0.5 s, not a sum of rounded steps.
    void RunTimedFrame();
    // A frame of no game time: input and network replies are handled, nothing waits out.
    void RunInstantFrame() { session_->Frame(0); }
    const std::optional<std::string>& startRefusal() const { return session_->startRefusal(); }
    // Renders the current frame to a PNG of the screen's size.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error);

  private:
    explicit HeadlessGame(std::unique_ptr<GameSession> session) : session_(std::move(session)) {}

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<SoftwarePicture> picture_;  // made by the first screenshot
    long long timedFrames_ = 0;
};

}  // namespace topten
