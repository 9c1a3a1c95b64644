// Scene: the managers, the screens, the top bar and the banner, in tree (and so start) order.
#include "scene/Scene.h"

#include <string>
#include <utility>

#include "audio/SoundManager.h"
#include "backend/FirebaseAnalyticsInit.h"
#include "backend/FirebaseManager.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/DailyGiftManager.h"
#include "rewards/GDPRScript.h"
#include "rewards/StoreScreen.h"
#include "scene/ButtonSounds.h"
#include "scene/CanvasScaler.h"
#include "scene/DailyGiftLayout.h"
#include "scene/GamePlayScreenLayout.h"
#include "scene/GameSettings.h"
#include "scene/InstanceSlots.h"
#include "scene/SceneLook.h"
#include "scene/StoreScreenLayout.h"
#include "screens/GamePlayScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

using ScreenID = ScreenManager::ScreenID;

constexpr float kTopBarHeight = 140;
constexpr float kTopButton = 110;
constexpr float kTopButtonInset = 90;  // from the screen's side to the button's centre
// The music sits under the effects, which play at full volume.
constexpr float kMusicVolume = 0.6f;

// A screen whose own class is still to come: a titled page that can be shown and hidden.
ScreenScript& AddPlaceholderScreen(View& parent, const char* name, ScreenID id, const char* title) {
    View& screen = AddStretched(parent, name);
    Write(AddTopAnchored(screen, "titleText", 400, {1000, 120}), title, look::kBold, 64,
          look::kWhite);
    ScreenScript& script = screen.AddBehaviour<ScreenScript>();
    script.screenId = id;
    return script;
}

View& AddTopBarButton(View& bar, const char* name, float anchorX, float x, const char* caption,
                      std::function<void()> onClick) {
    View& button = AddButton(bar, name, look::kAccent, caption, std::string(name) + "Text",
                             std::move(onClick));
    button.anchorMin = button.anchorMax = {anchorX, 0.5f};
    button.localPosition = {x, 0, 0};
    button.size = {kTopButton, kTopButton};
    button.image->cornerRadius = kTopButton / 2;
    return button;
}

}  // namespace

Scene::Scene(Engine& engine, const GameSettings& settings) : engine_(engine) {
    GameDataManager::Reset(engine.prefs(), engine.device());
    BuildManagers(settings);
    Paint(*(views_.emplace_back(&AddStretched(engine.root(), "background"))), look::kBackground);
    // The canvas is the screens' parent, so the controls' paths read "Screens/GamePlayScreen/...".
    View& canvas = AddTopLevel("Screens");
    CanvasScaler& scaler = canvas.AddBehaviour<CanvasScaler>();
    BuildScreens(canvas, settings.timeIntervalForRewardAd);
    BuildTopBar(canvas);
    BuildDailyGiftPopUps(canvas, *dailyGiftManager_);
    BuildMessageBanner(canvas);
    BuildLetterbox(scaler);
    soundManager_->gameScreen =
        &screenManager_->screenList[static_cast<std::size_t>(ScreenID::GamePlayScreen)]->view();
    AddButtonClickSounds(canvas);
    scaler.Fit();  // placed before the first frame, for whoever measures the views
}

Scene::~Scene() {
    for (View* view : views_) {
        view->Destroy();
    }
    for (const InstanceSlot& slot : kInstanceSlots) {
        slot.clear();
    }
}

View& Scene::AddTopLevel(std::string name) {
    return *views_.emplace_back(&engine_.root().AddChild(std::move(name)));
}

