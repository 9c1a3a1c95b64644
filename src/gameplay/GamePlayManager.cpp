// GamePlayManager: level set-up, the typed text, answers, random letters, the replay of revealed
// letters and the completion check.
#include "gameplay/GamePlayManager.h"

#include <algorithm>
#include <optional>

#include "audio/SoundManager.h"
#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "data/Languages.h"
#include "data/OfflineDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/AnswerMatching.h"
#include "gameplay/LanguageLocale.h"
#include "gameplay/Letter.h"
#include "gameplay/WrongAnswerShake.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "rewards/AdManager_Admob.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// Runs one level of play. SetUpQuestionData copies the selected level's answers, fills the rows
// and gathers their closed tiles into the pool totalLetterList, then replays saved letters if the
// level is the player's frontier. Key presses edit the text in the input label, and SubmitAnswer
// matches it to a row; a newly found row is revealed and may start a delayed batch of random
// letters. RemoveFromPool shrinks the pool and records positions for the replay. Submissions,
// batches and the replay all end in CheckGameComplete, which reports a level once.
constexpr const char* kCaret = "|";
constexpr const char* kIntervalCounterKey = "intervalCounter";
constexpr const char* kHelpDisplayedKey = "isHelpDisplayed";
constexpr const char* kDataNotAvailable = "Data Not Available. Comming Soon!";

// A correct answer opens random letters only while the pool holds at least this many.
constexpr std::size_t kPoolForBatch = 4;
// Up to this many closed letters a batch is a single letter.
constexpr std::size_t kSmallPool = 9;
constexpr int kFirstPackBatch = 4;
constexpr int kBatch = 3;
constexpr double kWaitPerAnswerCharacter = 0.3;
constexpr float kReplayDelay = 0.1f;

constexpr float kFadeStep = 0.05f;
constexpr double kFadeStepSeconds = 0.05;

// Gives nullptr for a negative or too large index. The pointer leads into the vector itself, so it
// holds only until that vector changes.
template <class T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[index] : nullptr;
}

// The pack of the selection, when the question data holds it.
const Pack* SelectedPack() {
    if (!GameDataManager::questionsData) {
        return nullptr;
    }
    const GamePack* game =
        At(GameDataManager::questionsData->GamePacks, GameDataManager::GameIndex);
    return game ? At(game->Packs, GameDataManager::levelPackIndex) : nullptr;
}

}  // namespace

// Clears the shared pointer only while it still names this object, so that a manager that has
// since taken its place stays reachable.
GamePlayManager::~GamePlayManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GamePlayManager::Start() {
    ClaimInstance(instance, this);
    intervalCounter = engine().prefs().GetInt(kIntervalCounterKey, 0);
}

int GamePlayManager::Compute(const std::string& s, const std::string& t) {
    return AnswerMatching::Compute(s, t);
}

int GamePlayManager::CurrentLanguageIndex() {
    const int index = GameDataManager::user ? GameDataManager::user->currentLanguageIndex : 0;
    return static_cast<int>(KnownLanguageIndex(index));
}

const Level* GamePlayManager::SelectedLevel() const {
    const Pack* pack = SelectedPack();
    return pack ? At(pack->Levels, GameDataManager::levelNo) : nullptr;
}

