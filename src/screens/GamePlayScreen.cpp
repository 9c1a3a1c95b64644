// GamePlayScreen: set-up on showing, and the physical keyboard.
#include "screens/GamePlayScreen.h"

#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/KeyboardPages.h"
#include "gameplay/LanguageLocale.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "screens/FocusRing.h"

namespace topten {

// Keeps the on-screen keyboard in step with the chosen language and passes physical key presses to
// the gameplay manager through it. SetUp() and a language change both activate one keyboard of the
// list and hide the others; Update() then finds the shown one and asks its pages which key types
// each character. The shared instance is claimed in Start() and cleared on destruction only by the
// object that holds it.
GamePlayScreen::~GamePlayScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GamePlayScreen::Start() {
    ClaimInstance(instance, this);
}

void GamePlayScreen::SetKeyboard() {
    ActiveKeyboardIndex(KeyboardForLanguage(GameDataManager::GetCurrentLangageIndex()));
}

void GamePlayScreen::ActiveKeyboardIndex(int indexNo) {
    for (std::size_t i = 0; i < keyboardList.size(); ++i) {
        if (keyboardList[i]) {
            keyboardList[i]->SetActive(static_cast<int>(i) == indexNo);
        }
    }
}

View* GamePlayScreen::ShownKeyboard() const {
    for (View* keyboard : keyboardList) {
        if (keyboard && keyboard->activeInHierarchy()) {
            return keyboard;
        }
    }
    return nullptr;
}

// The language manager refreshes the keyboard on every language change; a showing brings it in
// line with the chosen language as well.
void GamePlayScreen::SetUp() {
    SetKeyboard();
    if (GamePlayManager* manager = GamePlayManager::instance) {
        manager->SetUpQuestionData();
        manager->ShowHowToPlayHelpPopUp(false);
    }
}

void GamePlayScreen::OnLanguageChangeEvent() {
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(gameTitleText, strings->gameNameText);
    }
    SetKeyboard();
}

void GamePlayScreen::OnDisable() {
    // The pop-up is not part of this screen's view, so it may already be destroyed when the screen
    // is disabled.
    if (GamePlayManager* manager = GamePlayManager::instance;
        manager && manager->HowToPlayHelpPopUp && !manager->HowToPlayHelpPopUp->destroyed()) {
        manager->HowToPlayHelpPopUp->SetActive(false);
    }
}

// Dereferences the gameplay manager unchecked, so callers must test it first, as Update() does.
bool GamePlayScreen::KeyboardCovered() const {
    const GamePlayManager& manager = *GamePlayManager::instance;
    if (manager.HowToPlayHelpPopUp && manager.HowToPlayHelpPopUp->activeInHierarchy()) {
        return true;
    }
    if (manager.isPower3Active) {
        return true;
    }
    const ScreenManager* screens = ScreenManager::instance;
    return screens &&
           (screens->IsLevelCompleteOn() || screens->IsStoreOn() || screens->IsSettingOn());
}

void GamePlayScreen::Update() {
    GamePlayManager* manager = GamePlayManager::instance;
    if (!manager || KeyboardCovered()) {
        return;
    }
    const Input& input = engine().input();
    // Typed text goes through the shown keyboard's keys, so a physical keyboard enters only what
    // the on-screen one carries, as the player's own letters would.
    const View* shown = ShownKeyboard();
    // With no keyboard shown, typed characters are dropped, but Backspace and Enter below still
    // work.
    const KeyboardPages* keyboard = shown ? shown->GetBehaviour<KeyboardPages>() : nullptr;
    const std::string& locale = LanguageLocale(GamePlayManager::CurrentLanguageIndex());
    for (const std::string& character : SplitCharacters(input.TypedText())) {
        if (const auto key = keyboard ? keyboard->KeyTyping(character, locale) : std::nullopt) {
            // Sends the text of the matched key, not the character typed, so the manager gets what
            // a tap on that key shows.
            manager->PressKey(key->key->text->text);
        }
    }
    if (input.GetKeyDown(Key::Backspace)) {
        manager->PressKey("delete");
    }
    // While the focus ring takes Enter, the answer is not submitted; otherwise one press would
    // both tap the focused view and submit.
    if (input.GetKeyDown(Key::Enter) &&
        !(FocusRing::instance && FocusRing::instance->TakesEnter())) {
        manager->SubmitAnswer();
    }
}

}  // namespace topten
