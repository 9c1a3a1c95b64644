// AnswerGrid: building a row's tiles and revealing them.
#include "gameplay/AnswerGrid.h"

#include <algorithm>
#include <cmath>

#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace topten {

namespace {

constexpr float kSpacing = -1.8f;       // tiles overlap slightly
constexpr float kSpacingSmall = -4.9f;  // and long answers pack tighter
constexpr std::size_t kLongAnswer = 24;
constexpr double kLayoutHoldSeconds = 2;
constexpr float kWaveStepSeconds = 0.1f;

}  // namespace

void AnswerGrid::SetAnswer(const std::string& answerValue) {
    if (!answerLayout || !letterTemplate) {
        engine().log().Error("Answer row " + view().name + " has no layout or tile template");
        return;
    }
    StopAllSequences();  // the layout hold counts from the latest answer
    if (!answerLayout->layout) {
        answerLayout->layout.emplace();
    }
    answerLayout->layout->enabled = true;
    answerLayout->layout->spacing = kSpacing * layoutScale;
    ClearAnswerLayout();
    isRevealed = false;
    answer = answerValue;

    const std::vector<std::string> characters = SplitCharacters(answer);
    int fontSize = fontSize23;
    if (characters.size() >= kLongAnswer) {
        fontSize = fontSizeSmall;
        answerLayout->layout->spacing = kSpacingSmall * layoutScale;
    }
    const bool baseLanguage = GameDataManager::GetCurrentLangageIndex() == 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        View& tile =
            answerLayout->AddCopy(*letterTemplate, "letterList[" + std::to_string(k) + "]");
        tile.SetActive(true);
        Letter& letter = tile.AddBehaviour<Letter>();
        letterList.push_back(&letter);
        letter.SetLetter(characters[k]);
        letter.myText->fontSize = static_cast<int>(std::lround(fontSize * layoutScale));
        if (baseLanguage && !fontStyleOther.empty()) {
            letter.myText->font = fontStyleOther;
        }
    }
    StartSequence(DisableHorizongtalLayout());
}

void AnswerGrid::ClearAnswerLayout() {
    letterList.clear();
    if (answerLayout) {
        answerLayout->DestroyChildren();
    }
}

void AnswerGrid::RevealAnswer() {
    isRevealed = true;
    float delay = 0;
    for (Letter* letter : letterList) {
        delay += kWaveStepSeconds;
        letter->ShowLetter(delay, false);
    }
}

void AnswerGrid::CheckAnswerRevealed() {
    isRevealed = RemainingLetter() == 0;
}

void AnswerGrid::UnlockRandomLetter() {
    std::vector<Letter*> closed;
    for (Letter* letter : letterList) {
        if (!letter->isOpen()) {
            closed.push_back(letter);
        }
    }
    if (closed.empty()) {
        return;
    }
    closed[engine().random().Range(0, static_cast<int>(closed.size()))]->ShowLetter(0, false);
    CheckAnswerRevealed();
}

int AnswerGrid::RemainingLetter() const {
    return static_cast<int>(std::count_if(letterList.begin(), letterList.end(),
                                          [](const Letter* letter) { return !letter->isOpen(); }));
}

void AnswerGrid::EnableBtnClick() {
    if (button && !isRevealed) {
        button->SetActive(true);
    }
}

void AnswerGrid::DisableBtnClick() {
    if (button) {
        button->SetActive(false);
    }
}

void AnswerGrid::OnButtonClick() {
    if (CoinManager::instance) {
        CoinManager::instance->SetCoinValue(CoinManager::instance->GetCoinValue() -
                                            GamePlayManager::kPower3Cost);
    }
    RevealAnswer();
    if (GamePlayManager* manager = GamePlayManager::instance) {
        manager->DisablePower3();
        manager->CheckGameComplete();
        manager->SetInputTextValue("");
    }
}

// Once placed, the tiles stay put, so one tile's pop does not push its neighbours about.
Sequence AnswerGrid::DisableHorizongtalLayout() {
    co_await WaitSeconds(kLayoutHoldSeconds);
    if (answerLayout && answerLayout->layout) {
        answerLayout->layout->enabled = false;
    }
}

}  // namespace topten
