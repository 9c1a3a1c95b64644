// AnswerGrid: one answer row of the gameplay screen. It builds a Letter tile per character of its
// answer under `answerLayout`, reveals them all when the answer is found or one at a time for
// hints, and knows whether the row counts as found.
// Tiles are as wide as their letter's glyph (at least an underscore's), so "MM" does not collide
// and "I" does not float; they spread out as far as the row allows and shrink only when even the
// tightest spacing (-1.8 units, -4.9 for long answers) leaves them too wide for the row.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class Letter;

class AnswerGrid : public Behaviour {
  public:
    // Scene settings.
    View* answerLayout = nullptr;          // parent of the tiles, with a horizontal layout group
    const View* letterTemplate = nullptr;  // an inactive tile: a text label
    View* button = nullptr;                // the row choice of power-up 3
    int fontSize23 = 12;                   // answers of up to 23 characters
    int fontSizeSmall = 11;                // answers of 24 characters or more
    // Font sizes and spacing are in layout units; this many screen pixels make one unit.
    float layoutScale = 1;
    float tileRoom = 880;  // the row's width for its tiles, in pixels of the layout
    // The tile font in the base language, handed over from the font manager's regular face.
    std::string fontStyleOther;

    std::string answer;
    bool isRevealed = false;
    std::vector<Letter*> letterList;  // left to right, one per character of `answer`

    void SetAnswer(const std::string& answerValue);
    void ClearAnswerLayout();
    const std::string& GetAnswer() const { return answer; }
    // Marks the row found and opens every tile in a wave, 0.1 s apart.
    void RevealAnswer();
    // Found exactly when no tile is closed (also for a row without tiles).
    void CheckAnswerRevealed();
    void UnlockRandomLetter();
    int RemainingLetter() const;
    void EnableBtnClick();
    void DisableBtnClick();
    // The row chosen for power-up 3: takes its coins, reveals the row and ends the mode.
    void OnButtonClick();

  private:
    Sequence DisableHorizongtalLayout();
    // Sizes the tiles and the spacing for the answer's characters, from `fontSize` units down.
    void FitTiles(const std::vector<std::string>& characters, int fontSize, float tightSpacing);
};

}  // namespace topten