void GamePlayManager::SetUpQuestionData() {
    // Batches and the fade-in still waiting belong to the level set up before.
    StopAllSequences();
    currentAnswers.clear();
    currentAcceptedAnswers.clear();
    totalLetterList.clear();
    // Set until the rows are ready. After the early return below currentAnswers is empty, and
    // CheckGameComplete, finding no unrevealed row, would otherwise report an empty level as
    // complete.
    completionReported_ = true;
    const Level* level = SelectedLevel();
    // A level with nothing to guess would count as solved at once and move the frontier on.
    if (!level || level->Answers.empty() || answersList.empty()) {
        ReportDataNotAvailable();
        return;
    }
    currentQuestion = level->Question;
    // Rows and answers are paired by index up to the shorter list, so every index into
    // currentAnswers is also valid in answersList. Other methods rely on this.
    const std::size_t rows = std::min(answersList.size(), level->Answers.size());
    currentAnswers.assign(level->Answers.begin(), level->Answers.begin() + rows);
    const auto& accepted = level->AcceptedAnswers.elements;
    currentAcceptedAnswers.assign(accepted.begin(),
                                  accepted.begin() + std::min(rows, accepted.size()));
    // Pads with empty lists so that SubmitAnswer can index both vectors alike: 10 answers with 3
    // lists of alternatives get 7 empty lists.
    currentAcceptedAnswers.resize(rows);
    SetInputTextValue("");

    if (questionText) {
        if (!questionText->text) {
            questionText->text.emplace();
        }
        questionText->text->text = CurrentLanguageIndex() == 0
                                       ? ToUpper(currentQuestion, LanguageLocale(0))
                                       : currentQuestion;
        StartSequence(PlayQuestoinEnterAnimation());
    }
    for (std::size_t i = 0; i < answersList.size(); ++i) {
        AnswerGrid& row = *answersList[i];
        row.view().SetActive(i < currentAnswers.size());
        if (i < currentAnswers.size()) {
            row.SetAnswer(currentAnswers[i]);
        }
    }
    // Only the rows that have an answer are played.
    for (std::size_t i = 0; i < currentAnswers.size(); ++i) {
        for (Letter* letter : answersList[i]->letterList) {
            if (!letter->isOpen()) {
                totalLetterList.push_back(letter);
            }
        }
    }
    isLastUnlocedLevel = false;
    if (GameDataManager::user) {
        // Game, pack and level must all match. An earlier level that is played again is not the
        // frontier, so its letters are neither replayed nor recorded.
        const UserLanguageUnlockData& entry = CurrentProgressEntry(*GameDataManager::user);
        isLastUnlocedLevel = entry.currentGamePackIndex == GameDataManager::GameIndex &&
                             entry.currentPackIndex == GameDataManager::levelPackIndex &&
                             entry.currentLevelIndex == GameDataManager::levelNo;
    }
    DisablePower3();
    // Must come before the replay, whose closing check may find every row open and complete the
    // level at once.
    completionReported_ = false;
    UnlockedLettersSetUp();
}

void GamePlayManager::ReportDataNotAvailable() {
    engine().log().Error(std::string(kDataNotAvailable) + " (game " +
                         std::to_string(GameDataManager::GameIndex) + ", pack " +
                         std::to_string(GameDataManager::levelPackIndex) + ", level " +
                         std::to_string(GameDataManager::levelNo) + ")");
    if (MessagePopUp::instance) {
        MessagePopUp::instance->ShowMessage(kDataNotAvailable);
    }
    if (!ScreenManager::instance) {
        return;
    }
    // If the pack exists, only the level is at fault and the player can choose another one;
    // without a pack there are no levels to list.
    if (SelectedPack()) {
        ScreenManager::instance->ShowLevelSelectionScreen();
    } else {
        ScreenManager::instance->ShowHomeScreen();
    }
}

void GamePlayManager::UnlockedLettersSetUp() {
    if (!isLastUnlocedLevel || !GameDataManager::user) {
        return;
    }
    // A copy: the list is the record's, and nothing here may change it while it is walked.
    const std::vector<int> stored =
        CurrentProgressEntry(*GameDataManager::user).UnlockedLettersIndexList;
    // Positions must be replayed in stored order, without sorting or dropping repeats, because
    // each one counts in the pool as the earlier removals left it. A position outside the pool is
    // skipped.
    for (int position : stored) {
        if (position >= 0 && static_cast<std::size_t>(position) < totalLetterList.size()) {
            totalLetterList[position]->ShowLetter(kReplayDelay, true);
        }
    }
    // Replayed letters can fill whole rows, and this marks those rows as found.
    CheckAutoCompletedAnswer();
}

void GamePlayManager::ShowHowToPlayHelpPopUp(bool isFromSetting) {
    if (!HowToPlayHelpPopUp) {
        return;
    }
    // A request from the settings always shows the help and leaves the preference alone, so it
    // does not use up the automatic first showing.
    if (isFromSetting) {
        HowToPlayHelpPopUp->SetActive(true);
        return;
    }
    if (engine().prefs().GetInt(kHelpDisplayedKey, 0) == 0) {
        HowToPlayHelpPopUp->SetActive(true);
        engine().prefs().SetInt(kHelpDisplayedKey, 1);
    }
}

void GamePlayManager::HideHowToPlayHelpPopUp() {
    if (HowToPlayHelpPopUp) {
        HowToPlayHelpPopUp->SetActive(false);
    }
}

std::string GamePlayManager::GetInputTextValue() const {
    if (!newInputText || !newInputText->text) {
        return "";
    }
    const std::string& shown = newInputText->text->text;
    // Removes one caret, a single byte, so callers get only what was typed.
    return shown.ends_with(kCaret) ? shown.substr(0, shown.size() - 1) : shown;
}

