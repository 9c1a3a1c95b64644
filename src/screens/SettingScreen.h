// SettingScreen: the settings overlay: its title, the music and sound switches, the how-to-play
// control and the language drop-down. The drop-down is set once, when the screen first starts,
// to the stored language.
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

    ~SettingScreen() override;

    void Start() override;

    // The drop-down's entry to the stored language, without its change notification.
    void SetUp();
    // Fills the labels from the current language's texts.
    void OnLanguageChangeEvent();
};

}  // namespace topten
