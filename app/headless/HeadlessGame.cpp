// HeadlessGame: the simulated frame clock and the screenshot.
#include "HeadlessGame.h"

#include "platform/Audio.h"
#include "platform/Engine.h"

namespace topten {

std::unique_ptr<HeadlessGame> HeadlessGame::Start(const StartOptions& options, std::string* error) {
    // The recording output logs "sound: NAME" for each effect, so scripts can hear without a
    // device.
    SessionSetup setup;
    setup.audio = std::make_unique<RecordingAudio>(true);
    std::unique_ptr<GameSession> session = GameSession::Start(options, std::move(setup), error);
    if (!session) {
        return nullptr;
    }
    return std::unique_ptr<HeadlessGame>(new HeadlessGame(std::move(session)));
}

void HeadlessGame::RunTimedFrame() {
    ++timedFrames_;
    const double end = static_cast<double>(timedFrames_) / options().fps;
    session_->Frame(end - engine().clock().time());
}

bool HeadlessGame::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    const Device& device = engine().device();
    if (!renderer_ || renderer_->width() != device.screenWidth ||
        renderer_->height() != device.screenHeight) {
        renderer_ = std::make_unique<SceneRenderer>(device.screenWidth, device.screenHeight);
    }
    renderer_->Draw(engine().root(), engine().clock().time());
    return renderer_->SavePng(file, error);
}

}  // namespace topten
