// SettingScreen: the drop-down's first entry and the labels.
#include "screens/SettingScreen.h"

#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "localisation/AddedTexts.h"
#include "localisation/LanguageManager.h"
#include "platform/View.h"

namespace topten {

// Connects the settings overlay with the stored language. Start claims the shared instance and
// sets the drop-down, while OnLanguageChangeEvent refills the labels and requests question data;
// Start does not call it. The destructor clears the instance only if it still points here.
SettingScreen::~SettingScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SettingScreen::Start() {
    ClaimInstance(instance, this);
    SetUp();
}

void SettingScreen::SetUp() {
    if (languageBtn && languageBtn->dropdown) {
        languageBtn->dropdown->value = GameDataManager::GetCurrentLangageIndex();
    }
}

void SettingScreen::OnLanguageChangeEvent() {
    const LanguageManager* strings = LanguageManager::instance;
    // Without the texts nothing below happens, so the question data is not requested either.
    if (!strings) {
        return;
    }
    SetLabelText(settingsTitleText, strings->settingsText);
    SetLabelText(musicText, strings->musicText);
    SetLabelText(soundText, strings->soundText);
    SetLabelText(languagesText, strings->languagesText);
    SetLabelText(languagePopUpTitleText, strings->languagesText);
    SetLabelText(howToPlayText, strings->howToPlay);
    SetLabelText(howToPlayTextPopUp, strings->howToPlay);
    SetLabelText(howToPlayMsgText, strings->howToPlayMsg);
    SetLabelText(noText, strings->no);
    SetLabelText(yesText, strings->yes);
    SetLabelText(okText, strings->ok);
    // This label comes from the added texts by language index, not from LanguageManager. Where
    // there is no quit row, the null view is simply passed over.
    SetLabelText(quitText,
                 AddedTextFor(AddedText::Quit, GameDataManager::GetCurrentLangageIndex()));
    // How the question data follows a change of language.
    if (FirebaseManager::instance) {
        FirebaseManager::instance->GetQuestionData();
    }
}

}  // namespace topten
