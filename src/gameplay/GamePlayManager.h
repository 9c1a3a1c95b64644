// GamePlayManager: the gameplay controller. Sets up the selected level on the gameplay screen,
// holds the typed text, matches submitted answers, reveals rows and random letters, records the
// letters opened on the frontier level and replays them when it is opened again, and reports a
// completed level once per set-up. Also the three hint power-ups (GamePlayPowerUps.cpp), the
// interstitial counter and the how-to-play pop-up.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class AnswerGrid;
class Letter;
class SoundManager;
class WrongAnswerShake;
struct Level;
struct TextLabel;

class GamePlayManager : public Behaviour {
  public:
    static inline GamePlayManager* instance = nullptr;

    // Coins each power-up costs; power-up 3 takes them only when its row is chosen.
    static constexpr int kPower1Cost = 1, kPower2Cost = 2, kPower3Cost = 3;

    // Scene settings.
    std::vector<AnswerGrid*> answersList;  // the answer rows, top to bottom
    View* questionText = nullptr;
    View* newInputText = nullptr;  // the typed text followed by the caret "|"
    View* HowToPlayHelpPopUp = nullptr;
    const View* particleBurstTemplate = nullptr;   // inactive; copied onto instantly revealed tiles
    View* power3Bg = nullptr;                      // the overlay while power-up 3 waits for a row
    View* power3MessageText = nullptr;             // its prompt
    WrongAnswerShake* wrongAnswerShake = nullptr;  // on the input line
    int adInterval = 4;

    std::string currentQuestion = "The 10 smallest countries";
    std::vector<std::string> currentAnswers;
    std::vector<std::vector<std::string>> currentAcceptedAnswers;  // other spellings, per row
    std::vector<Letter*> totalLetterList;  // the pool: every closed tile, in row order
    int lettersToUnlockOnCorrectAnswer = 5;
    bool isLastUnlocedLevel = false;
    bool isPower3Active = false;
    int intervalCounter = 0;

    ~GamePlayManager() override;

    void Start() override;

    static int Compute(const std::string& s, const std::string& t);

    void SetUpQuestionData();
    void ShowHowToPlayHelpPopUp(bool isFromSetting);
    void HideHowToPlayHelpPopUp();

    std::string GetInputTextValue() const;
    void SetInputTextValue(const std::string& values);
    // An on-screen key: "delete", "clear", or text to append.
    void RegisterKeyPress(const TextLabel& btnText);
    // The same for a key known only by its label (the physical keyboard).
    void PressKey(const std::string& keyLabel);
    void SubmitAnswer();
    void OnCorrectAnswer(int i);

    // Opens up to `noOfLettersToUnlock` random closed letters; a delay of 50 or more is the
    // instant reveal.
    void UnlockRandomLetters(int noOfLettersToUnlock, float delay);
    void UnlockLetter(float delay, bool isLastLetter);
    void CheckAutoCompletedAnswer();
    void CheckGameComplete();

    // Hints bought with coins: 3 or 6 random letters at once, or a row the player picks. Short of
    // coins, each opens the store instead.
    void Power1Clicked();
    void Power2Clicked();
    void Power3Clicked();
    void EnablePower3();
    void DisablePower3();
    // Takes a hint's coins once its letters are in the player file: the file is saved first, so
    // a kill between the two leaves the hint given and not yet paid, never paid and not given.
    void PayForGivenHint(int cost);
    void ScreenShotShare();

    // Called by a tile as it opens: takes it out of the pool, recording its position there for
    // the replay when this is the frontier level and the reveal is not itself a replay.
    void RemoveFromPool(const Letter& letter, bool isOpenOnStart);

    // The interstitial step of a next-level press: counts up to `adInterval`, then asks for an
    // interstitial on every press; the count is stored.
    void CountNextLevelPress();

    // The language whose answers are loaded, as an index that is always in range.
    static int CurrentLanguageIndex();

  private:
    const Level* SelectedLevel() const;
    void ReportDataNotAvailable();
    void UnlockedLettersSetUp();
    Sequence PlayQuestoinEnterAnimation();
    Sequence waitForAnswerThenUnlockLetters(int answerLength);
    Sequence SaveScreenshot();
    // Takes `cost` coins and opens `letters` random letters at once, or opens the store when the
    // balance is below `cost`.
    void BuyLetters(int cost, int letters, void (SoundManager::*sound)());

    bool completionReported_ = true;  // no level set up yet
};

}  // namespace topten
