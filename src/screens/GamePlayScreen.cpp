// GamePlayScreen: set-up on showing, and the physical keyboard.
#include "screens/GamePlayScreen.h"

#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/LanguageLocale.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace topten {

namespace {

// Prepares the gameplay screen when it is shown and turns physical key presses into the game's own
// key and submit calls. Setting up picks the on-screen keyboard from the chosen language, then has
// the gameplay manager load the question and handle the how-to-play pop-up. On each update, typed
// text is forwarded unless something covers the keyboard. The gameplay manager is reached through
// its static instance, which may be null.
bool IsControlCharacter(const std::string& character) {
    return character.size() == 1 &&
           (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F);
}

}  // namespace

// Clears the shared pointer only if it still refers to this screen, so a later screen that has
// taken it over keeps it.
GamePlayScreen::~GamePlayScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GamePlayScreen::Start() {
    instance = this;
}

void GamePlayScreen::SetKeyboard() {
    ActiveKeyboardIndex(KeyboardForLanguage(GameDataManager::GetCurrentLangageIndex()));
}

void GamePlayScreen::ActiveKeyboardIndex(int indexNo) {
    // Empty slots are skipped, and an index such as -1 matches no slot.
    for (std::size_t i = 0; i < keyboardList.size(); ++i) {
        if (keyboardList[i]) {
            keyboardList[i]->SetActive(static_cast<int>(i) == indexNo);
        }
    }
}

// Tests the whole chain of parents, so the result is null while the screen itself is hidden, even
// if a keyboard is switched on.
View* GamePlayScreen::ShownKeyboard() const {
    for (View* keyboard : keyboardList) {
        if (keyboard && keyboard->activeInHierarchy()) {
            return keyboard;
        }
    }
    return nullptr;
}

// The language manager refreshes the keyboard on every language change, but only once the
// screen has started; a showing brings it in line with the chosen language at once.
void GamePlayScreen::SetUp() {
    SetKeyboard();
    if (GamePlayManager* manager = GamePlayManager::instance) {
        manager->SetUpQuestionData();
        manager->ShowHowToPlayHelpPopUp(false);
    }
}

void GamePlayScreen::OnDisable() {
    // The pop-up may already be destroyed when the screen is disabled, hence the check before
    // touching it.
    if (GamePlayManager* manager = GamePlayManager::instance;
        manager && manager->HowToPlayHelpPopUp && !manager->HowToPlayHelpPopUp->destroyed()) {
        manager->HowToPlayHelpPopUp->SetActive(false);
    }
}

// Dereferences the gameplay manager unchecked; Update tests it for null first, and any new caller
// must do the same.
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
    const std::string& locale = LanguageLocale(GamePlayManager::CurrentLanguageIndex());
    for (const std::string& character : SplitCharacters(input.TypedText())) {
        // Control characters such as 0x08 or 0x0D in the typed text are dropped, since Backspace
        // and Enter are handled as keys below.
        if (!IsControlCharacter(character)) {
            manager->PressKey(ToUpper(character, locale));
        }
    }
    if (input.GetKeyDown(Key::Backspace)) {
        manager->PressKey("delete");
    }
    // Submission comes last, so a letter typed in the same frame is already entered.
    if (input.GetKeyDown(Key::Enter)) {
        manager->SubmitAnswer();
    }
}

}  // namespace topten
