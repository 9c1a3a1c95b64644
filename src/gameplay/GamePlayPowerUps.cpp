// GamePlayManager: the three hint power-ups and the power-3 mode. Coins come from the wallet;
// a balance too small for a power-up opens the store instead of a message.
#include "audio/SoundManager.h"
#include "data/CoinManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameplayTexts.h"
#include "gameplay/Letter.h"
#include "platform/View.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

constexpr int kPower1Letters = 3;
constexpr int kPower2Letters = 6;
// Hint letters open at once with a burst, like the random letters after an answer.
constexpr float kHintReveal = Letter::kInstantReveal + 1;

int Balance() {
    return CoinManager::instance ? CoinManager::instance->GetCoinValue() : 0;
}

void OpenStore() {
    if (ScreenManager::instance) {
        ScreenManager::instance->ShowStoreScreen();
    }
}

}  // namespace

void GamePlayManager::BuyLetters(int cost, int letters, void (SoundManager::*sound)()) {
    if (Balance() < cost) {
        OpenStore();
        return;
    }
    if (SoundManager::instance) {
        (SoundManager::instance->*sound)();
    }
    UnlockRandomLetters(letters, kHintReveal);
    PayForGivenHint(cost);
}

void GamePlayManager::PayForGivenHint(int cost) {
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->SaveOfflineUserData();  // the frame's coalesced save, now
    }
    if (CoinManager::instance) {
        CoinManager::instance->SetCoinValue(CoinManager::instance->GetCoinValue() - cost);
    }
}

void GamePlayManager::Power1Clicked() {
    BuyLetters(kPower1Cost, kPower1Letters, &SoundManager::Power1ClickSoundPlay);
}

void GamePlayManager::Power2Clicked() {
    BuyLetters(kPower2Cost, kPower2Letters, &SoundManager::Power2ClickSoundPlay);
}

// No coins change hands until a row is chosen (AnswerGrid::OnButtonClick).
void GamePlayManager::Power3Clicked() {
    if (Balance() < kPower3Cost) {
        OpenStore();
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->Power3ClickSoundPlay();
    }
    EnablePower3();
}

void GamePlayManager::EnablePower3() {
    isPower3Active = true;
    if (power3Bg) {
        power3Bg->SetActive(true);
    }
    if (power3MessageText && power3MessageText->text) {
        power3MessageText->text->text = Power3Message();
    }
    for (AnswerGrid* row : answersList) {
        row->EnableBtnClick();
    }
}

void GamePlayManager::DisablePower3() {
    isPower3Active = false;
    if (power3Bg) {
        power3Bg->SetActive(false);
    }
    for (AnswerGrid* row : answersList) {
        row->DisableBtnClick();
    }
}

}  // namespace topten
