// Scene: the managers, the screens, the top bar and the banner, in tree (and so start) order.
#include "scene/Scene.h"

#include <string>
#include <utility>

#include "audio/SoundManager.h"
#include "backend/FirebaseAnalyticsInit.h"
#include "backend/FirebaseManager.h"
#include "data/AccessibilityPreferences.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "localisation/FontManager.h"
#include "localisation/LanguageManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/DailyGiftManager.h"
#include "rewards/GDPRScript.h"
#include "rewards/StoreScreen.h"
#include "scene/AccountPopUpLayout.h"
#include "scene/ButtonSounds.h"
#include "scene/CanvasScaler.h"
#include "scene/DailyGiftLayout.h"
#include "scene/FocusRingLayout.h"
#include "scene/FontLabels.h"
#include "scene/GamePlayScreenLayout.h"
#include "scene/GameSelectionScreenLayout.h"
#include "scene/GameSettings.h"
#include "scene/HomeScreenLayout.h"
#include "scene/InstanceSlots.h"
#include "scene/LanguagePopUpLayout.h"
#include "scene/LevelCompleteScreenLayout.h"
#include "scene/LevelSelectionScreenLayout.h"
#include "scene/SceneLook.h"
#include "scene/SettingScreenLayout.h"
#include "scene/SplashScreenLayout.h"
#include "scene/StoreScreenLayout.h"
#include "scene/TopBarLayout.h"
#include "scene/TopBarOrientation.h"
#include "screens/AccountSettings.h"
#include "screens/GamePlayScreen.h"
#include "screens/GameSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/SafeAreaDetection.h"
#include "screens/SafeAreaPanel.h"
#include "screens/ScreenManager.h"
#include "screens/Semantics.h"
#include "screens/SettingScreen.h"
#include "screens/SplashScreen.h"

