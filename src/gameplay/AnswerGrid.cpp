// AnswerGrid: building a row's tiles and revealing them.
#include "gameplay/AnswerGrid.h"

#include <algorithm>
#include <cmath>

#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "localisation/FontManager.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"

namespace topten {

namespace {

constexpr float kSpacing = -1.8f;       // tiles overlap slightly
constexpr float kSpacingSmall = -4.9f;  // and long answers pack tighter
constexpr std::size_t kLongAnswer = 24;
// The visible gap between two tiles' glyph boxes, in font sizes: at the tightest spacing the
// underscores of closed tiles stay apart, and they spread out no further than the widest.
constexpr float kTightGap = 0.22f, kLooseGap = 0.35f;
// A tile's face reaches past its glyph box into this share of the gap to its neighbours, so
// neighbouring faces stay apart however tight the row.
constexpr float kFaceShare = 0.3f;
// A closed tile is somewhat wider than its underscore, whose ink fills its own advance.
constexpr float kClosedWidth = 1.25f;
// Pixels. The content linter keeps answers short enough that real ones stay well above it;
// only a row of the widest letters gets this small.
constexpr int kSmallestFont = 16;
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
    ClearAnswerLayout();
    isRevealed = false;
    answer = answerValue;

    const std::vector<std::string> characters = SplitCharacters(answer);
    const bool longAnswer = characters.size() >= kLongAnswer;
    const FontManager* fonts = FontManager::instance;
    const bool baseLanguage = GameDataManager::GetCurrentLangageIndex() == 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        View& tile =
            answerLayout->AddCopy(*letterTemplate, "letterList[" + std::to_string(k) + "]");
        tile.SetActive(true);
        Letter& letter = tile.AddBehaviour<Letter>();
        letterList.push_back(&letter);
        letter.SetLetter(characters[k]);
        if (characters[k] == " ") {
            tile.image.reset();  // the gap between words shows as a gap
        }
        if (baseLanguage && fonts) {
            letter.myText->font = fonts->fontStyleOther;
        }
    }
    FitTiles(characters, longAnswer ? fontSizeSmall : fontSize23,
             (longAnswer ? kSpacingSmall : kSpacing) * layoutScale);
    StartSequence(DisableHorizongtalLayout());
}

// Each tile carries the padding that the tightest spacing takes back, so at the tight end the
// glyph boxes are kTightGap apart; the spacing grows from there while the row has room.
void AnswerGrid::FitTiles(const std::vector<std::string>& characters, int fontSize,
                          float tightSpacing) {
    answerLayout->layout->spacing = tightSpacing;
    if (letterList.empty()) {
        return;
    }
    const TextLabel& label = *letterList.front()->myText;
    TextMeasure& measure = engine().textMeasure();
    const std::size_t gaps = characters.size() - 1;
    int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize) * layoutScale));
    std::vector<float> glyphs(characters.size());
    float padding = 0, gap = 0;
    while (true) {
        const auto size = static_cast<float>(pixels);
        const float closed = kClosedWidth * measure.Width(label.font, label.bold, pixels, "_");
        float total = 0;
        for (std::size_t k = 0; k < characters.size(); ++k) {
            glyphs[k] =
                std::max(measure.Width(label.font, label.bold, pixels, characters[k]), closed);
            total += glyphs[k];
        }
        padding = kTightGap * size - tightSpacing;
        const float spare = tileRoom - total - padding;
        gap = std::min(gaps > 0 ? spare / static_cast<float>(gaps) : spare, kLooseGap * size);
        if (gap >= kTightGap * size || pixels <= kSmallestFont) {
            gap = std::max(gap, kTightGap * size);
            break;
        }
        --pixels;
    }
    for (std::size_t k = 0; k < letterList.size(); ++k) {
        letterList[k]->myText->fontSize = pixels;
        View& tile = letterList[k]->view();
        tile.size.x = glyphs[k] + padding;
        if (tile.image) {
            tile.image->inset.x = std::max(0.0f, padding - kFaceShare * gap) / 2;
        }
    }
    answerLayout->layout->spacing = gap - padding;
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
    RevealAnswer();
    if (GamePlayManager* manager = GamePlayManager::instance) {
        manager->PayForGivenHint(GamePlayManager::kPower3Cost);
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
