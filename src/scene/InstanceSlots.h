// InstanceSlots: every manager's and screen's class-level `instance`, in one table, so tearing a
// scene down clears them all at once (no slot may point at a manager that is about to go) and a
// test can check each. A new manager or screen adds its line here.
#pragma once

#include <array>

#include "audio/SoundManager.h"
#include "backend/FirebaseManager.h"
#include "data/CoinManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "localisation/FontManager.h"
#include "localisation/LanguageManager.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/DailyGiftManager.h"
#include "rewards/GDPRScript.h"
#include "rewards/StoreScreen.h"
#include "screens/FocusRing.h"
#include "screens/GamePlayScreen.h"
#include "screens/GameSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"
#include "screens/Semantics.h"
#include "screens/SettingScreen.h"
#include "screens/SplashScreen.h"

namespace topten {

struct InstanceSlot {
    const char* className;
    bool (*isSet)();
    void (*clear)();
};

template <class Class>
constexpr InstanceSlot SlotOf(const char* className) {
    return {className, [] { return Class::instance != nullptr; },
            [] { Class::instance = nullptr; }};
}

inline constexpr std::array kInstanceSlots{
    SlotOf<AdManager_Admob>("AdManager_Admob"),
    SlotOf<GDPRScript>("GDPRScript"),
    SlotOf<FontManager>("FontManager"),
    SlotOf<LanguageManager>("LanguageManager"),
    SlotOf<CoinManager>("CoinManager"),
    SlotOf<OfflineDataManager>("OfflineDataManager"),
    SlotOf<FirebaseManager>("FirebaseManager"),
    SlotOf<GamePlayManager>("GamePlayManager"),
    SlotOf<ScreenManager>("ScreenManager"),
    SlotOf<SoundManager>("SoundManager"),
    SlotOf<DailyGiftManager>("DailyGiftManager"),
    SlotOf<SplashScreen>("SplashScreen"),
    SlotOf<HomeScreen>("HomeScreen"),
    SlotOf<GameSelectionScreen>("GameSelectionScreen"),
    SlotOf<LevelSelectionScreen>("LevelSelectionScreen"),
    SlotOf<GamePlayScreen>("GamePlayScreen"),
    SlotOf<SettingScreen>("SettingScreen"),
    SlotOf<StoreScreen>("StoreScreen"),
    SlotOf<LevelCompleteScreen>("LevelCompleteScreen"),
    SlotOf<MessagePopUp>("MessagePopUp"),
    SlotOf<FocusRing>("FocusRing"),
    SlotOf<Announcer>("Announcer"),
};

}  // namespace topten
