// GameSelectionScreen: pack signs and button states from the frontier, and opening a pack.
#include "screens/GameSelectionScreen.h"

#include <string>

#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "platform/Engine.h"
#include "screens/MessagePopUp.h"
#include "screens/PackUi.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

// Draws the state of the pack buttons from the player's frontier, a game index and a pack index,
// and opens the pack that is picked. SetUp() has to run again after the frontier or the question
// data changes, since nothing here watches them. OpenSelectedPack() takes the game from the shared
// GameIndex, which must be set beforehand, and leaves the pack index in the shared data for the
// level selection.
constexpr const char* kDataNotAvailable = "Data Not Available. Comming Soon!";

enum class PackState { Passed, Current, Locked };

// The game is compared before the pack. With the frontier at game 1, pack 2, game 0 pack 5 is
// passed, game 1 pack 2 is current, and game 1 pack 3 and game 2 pack 0 are locked.
PackState Classify(int game, int pack, const UserLanguageUnlockData& frontier) {
    const int G = frontier.currentGamePackIndex, P = frontier.currentPackIndex;
    if (game < G || (game == G && pack < P)) {
        return PackState::Passed;
    }
    return game == G && pack == P ? PackState::Current : PackState::Locked;
}

}  // namespace

GameSelectionScreen::~GameSelectionScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GameSelectionScreen::Start() {
    ClaimInstance(instance, this);
}

void GameSelectionScreen::SetUp() {
    const int games = GameCountInData();
    for (std::size_t i = 0; i < packGroups.size(); ++i) {
        packGroups[i]->SetActive(true);
        if (static_cast<int>(i) > games - 1) {
            packGroups[i]->SetActive(false);
        }
    }
    // Without a player record the groups are already shown or hidden by game count, but the
    // buttons and signs keep their earlier state.
    if (!GameDataManager::user) {
        return;
    }
    const UserLanguageUnlockData& frontier = CurrentProgressEntry(*GameDataManager::user);
    for (std::size_t i = 0; i < packGroups.size(); ++i) {
        if (!packGroups[i]->activeSelf()) {
            continue;
        }
        for (std::size_t k = 0; k < packGroups[i]->ChildCount(); ++k) {
            View& packButton = packGroups[i]->ChildAt(k);
            if (packButton.button) {
                // Undoes a lock from an earlier set-up, since the locked case below only ever
                // switches the button off.
                packButton.button->interactable = true;
            }
            // A child without PackUi is skipped after the reset above, so it stays pressable even
            // beyond the frontier.
            PackUi* signs = packButton.GetBehaviour<PackUi>();
            if (!signs) {
                continue;
            }
            if (!signs->currentSignObj) {
                signs->currentSignObj = packButton.Find("currentSign");
                signs->passedSignObj = packButton.Find("passedSign");
                signs->lockedSignObj = packButton.Find("lockedSign");
            }
            for (View* sign : {signs->currentSignObj, signs->passedSignObj, signs->lockedSignObj}) {
                if (sign) {
                    sign->SetActive(false);
                }
            }
            switch (Classify(static_cast<int>(i), static_cast<int>(k), frontier)) {
                case PackState::Passed:
                    if (signs->passedSignObj) {
                        signs->passedSignObj->SetActive(true);
                    }
                    break;
                case PackState::Current:
                    if (signs->currentSignObj) {
                        signs->currentSignObj->SetActive(true);
                    }
                    break;
                case PackState::Locked:
                    // With every level unlocked, a pack beyond the frontier stays pressable and
                    // shows none of the three signs.
                    if (!AllLevelsUnlocked() && packButton.button) {
                        packButton.button->interactable = false;
                        if (signs->lockedSignObj) {
                            signs->lockedSignObj->SetActive(true);
                        }
                    }
                    break;
            }
        }
    }
}

void GameSelectionScreen::OpenSelectedPack(int index) {
    const auto& data = GameDataManager::questionsData;
    const int game = GameDataManager::GameIndex;
    // The game index is checked against its range before it is used to reach the packs, so the
    // order of these tests matters.
    const bool known =
        data && game >= 0 && game < static_cast<int>(data->GamePacks.size()) && index >= 0 &&
        index < static_cast<int>(data->GamePacks[static_cast<std::size_t>(game)].Packs.size());
    if (!known) {
        if (MessagePopUp::instance) {
            MessagePopUp::instance->ShowMessage(kDataNotAvailable);
        }
        return;
    }
    GameDataManager::levelPackIndex = index;
    engine().log().Error("Selected Pack:" + std::to_string(index));
    if (ScreenManager::instance) {
        ScreenManager::instance->ShowLevelSelectionScreen();
    }
}

void GameSelectionScreen::OnLanguageChangeEvent() {
    engine().log().Plain("GameSelectionLanguageChange");
}

}  // namespace topten
