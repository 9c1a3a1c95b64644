// TypeCommand: the plan of taps first, then the taps.
#include "TypeCommand.h"

#include <vector>

#include "HeadlessGame.h"
#include "InputCommands.h"
#include "ViewJson.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/KeyboardPages.h"
#include "gameplay/LanguageLocale.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/View.h"
#include "screens/GamePlayScreen.h"

namespace topten {

namespace {

// Types text by tapping the keys of the on-screen keyboard, in two passes. The first finds a key
// for each character and stores its path, page and label; the second turns to each key's page and
// taps it through RunPointerCommand. A character without a key is thus refused before anything is
// tapped.
struct PlannedTap {
    std::string path;
    std::size_t page;
    std::string label;
};

Answer Tap(HeadlessGame& game, const std::string& path) {
    return RunPointerCommand(game, PointerAction::Tap, path);
}

}  // namespace

Answer RunTypeCommand(HeadlessGame& game, const std::string& text) {
    if (text.empty()) {
        return Fail("type needs TEXT");
    }
    // Through the tree: the screen registers itself only a frame after it was first shown.
    const View* screenView = FindPath(game.engine().root(), "GamePlayScreen");
    // Each link from screen to keyboard may be null, and a null is passed along to the single test
    // below.
    const GamePlayScreen* screen =
        screenView ? screenView->GetBehaviour<GamePlayScreen>() : nullptr;
    View* shown = screen ? screen->ShownKeyboard() : nullptr;
    KeyboardPages* keyboard = shown ? shown->GetBehaviour<KeyboardPages>() : nullptr;
    if (!keyboard) {
        return Fail("no on-screen keyboard is shown");
    }
    std::vector<PlannedTap> taps;
    for (const std::string& character : SplitCharacters(text)) {
        // The current language's locale takes part in the match, so the same character can be
        // judged differently per language.
        const auto key =
            keyboard->KeyTyping(character, LanguageLocale(GamePlayManager::CurrentLanguageIndex()));
        if (!key) {
            return Fail("no key of the shown keyboard types \"" + character + "\"");
        }
        taps.push_back({PathOf(*key->key), key->page, key->key->text->text});
    }
    // Whatever covers the keyboard covers all of it, so the first key tells.
    std::string why;
    const View* first = keyboard->pages[keyboard->shownPage()];
    if (first->ChildCount() > 0 && !CanTap(game, PathOf(first->ChildAt(0)), &why)) {
        return Fail("the keyboard cannot be tapped: " + why);
    }
    std::string typed;
    for (const PlannedTap& tap : taps) {
        // Turns pages until the key's own page is up, since a tap on a view that is not shown is
        // refused. Each tap runs a frame, so shownPage() is read afresh.
        while (keyboard->shownPage() != tap.page) {
            if (Answer turned = Tap(game, PathOf(*keyboard->pageKey)); !turned.value("ok", false)) {
                return turned;
            }
        }
        if (Answer tapped = Tap(game, tap.path); !tapped.value("ok", false)) {
            return tapped;
        }
        // Collects the labels on the keys, which can differ from the characters asked for.
        typed += tap.label;
    }
    Answer answer = Ok();
    answer["typed"] = typed;
    return answer;
}

}  // namespace topten