namespace topten {

namespace {

using ScreenID = ScreenManager::ScreenID;

// The music sits under the effects, which play at full volume.
constexpr float kMusicVolume = 0.6f;

}  // namespace

// The steps build on one another: the managers come first because the screens are bound to them,
// and the passes over the canvas come last because they need its controls in place. Each view
// placed directly under the root is also kept in views_, which is what the destructor works from.
Scene::Scene(Engine& engine, const GameSettings& settings) : engine_(engine) {
    GameDataManager::Reset(engine.prefs(), engine.device());
    BuildManagers(settings);
    // Added to the root before the canvas, so it lies behind the screens. It is stored in views_
    // by hand because AddTopLevel makes a plain child and not a stretched one.
    Paint(*views_.emplace_back(&AddStretched(engine.root(), "background")), look::kBackground);
    // The canvas is the screens' parent, so the controls' paths read "Screens/GamePlayScreen/...".
    View& canvas = AddTopLevel("Screens");
    canvas.AddBehaviour<CanvasScaler>().Fit();  // before the columns measure it
    BuildScreens(canvas, settings);
    BuildMessageBanner(canvas);
    // Valid only once BuildScreens has filled the gameplay slot, as the pointer found there is
    // followed without a check.
    soundManager_->gameScreen =
        &screenManager_->screenList[static_cast<std::size_t>(ScreenID::GamePlayScreen)]->view();
    // Both calls take the whole canvas, so they come after the screens, the pop-ups and the banner
    // have put their buttons in it. The focus ring and the announcer are added later and beside
    // the canvas, outside their reach.
    AddButtonClickSounds(canvas);
    GrowHitAreas(canvas);
    accessibility::ApplyTextSize(engine);
    BuildFocusRing(AddTopLevel("FocusRing"));
    AddTopLevel("Announcer").AddBehaviour<Announcer>();
}

// Destroys the top-level views in the order they were made, managers first, and their children go
// with them. The instance slots and the safe area's subscriber list are static and outlive the
// scene, so they are emptied afterwards; otherwise a later scene would find pointers and handlers
// that belong to destroyed objects.
Scene::~Scene() {
    for (View* view : views_) {
        view->Destroy();
    }
    for (const InstanceSlot& slot : kInstanceSlots) {
        slot.clear();
    }
    SafeAreaDetection::OnSafeAreaChanged.Clear();
}

// Use this for anything placed directly under the root: a view that is not recorded in views_
// would be left behind when the scene is destroyed.
View& Scene::AddTopLevel(std::string name) {
    return *views_.emplace_back(&engine_.root().AddChild(std::move(name)));
}

// The children's order is the order in which the managers start, so moving a block changes
// start-up behaviour. The pointers stored along the way are needed by BuildScreens and the
// constructor, which follow them without checking.
void Scene::BuildManagers(const GameSettings& settings) {
    View& managers = AddTopLevel("Managers");
    AdManager_Admob& ads = managers.AddChild("AdManager_Admob").AddBehaviour<AdManager_Admob>();
    ads._androidGameId = settings.adAndroidAppId;
    ads._iOSGameId = settings.adIOSAppId;
    ads._bannerID = settings.bannerAdID;
    ads._interstitialID = settings.interstitialAdID;
    ads._rewardedVideoID = settings.rewardedAdID;
    // Called by hand once the ids are set, so that Awake finds them in place.
    ads.Awake();
    managers.AddChild("GDPRScript").AddBehaviour<GDPRScript>().testDeviceHashedId =
        settings.consentTestDeviceHashedId;

    // The fonts are recorded before the language manager's start-up pass puts the language's on.
    fontManager_ = &managers.AddChild("FontManager").AddBehaviour<FontManager>();
    coinManager_ = &managers.AddChild("CoinManager").AddBehaviour<CoinManager>();
    // Set while the scene is being built, so the value is there before the manager starts.
    coinManager_->initialCoins = settings.initialCoins;

    managers.AddChild("OfflineDataManager").AddBehaviour<OfflineDataManager>().guestEmailAddress =
        settings.guestEmailAddress;
    // After the player record exists, so a first run's language pick is saved with it; before
    // the backend, whose sign-in then asks for that language's question data.
    languageManager_ = &managers.AddChild("LanguageManager").AddBehaviour<LanguageManager>();

    // Backend: after the player record exists, so a start without network finds the cache.
    // The language pop-up's rows join langBtnList when that pop-up is built.
    firebaseManager_ = &managers.AddChild("FirebaseManager").AddBehaviour<FirebaseManager>();
    ApplyBackendSettings(settings, *firebaseManager_);
    managers.AddChild("FirebaseAnalyticsInit").AddBehaviour<FirebaseAnalyticsInit>();

    gamePlayManager_ = &managers.AddChild("GamePlayManager").AddBehaviour<GamePlayManager>();
    gamePlayManager_->adInterval = settings.adInterval;

    // Only the manager is made here; its screenList is filled by BuildScreens.
    screenManager_ = &managers.AddChild("ScreenManager").AddBehaviour<ScreenManager>();
    BuildSoundManager(managers.AddChild("SoundManager"));
    managers.AddChild("SafeAreaDetection").AddBehaviour<SafeAreaDetection>();
    dailyGiftManager_ = &managers.AddChild("DailyGiftManager").AddBehaviour<DailyGiftManager>();
}

// Each clip is the file of the same name in the sound folder.
void Scene::BuildSoundManager(View& view) {
    // The music's source sits on the same view as the sound manager and is added before it.
    AudioSource& music = view.AddBehaviour<AudioSource>();
    music.loop = true;
    music.volume = kMusicVolume;
    SoundManager& sounds = view.AddBehaviour<SoundManager>();
    // The first entry alone spells out std::pair: it fixes the list's element type, and the other
    // braces convert to it, so the clip fields must share one type. Each pair is copied in the
    // loop, but its first half is a pointer, so the assignment below still writes to the manager's
    // field.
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

// Every layer covers the safe area; the modal shades reach beyond it to the screen's edges.
void Scene::BuildScreens(View& canvas, const GameSettings& gameSettings) {
    // Adds the safe area behaviour to a screen's view and hands back the same screen by reference,
    // so a build call can be wrapped in it and assigned on the spot. The word template is needed
    // because the type of the view depends on the lambda's parameter.
    auto fitted = [](auto& screen) -> auto& {
        screen.view().template AddBehaviour<SafeAreaPanel>();
        return screen;
    };
    // Made before the screens, so those that follow, with their shades, lie over the bar.
    View& topBar = BuildTopBar(canvas, *screenManager_, *coinManager_);
    topBar.AddBehaviour<SafeAreaPanel>();
    auto& list = screenManager_->screenList;
    // Returns a reference to the list's own pointer, so that assigning to slot(id) fills the
    // entry. The ScreenID's number is the index, so the list must already be large enough for each
    // id used.
    auto slot = [&list](ScreenID id) -> ScreenScript*& {
        return list[static_cast<std::size_t>(id)];
    };
    LanguageManager& languages = *languageManager_;
    HomeScreen& home = fitted(BuildHomeScreen(canvas));
    // The chain runs from right to left: the language manager gets its pointer to the screen
    // first, and the same screen then goes into the list as a plain ScreenScript.
    slot(ScreenID::HomeScreen) = languages.homeScreen = &home;
    DailyGiftManager& gift = *dailyGiftManager_;
    // Connected here because BuildHomeScreen is given only the canvas and knows nothing of the
    // gift manager.
    home.collectCoinsBtn->button->onClick = [&gift] { gift.GetRewards(); };
    slot(ScreenID::GameSelectScreen) = languages.gameSelectionScreen =
        &fitted(BuildGameSelectionScreen(canvas));
    slot(ScreenID::LevelSelectScreen) = languages.levelSelectionScreen =
        &fitted(BuildLevelSelectionScreen(canvas));
    slot(ScreenID::GamePlayScreen) = languages.gamePlayScreen =
        &fitted(BuildGamePlayScreen(canvas, *gamePlayManager_));
    SettingScreen& settings =
        fitted(BuildSettingScreen(canvas, kTopBarHeight, *gamePlayManager_, languages));
    slot(ScreenID::SettingScreen) = languages.settingScreen = &settings;
    StoreScreen& store =
        fitted(BuildStoreScreen(canvas, kTopBarHeight, gameSettings.timeIntervalForRewardAd));
    slot(ScreenID::StoreScreen) = languages.storeScreen = &store;
    slot(ScreenID::LevelComplete) = languages.levelCompleteScreen =
        &fitted(BuildLevelCompleteScreen(canvas));
    // Comes after the slots are filled, because the loop below collects the menus from them.
    TopBarOrientation& bar = topBar.AddBehaviour<TopBarOrientation>();
    bar.bar = topBar.Find("bar");
    for (ScreenScript* menu : list) {
        // Skips entries without a screen, and the gameplay screen, which is not counted among the
        // menus.
        if (menu && menu != languages.gamePlayScreen) {
            bar.menus.push_back(&menu->view());
        }
    }
    // Added after the screens, so the pop-ups lie over them. The one SafeAreaPanel on this layer
    // serves all the pop-ups inside it.
    View& popUps = AddStretched(canvas, "PopUps");
    popUps.AddBehaviour<SafeAreaPanel>();
    BuildHowToPlayPopUp(popUps, *gamePlayManager_);
    BuildDailyGiftPopUps(popUps, gift);
    BuildLanguagePopUp(popUps, languages, *firebaseManager_);
    // Needs BuildSettingScreen to have put an AccountSettings behaviour on the screen's view, as
    // the result is followed without a check.
    BuildAccountPopUps(popUps, *settings.view().GetBehaviour<AccountSettings>());
    // The settings fill the pop-ups' texts with the language's.
    settings.howToPlayTextPopUp = popUps.Find("howToPlayTextPopUp");
    // Views are found by name, so these strings must match the ones given in the layouts;
    // BuildLanguagePopUp, for instance, names its title languagePopUpTitleText. The pop-ups have
    // to be built before these lookups.
    settings.howToPlayMsgText = popUps.Find("howToPlayMsgText");
    settings.okText = popUps.Find("okText");
    settings.languagePopUpTitleText = popUps.Find("languagePopUpTitleText");
    // Last on the canvas but for the banner, so it covers the screens and pop-ups. It gets no slot
    // in the screen list and is therefore not among the top bar's menus.
    fitted(BuildSplashScreen(canvas, gameSettings.splashSeconds));
    // Left to the end so that the labels of the screens and pop-ups above already exist.
    BindFontLabels(*fontManager_, languages, *gamePlayManager_, gift);
}

// The banner is the canvas's last child, so messages appear over the screens, the pop-ups and the
// splash.
void Scene::BuildMessageBanner(View& canvas) {
    View& banner = canvas.AddChild("MessagePopUp");
    banner.anchorMin = banner.anchorMax = {0.5f, 0};
    // Measured from the screen's bottom edge to the banner's centre. At 130 high its upper edge
    // rests at -150 + 65 = -85, out of sight; at 200 it covers 135 to 265.
    banner.localPosition = {0, -150, 0};  // at rest below the bottom edge; shown at 200
    banner.size = {1000, 130};
    Paint(banner, look::kInk, 65);
    // The inset of 60 leaves 30 at each end, so the text has 940 of the 1000 and keeps off the
    // rounded ends.
    View& message = AddStretched(banner, "messageText", {60, 0});
    Write(message, "", look::kBold, 44, look::kWhite);
    banner.AddBehaviour<MessagePopUp>().messageText = &message;
    banner.AddBehaviour<LandscapeStrip>();
}

}  // namespace topten
