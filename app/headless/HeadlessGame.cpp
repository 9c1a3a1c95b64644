// HeadlessGame: building the engine and scene, the frame step and the screenshot.
#include "HeadlessGame.h"

#include <cstdio>

#include "CurlRest.h"
#include "GameSetup.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// The safe area of the options (origin top-left) in the device's terms (origin bottom-left).
Rect DeviceSafeArea(const StartOptions& options) {
    const auto width = static_cast<float>(options.screenWidth);
    const auto height = static_cast<float>(options.screenHeight);
    if (!options.safeArea) {
        return {0, 0, width, height};
    }
    const Rect& area = *options.safeArea;
    return {area.x, height - area.y - area.height, area.width, area.height};
}

}  // namespace

std::unique_ptr<HeadlessGame> HeadlessGame::Start(const StartOptions& options, std::string* error) {
    std::optional<GameSettings> settings = LoadGameSettings(options, error);
    if (!settings) {
        return nullptr;
    }
    return std::unique_ptr<HeadlessGame>(new HeadlessGame(options, std::move(*settings)));
}

HeadlessGame::HeadlessGame(const StartOptions& options, GameSettings settings)
    : options_(options), settings_(std::move(settings)), pendingStartLevel_(options.startLevel) {
    auto transport = std::make_unique<CurlRest>(TransportOptions(settings_));
    CurlRest& curl = *transport;

    EngineOptions engineOptions;
    engineOptions.dataDirectory = options_.dataDirectory.value_or(DefaultDataDirectory());
    engineOptions.seed = options_.seed;
    engineOptions.rest = std::move(transport);
    engineOptions.wallClockStart = options_.clock.value_or(LocalDateTime::FromSystemClock());
    engineOptions.screenWidth = options_.screenWidth;
    engineOptions.screenHeight = options_.screenHeight;
    engineOptions.consoleLog = false;
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    curl.SetLog(&engine_->log());

    Device& device = engine_->device();
    device.systemLanguage = options_.systemLanguage;
    device.reachability =
        options_.offline ? Reachability::NotReachable : Reachability::ViaLocalAreaNetwork;
    device.safeArea = DeviceSafeArea(options_);

    scene_ = std::make_unique<Scene>(*engine_, settings_);
    RunFrame(0);
}

HeadlessGame::~HeadlessGame() {
    scene_.reset();  // before the engine whose views it holds
    EchoLog();
}

void HeadlessGame::RunTimedFrame() {
    ++timedFrames_;
    const double end = static_cast<double>(timedFrames_) / options_.fps;
    RunFrame(end - engine_->clock().time());
}

void HeadlessGame::RunFrame(double dt) {
    engine_->Frame(dt);
    EnterStartLevelWhenLoaded();
    EchoLog();
}

void HeadlessGame::EnterStartLevelWhenLoaded() {
    if (!pendingStartLevel_ || !GameDataManager::questionsData || !GameDataManager::user ||
        !ScreenManager::instance) {
        return;
    }
    // As the level list does: the selection first, then the gameplay screen sets it up.
    GameDataManager::GameIndex = pendingStartLevel_->game;
    GameDataManager::levelPackIndex = pendingStartLevel_->pack;
    GameDataManager::levelNo = pendingStartLevel_->level;
    pendingStartLevel_.reset();
    ScreenManager::instance->ShowGamePlayScreen();
}

void HeadlessGame::EchoLog() {
    const std::vector<LogLine>& lines = engine_->log().All();
    for (; echoedLogLines_ < lines.size(); ++echoedLogLines_) {
        const LogLine& line = lines[echoedLogLines_];
        std::fprintf(stderr, "%s%s\n", line.level == LogLevel::Error ? "[error] " : "",
                     line.text.c_str());
    }
}

bool HeadlessGame::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    const Device& device = engine_->device();
    if (!renderer_ || renderer_->width() != device.screenWidth ||
        renderer_->height() != device.screenHeight) {
        renderer_ = std::make_unique<SceneRenderer>(device.screenWidth, device.screenHeight);
    }
    renderer_->Draw(engine_->root(), engine_->clock().time());
    return renderer_->SavePng(file, error);
}

}  // namespace topten