void GamePlayManager::SetInputTextValue(const std::string& values) {
    if (!newInputText) {
        return;
    }
    if (!newInputText->text) {
        newInputText->text.emplace();
    }
    // The caret is added on every write, so callers pass text without it; passing the label's
    // shown text would leave a second caret that counts as typed.
    newInputText->text->text = values + kCaret;
}

void GamePlayManager::RegisterKeyPress(const TextLabel& btnText) {
    PressKey(btnText.text);
}

void GamePlayManager::PressKey(const std::string& keyLabel) {
    if (SoundManager::instance) {
        SoundManager::instance->KyboardTypingSoundPlay();
    }
    std::string typed = GetInputTextValue();
    if (keyLabel == "delete") {
        // There is no last character to remove, and pop_back on an empty vector is undefined.
        if (typed.empty()) {
            return;
        }
        // Removes a whole character rather than a byte: "é" takes two bytes in UTF-8, and cutting
        // one would leave broken text.
        std::vector<std::string> characters = SplitCharacters(typed);
        characters.pop_back();
        typed.clear();
        for (const std::string& character : characters) {
            typed += character;
        }
    } else if (keyLabel == "clear") {
        typed.clear();
    } else {
        typed += keyLabel;
    }
    SetInputTextValue(typed);
}

void GamePlayManager::SubmitAnswer() {
    const std::string typed = Trim(GetInputTextValue());
    SetInputTextValue(typed);
    std::vector<AnswerRowSpellings> rows;
    for (std::size_t i = 0; i < currentAnswers.size(); ++i) {
        // These entries only view the strings and lists of the current level, so neither vector
        // may change until MatchAnswer has returned. The match carries a row index and no views.
        rows.push_back({currentAnswers[i], currentAcceptedAnswers[i],
                        i < answersList.size() && answersList[i]->isRevealed});
    }
    const std::optional<AnswerMatch> match =
        AnswerMatching::MatchAnswer(typed, rows, LanguageLocale(CurrentLanguageIndex()));
    if (match) {
        OnCorrectAnswer(static_cast<int>(match->row));  // an open row only logs "already found"
    } else {
        if (SoundManager::instance) {
            SoundManager::instance->WrongAnswerPlay();
        }
        if (wrongAnswerShake) {
            wrongAnswerShake->Play();
        }
    }
    // Runs after a wrong answer too. RevealAnswer marks its row at once, so the last row completes
    // the level here without waiting for its tiles.
    CheckGameComplete();
    engine().log().Error("Total Letter Count:" + std::to_string(totalLetterList.size()));
}

void GamePlayManager::OnCorrectAnswer(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= answersList.size()) {
        return;
    }
    AnswerGrid& row = *answersList[i];
    if (row.isRevealed) {
        engine().log().Error("Answer Already Found");
    } else {
        if (SoundManager::instance) {
            SoundManager::instance->CorrectAnswerPlay();
        }
        row.RevealAnswer();
        // With fewer than four letters in the pool the player gets no batch and must find the rest
        // by answers or hints.
        if (totalLetterList.size() >= kPoolForBatch) {
            const int length = static_cast<int>(Utf8ToUtf16(row.GetAnswer()).size());
            StartSequence(waitForAnswerThenUnlockLetters(length));
        }
    }
    SetInputTextValue("");
}

Sequence GamePlayManager::waitForAnswerThenUnlockLetters(int answerLength) {
    // Waits 0.3 s per UTF-16 unit, so 5 units give 1.5 s, while the row's wave starts its fifth
    // tile at 0.5 s. A new level set-up stops the wait.
    co_await WaitSeconds(answerLength * kWaitPerAnswerCharacter);
    const bool firstPack = GameDataManager::GameIndex == 0 &&
                           GameDataManager::levelPackIndex == 0 && GameDataManager::levelNo <= 9;
    // The pool is measured after the wait, not when the answer was found: 9 letters give a batch
    // of 1, while 10 give 4 in the first pack and 3 elsewhere.
    const int batch = totalLetterList.size() <= kSmallPool ? 1
                      : firstPack                          ? kFirstPackBatch
                                                           : kBatch;
    UnlockRandomLetters(batch, Letter::kInstantReveal);
}

void GamePlayManager::UnlockRandomLetters(int noOfLettersToUnlock, float delay) {
    lettersToUnlockOnCorrectAnswer = noOfLettersToUnlock;
    for (int n = 0; n < lettersToUnlockOnCorrectAnswer; ++n) {
        // Checked on each pass because opening letters shrinks the pool, and a batch may ask for
        // more than it holds.
        if (!totalLetterList.empty()) {
            UnlockLetter(delay, totalLetterList.size() == 1);
        }
    }
    CheckAutoCompletedAnswer();
}

