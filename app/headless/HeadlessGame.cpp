// HeadlessGame: the simulated frame clock and the screenshot.
#include "HeadlessGame.h"

#include "TtfTextMeasure.h"
#include "platform/Audio.h"
#include "platform/Engine.h"

namespace topten {

std::unique_ptr<HeadlessGame> HeadlessGame::Start(const StartOptions& options, std::string* error) {
    // The recording output logs "sound: NAME" for each effect, so scripts can hear without a
    // device.
    SessionSetup setup;
    setup.audio = std::make_unique<RecordingAudio>(true);
    setup.textMeasure = std::make_unique<TtfTextMeasure>();  // the screenshots' fonts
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
    if (!picture_ || picture_->width() != device.screenWidth ||
        picture_->height() != device.screenHeight) {
        picture_ = std::make_unique<SoftwarePicture>(device.screenWidth, device.screenHeight);
    }
    picture_->Draw(engine().root(), engine().clock().time());
    return picture_->SavePng(file, error);
}

}  // namespace topten