void Scene::BuildManagers(const GameSettings& settings) {
    View& managers = AddTopLevel("Managers");
    AdManager_Admob& ads = managers.AddChild("AdManager_Admob").AddBehaviour<AdManager_Admob>();
    ads._androidGameId = settings.adAndroidAppId;
    ads._iOSGameId = settings.adIOSAppId;
    ads._bannerID = settings.bannerAdID;
    ads._interstitialID = settings.interstitialAdID;
    ads._rewardedVideoID = settings.rewardedAdID;
    ads.Awake();
    managers.AddChild("GDPRScript").AddBehaviour<GDPRScript>().testDeviceHashedId =
        settings.consentTestDeviceHashedId;

    coinManager_ = &managers.AddChild("CoinManager").AddBehaviour<CoinManager>();
    coinManager_->initialCoins = settings.initialCoins;

    managers.AddChild("OfflineDataManager").AddBehaviour<OfflineDataManager>().guestEmailAddress =
        settings.guestEmailAddress;

    // Backend: after the player record exists, so a start without network finds the cache.
    // The language pop-up's rows join langBtnList when that pop-up is built.
    ApplyBackendSettings(settings,
                         managers.AddChild("FirebaseManager").AddBehaviour<FirebaseManager>());
    managers.AddChild("FirebaseAnalyticsInit").AddBehaviour<FirebaseAnalyticsInit>();

    gamePlayManager_ = &managers.AddChild("GamePlayManager").AddBehaviour<GamePlayManager>();
    gamePlayManager_->adInterval = settings.adInterval;

    screenManager_ = &managers.AddChild("ScreenManager").AddBehaviour<ScreenManager>();
    BuildSoundManager(managers.AddChild("SoundManager"));
    dailyGiftManager_ = &managers.AddChild("DailyGiftManager").AddBehaviour<DailyGiftManager>();
}

// Each clip is the file of the same name in the sound folder.
void Scene::BuildSoundManager(View& view) {
    AudioSource& music = view.AddBehaviour<AudioSource>();
    music.loop = true;
    music.volume = kMusicVolume;
    SoundManager& sounds = view.AddBehaviour<SoundManager>();
    for (auto [clip, name] : {std::pair{&sounds.btnClick, "btnClick"},
                              {&sounds.correctAnswer, "correctAnswer"},
                              {&sounds.wrongAnswer, "wrongAnswer"},
                              {&sounds.letterReveal, "letterReveal"},
                              {&sounds.power1Click, "power1Click"},
                              {&sounds.power2Click, "power2Click"},
                              {&sounds.power3Click, "power3Click"},
                              {&sounds.levelComplete, "levelComplete"},
                              {&sounds.keyboardTypeSound, "keyboardTypeSound"},
                              {&sounds.coinAwardedSound, "coinAwardedSound"},
                              {&sounds.gamePlayMusic, "gamePlayMusic"},
                              {&sounds.MenuMusic, "MenuMusic"}}) {
        *clip = name;
    }
    soundManager_ = &sounds;
}

void Scene::BuildScreens(View& screens, int timeIntervalForRewardAd) {
    auto& list = screenManager_->screenList;
    auto slot = [&list](ScreenID id) -> ScreenScript*& {
        return list[static_cast<std::size_t>(id)];
    };
    slot(ScreenID::HomeScreen) =
        &AddPlaceholderScreen(screens, "HomeScreen", ScreenID::HomeScreen, "TOP 10");
    slot(ScreenID::GameSelectScreen) =
        &AddPlaceholderScreen(screens, "GameSelectionScreen", ScreenID::GameSelectScreen, "Game");
    slot(ScreenID::LevelSelectScreen) =
        &AddPlaceholderScreen(screens, "LevelSelectionScreen", ScreenID::LevelSelectScreen, "Pack");
    slot(ScreenID::GamePlayScreen) = &BuildGamePlayScreen(screens, *gamePlayManager_);
    slot(ScreenID::SettingScreen) =
        &AddPlaceholderScreen(screens, "SettingScreen", ScreenID::SettingScreen, "Settings");
    storeScreen_ = &BuildStoreScreen(screens, timeIntervalForRewardAd);
    slot(ScreenID::StoreScreen) = storeScreen_;
    BuildCollectCoinsButton(slot(ScreenID::HomeScreen)->view(), *dailyGiftManager_);

    View& levelComplete = AddStretched(screens, "LevelCompleteScreen");
    Paint(levelComplete, look::kShade, 0, true);
    Write(AddTopAnchored(levelComplete, "levelCompleteText", 600, {1000, 140}), "Level Complete",
          look::kBold, 72, look::kCoin);
    LevelCompleteScreen& completeScript = levelComplete.AddBehaviour<LevelCompleteScreen>();
    completeScript.screenId = ScreenID::LevelComplete;
    View& next = AddButton(levelComplete, "nextBtn", look::kGo, "Next", "nextText",
                           [&completeScript] { completeScript.PlayNextLevel(); });
    next.anchorMin = next.anchorMax = {0.5f, 1};
    next.pivot = {0.5f, 1};
    next.localPosition = {0, -900, 0};
    next.size = {460, 120};
    next.image->cornerRadius = 60;
    slot(ScreenID::LevelComplete) = &completeScript;

    // Home is the screen at load; every other screen waits to be shown.
    for (ScreenScript* screen : list) {
        screen->view().SetActive(screen->screenId == ScreenID::HomeScreen);
    }
}