void GamePlayManager::UnlockLetter(float delay, bool isLastLetter) {
    if (totalLetterList.empty()) {
        return;
    }
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound.
    const int position =
        isLastLetter ? 0 : engine().random().Range(0, static_cast<int>(totalLetterList.size()));
    totalLetterList[position]->ShowLetter(delay, false);
}

void GamePlayManager::RemoveFromPool(const Letter& letter, bool isOpenOnStart) {
    const auto found = std::find(totalLetterList.begin(), totalLetterList.end(), &letter);
    if (found == totalLetterList.end()) {
        return;
    }
    // Letters opened by the replay are already in the record; adding them again would lengthen the
    // list on every visit.
    if (!isOpenOnStart && isLastUnlocedLevel && GameDataManager::user) {
        // The position is taken before the erase. From a pool A B C D, opening C stores 2 and
        // leaves A B D, and opening D then stores 2 again; replaying 2, 2 opens C and then D.
        CurrentProgressEntry(*GameDataManager::user)
            .UnlockedLettersIndexList.push_back(static_cast<int>(found - totalLetterList.begin()));
        if (OfflineDataManager::instance) {
            OfflineDataManager::instance->SaveOfflineUserDataAtEndOfFrame();
        }
    }
    // Must come last, since erasing invalidates the iterator used for the position above.
    totalLetterList.erase(found);
}

void GamePlayManager::CheckAutoCompletedAnswer() {
    for (AnswerGrid* row : answersList) {
        // Recomputes the mark from the tiles, so a row with a tile still closed counts as not
        // found afterwards, even if RevealAnswer had marked it.
        row->CheckAnswerRevealed();
    }
    CheckGameComplete();
}

void GamePlayManager::CheckGameComplete() {
    // Comes before the early return, so the player data update is requested on every check and not
    // just on completion.
    if (FirebaseManager::instance) {
        FirebaseManager::instance->UpdatePlayerData();
    }
    for (std::size_t i = 0; i < currentAnswers.size(); ++i) {
        if (!answersList[i]->isRevealed) {
            return;
        }
    }
    // A batch or a hint that lands after the last row must not complete the level twice.
    if (completionReported_) {
        return;
    }
    // Set before the sound and the screen, so a further check reached from either one stops above.
    completionReported_ = true;
    if (SoundManager::instance) {
        SoundManager::instance->LevelCompleteSoundPlay();
    }
    if (ScreenManager::instance) {
        ScreenManager::instance->ShowLevelCompleteScreen();
    }
    engine().log().Plain(std::to_string(GameDataManager::GameIndex));
}

void GamePlayManager::CountNextLevelPress() {
    // With adInterval 3, the first three presses raise the counter from 0 to 3 and the next one
    // asks for an advertisement instead of counting. Saving the counter lets Start carry it over
    // to the next run.
    if (intervalCounter < adInterval) {
        ++intervalCounter;
    } else if (AdManager_Admob::instance) {
        AdManager_Admob::instance->ShowInterstitialAd();
    }
    engine().prefs().SetInt(kIntervalCounterKey, intervalCounter);
}

void GamePlayManager::ScreenShotShare() {
    StartSequence(SaveScreenshot());
}

// Sharing is not offered: the step only lets the frame finish.
Sequence GamePlayManager::SaveScreenshot() {
    co_await EndOfFrame();
}

// Only the label's alpha changes; it closes on a target that itself rises, ending after 37 steps.
Sequence GamePlayManager::PlayQuestoinEnterAnimation() {
    // The reference is held across the waits, so the label must not be replaced while this runs.
    // The caller creates the label first, and a new set-up stops this sequence before touching it.
    TextLabel& label = *questionText->text;
    label.color.a = 0;
    float target = 0;
    while (label.color.a < 1) {
        target += kFadeStep;
        // Alpha moves 5% of the remaining way each step: 0.0025 after the first, about 0.0074
        // after the second. It trails the target by up to 0.95, so the target has to run past 1,
        // to 1.85, before the loop ends.
        label.color.a += (target - label.color.a) * kFadeStep;
        co_await WaitSeconds(kFadeStepSeconds);
    }
    // The last step overshoots to about 1.04, which this brings back to fully opaque.
    label.color.a = 1;
}

}  // namespace topten
