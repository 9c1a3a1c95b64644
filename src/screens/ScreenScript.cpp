// ScreenScript: showing and hiding a screen's view.
#include "screens/ScreenScript.h"

#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "platform/View.h"

namespace topten {

// Switches a screen on or off through its own view, and offers helpers that accept a null view and
// queries that answer zero or false when their source is absent.
void ScreenScript::Show() {
    view().SetActive(true);
}

void ScreenScript::Hide() {
    view().SetActive(false);
}

void SetLabelText(View* view, const std::string& text) {
    if (!view) {
        return;
    }
    // The text part is optional, so it is created before its string is assigned.
    if (!view->text) {
        view->text.emplace();
    }
    view->text->text = text;
}

void SetShown(View* view, bool shown) {
    if (view) {
        view->SetActive(shown);
    }
}

int GameCountInData() {
    const auto& data = GameDataManager::questionsData;
    return data ? static_cast<int>(data->GamePacks.size()) : 0;
}

bool AllLevelsUnlocked() {
    return FirebaseManager::instance && FirebaseManager::instance->isAllLevelUnlocked;
}

}  // namespace topten
