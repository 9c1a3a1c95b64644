// HomeScreen: the first screen after the splash: the two-line title, a logo number that counts
// up to 10, the play button into game selection and, once a day, the collect-coins button. The
// two buttons rise into place from below each time the screen is shown.
// The day check keeps the day of the month in "SavedData" and the whole date it was offered on
// in "SavedDate"; the button is offered only on a date later than that one, so the same day
// number in a later month offers it again and a clock set back offers nothing.
#pragma once

#include <string>

#include "screens/ScreenScript.h"

namespace topten {

class HomeScreen : public ScreenScript {
  public:
    static inline HomeScreen* instance = nullptr;

    // Scene settings.
    View* logoText = nullptr;
    View* playBtn = nullptr;  // its first child carries the label
    View* collectCoinsBtn = nullptr;
    View* title1Text = nullptr;
    View* title2Text = nullptr;
    View* collectCoinText = nullptr;

    ~HomeScreen() override;

    void Start() override;

    void SetUp();
    void CheckForReward();
    int GetDay() const;
    void SetToday();
    void playBtnClick();
    void OnLanguageChangeEvent();

  private:
    void RiseIntoPlace(View& button);
    Sequence LogoCount();
};

}  // namespace topten