void Scene::BuildTopBar(View& canvas) {
    View& bar = canvas.AddChild("TopBar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.size = {0, kTopBarHeight};
    Paint(bar, look::kTopBar);

    ScreenManager& screens = *screenManager_;
    // The settings and store overlays are still to come; their buttons bind when they do.
    screens.settingBtn = &AddTopBarButton(bar, "settingBtn", 0, kTopButtonInset, "=", {});
    screens.backBtn = &AddTopBarButton(bar, "backBtn", 0, kTopButtonInset, "<",
                                       [&screens] { screens.OnBackButtonClick(); });
    screens.backBtn->SetActive(false);
    // Until the screen manager opens the store itself: a toggle, with the countdown restarted
    // at every opening once the store has started.
    StoreScreen& store = *storeScreen_;
    screens.shopBtn = &AddTopBarButton(bar, "shopBtn", 1, -kTopButtonInset, "+", [&store] {
        if (store.view().activeSelf()) {
            store.Hide();
            return;
        }
        store.Show();
        if (StoreScreen::instance) {
            StoreScreen::instance->CheckTimer();
        }
    });

    View& coins = bar.AddChild("coinPanel");
    coins.anchorMin = coins.anchorMax = {1, 0.5f};
    coins.localPosition = {-300, 0, 0};
    coins.size = {240, 86};
    Paint(coins, look::kBackground, 43);
    View& icon = coins.AddChild("coinIcon");
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.localPosition = {46, 0, 0};
    icon.size = {60, 60};
    Paint(icon, look::kCoin, 30);
    View& counter = AddStretched(coins, "coinValueTextTop", {80, 0});
    counter.localPosition = {30, 0, 0};
    Write(counter, "0", look::kBold, 48, look::kWhite);
    coinManager_->coinValueTextTop = &counter;
}

void Scene::BuildMessageBanner(View& canvas) {
    View& banner = canvas.AddChild("MessagePopUp");
    banner.anchorMin = banner.anchorMax = {0.5f, 0};
    banner.localPosition = {0, -150, 0};  // at rest below the bottom edge; shown at 200
    banner.size = {1000, 130};
    Paint(banner, look::kAccent, 30);
    View& message = AddStretched(banner, "messageText", {40, 0});
    Write(message, "", look::kBold, 44, look::kWhite);
    banner.AddBehaviour<MessagePopUp>().messageText = &message;
}

void Scene::BuildLetterbox(CanvasScaler& scaler) {
    for (std::size_t i = 0; i < scaler.letterbox.size(); ++i) {
        View& band = AddTopLevel("letterbox[" + std::to_string(i) + "]");
        Paint(band, look::kBackground);
        scaler.letterbox[i] = &band;
    }
}

}  // namespace topten
