// GamePlayManager: the gameplay controller. Sets up the selected level on the gameplay screen,
// holds the typed text, matches submitted answers, reveals rows and random letters, records the
// letters opened on the frontier level and replays them when it is opened again, and reports a
// completed level once per set-up. Also the interstitial counter and the how-to-play pop-up.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class AnswerGrid;
class Letter;
struct Level;
struct TextLabel;

class GamePlayManager : public Behaviour {
  public:
    static inline GamePlayManager* instance = nullptr;

    // Scene settings.
    std::vector<AnswerGrid*> answersList;  // the answer rows, top to bottom
    View* questionText = nullptr;
    View* newInputText = nullptr;  // the typed text followed by the caret "|"
    View* HowToPlayHelpPopUp = nullptr;
    const View* particleBurstTemplate = nullptr;  // inactive; copied onto instantly revealed tiles
    View* power3Bg = nullptr;
    int adInterval = 4;

    std::string currentQuestion = "The 10 smallest countries";
    std::vector<std::string> currentAnswers;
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
    void DisablePower3();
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

    bool completionReported_ = true;  // no level set up yet
};

}  // namespace topten
