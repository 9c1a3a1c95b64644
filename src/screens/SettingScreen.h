// SettingScreen: the settings overlay: its title, the music and sound switches, the how-to-play
// control, the language drop-down and, in a desktop window, a quit row. The drop-down is set once,
// when the screen first starts, to the stored language.
#pragma once

#include "screens/ScreenScript.h"

namespace topten {

class SettingScreen : public ScreenScript {
  public:
    static inline SettingScreen* instance = nullptr;

    // Scene settings.
    View* languageBtn = nullptr;  // carries the Dropdown; entry i is language i
    View* settingsTitleText = nullptr;
    View* musicText = nullptr;
    View* soundText = nullptr;
    View* languagesText = nullptr;
    View* languagePopUpTitleText = nullptr;
    View* howToPlayText = nullptr;
    View* howToPlayTextPopUp = nullptr;
    View* howToPlayMsgText = nullptr;
    View* noText = nullptr;
    View* yesText = nullptr;
    View* okText = nullptr;
    View* quitText = nullptr;  // the desktop window's quit row, where there is one

    ~SettingScreen() override;

    void Start() override;

    // The drop-down's entry to the stored language, without its change notification.
    void SetUp();
    // Fills the labels from the current language's texts and asks for that language's
    // question data.
    void OnLanguageChangeEvent();
};

}  // namespace topten
