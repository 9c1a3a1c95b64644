// GameSession: building the engine and scene, the frame step, the level at start and the log echo.
#include "GameSession.h"

#include <algorithm>
#include <cstdio>

#include "DataFolderLock.h"
#include "FrontEndRest.h"
#include "GameSetup.h"
#include "StandInAdNetwork.h"
#include "StandInConsent.h"
#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "platform/Engine.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"
#include "screens/SplashScreen.h"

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
    // Only y is turned over. On a screen 1920 high, an area with y 120 and height 1700 ends 1920 -
    // 120 - 1700 = 100 above the bottom, so the device gets y 100.
    return {area.x, height - area.y - area.height, area.width, area.height};
}

LevelSelection FrontierLevel(User& user) {
    const UserLanguageUnlockData& entry = CurrentProgressEntry(user);
    return {entry.currentGamePackIndex, entry.currentPackIndex, entry.currentLevelIndex};
}

}  // namespace

// The settings come first, so a bad settings file is reported before any data folder is made or
// locked. The constructor itself has no way to report failure; what can be refused is refused
// here.
std::unique_ptr<GameSession> GameSession::Start(const StartOptions& options, SessionSetup setup,
                                                std::string* error) {
    std::optional<GameSettings> settings = LoadGameSettings(options, error);
    if (!settings) {
        return nullptr;
    }
    // Before the engine, whose start tidies the folder of the other game's half-made saves.
    const std::filesystem::path folder = options.dataDirectory.value_or(DefaultDataDirectory());
    std::unique_ptr<DataFolderLock> lock;
    // An empty path takes no lock, and lock_ then stays null for the whole session.
    if (!folder.empty() && !(lock = DataFolderLock::Take(folder, error))) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GameSession>(
        new GameSession(options, *settings, std::move(setup), std::move(lock)));
}

GameSession::GameSession(const StartOptions& options, const GameSettings& settings,
                         SessionSetup setup, std::unique_ptr<DataFolderLock> lock)
    : options_(options), lock_(std::move(lock)), startLevel_(options.startLevel) {
    auto transport = std::make_unique<FrontEndRest>(TransportOptions(settings));
    // Taken before the pointer is moved into the engine options, because the log it needs exists
    // only once the engine is built.
    FrontEndRest& rest = *transport;

    EngineOptions engineOptions;
    engineOptions.dataDirectory = options_.dataDirectory.value_or(DefaultDataDirectory());
    engineOptions.seed = options_.seed;
    engineOptions.rest = std::move(transport);
    engineOptions.audio = std::move(setup.audio);
    engineOptions.textMeasure = std::move(setup.textMeasure);
    engineOptions.wallClockStart = options_.clock.value_or(LocalDateTime::FromSystemClock());
    engineOptions.screenWidth = options_.screenWidth;
    engineOptions.screenHeight = options_.screenHeight;
    engineOptions.consoleLog = false;  // echoed to stderr after each frame instead
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    rest.SetLog(&engine_->log());

    Device& device = engine_->device();
    device.systemLanguage = options_.systemLanguage;
    device.reachability =
        options_.offline ? Reachability::NotReachable : Reachability::ViaLocalAreaNetwork;
    device.safeArea = DeviceSafeArea(options_);
    device.offersQuit = setup.offersQuit;
    device.prefersReducedMotion = setup.prefersReducedMotion;
    device.prefersLargerText = setup.prefersLargerText;
    device.density = options_.density;

    StandInAdSettings ads;
    ads.fill = settings.standInAdFill;
    ads.loadDelaySeconds = settings.standInAdLoadDelaySeconds;
    ads_ = std::make_unique<StandInAdNetwork>(*engine_, ads);
    consent_ = std::make_unique<StandInConsent>(*engine_, settings.standInConsent,
                                                device.DataFile("consent.json"));
    engine_->UseAdvertising(ads_.get());
    engine_->UseConsent(consent_.get());

    scene_ = std::make_unique<Scene>(*engine_, settings);
    // This goes through the same steps as later frames, so a start level may already be opened or
    // refused here if its data is loaded by then.
    Frame(0);
}

GameSession::~GameSession() {
    scene_.reset();  // before the engine whose views it holds, and the SDKs it calls
    engine_->UseAdvertising(nullptr);
    engine_->UseConsent(nullptr);
    consent_.reset();
    ads_.reset();
    // Prints what the teardown above logged. The engine still exists here; it goes afterwards as a
    // member, and lock_, declared before it, goes later still.
    EchoLog();
}

// The engine runs first, so data that arrives in this step can open the start level in the same
// frame, and the echo comes last to catch the lines of both.
void GameSession::Frame(double dt) {
    engine_->Frame(dt);
    OpenStartLevelWhenLoaded();
    EchoLog();
}

void GameSession::OpenStartLevelWhenLoaded() {
    // Tried again after each frame until the questions, the player record and the screen manager
    // all exist; the request stays in startLevel_ meanwhile.
    if (!startLevel_ || !GameDataManager::questionsData || !GameDataManager::user ||
        !ScreenManager::instance) {
        return;
    }
    const LevelSelection frontier = FrontierLevel(*GameDataManager::user);
    const LevelSelection level = *startLevel_;
    // Cleared before the decision, so the request is handled once, whether it is opened or
    // refused. The copy above keeps its numbers.
    startLevel_.reset();
    // Without a FirebaseManager nothing counts as unlocked, and only the frontier level passes.
    const bool allUnlocked =
        FirebaseManager::instance && FirebaseManager::instance->isAllLevelUnlocked;
    // Levels already behind the player are refused too: with the frontier at 0,1,3, a request for
    // 0,1,2 needs everything unlocked.
    if (level != frontier && !allUnlocked) {
        startRefusal_ = "--start-level " + std::to_string(level.game) + "," +
                        std::to_string(level.pack) + "," + std::to_string(level.level) +
                        " is not the player's frontier level " + std::to_string(frontier.game) +
                        "," + std::to_string(frontier.pack) + "," + std::to_string(frontier.level) +
                        " and not every level is unlocked (isAllLevelUnlocked)";
        return;
    }
    // The splash ends without handing over to home, so the level stays in front.
    if (SplashScreen::instance) {
        SplashScreen::instance->Skip();
    }
    // As the level list does: the selection first, then the gameplay screen sets it up.
    GameDataManager::GameIndex = level.game;
    GameDataManager::levelPackIndex = level.pack;
    GameDataManager::levelNo = level.level;
    ScreenManager::instance->ShowGamePlayScreen();
}

void GameSession::EchoLog() {
    const Log& log = engine_->log();
    const std::deque<LogLine>& lines = log.All();
    // echoedLogLines_ counts from the first line ever written, while the log may have dropped its
    // oldest. With 100 echoed and 120 the first kept, the count jumps to 120 and the 20 dropped
    // lines are not printed.
    echoedLogLines_ = std::max(echoedLogLines_, log.FirstKept());
    for (; echoedLogLines_ < log.Written(); ++echoedLogLines_) {
        const LogLine& line = lines[static_cast<std::size_t>(echoedLogLines_ - log.FirstKept())];
        std::fprintf(stderr, "%s%s\n", line.level == LogLevel::Error ? "[error] " : "",
                     line.text.c_str());
    }
}

}  // namespace topten
