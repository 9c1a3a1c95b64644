// GameKeyboards: every language's keyboard, each letter lower-cased in the language's locale.
#include "lint/GameKeyboards.h"

#include <string>

#include "data/Languages.h"
#include "gameplay/KeyboardLayouts.h"

namespace topten::content {

// Builds one letter set per game language. The language's index picks its layout, whose letter key
// labels are joined into one string and lowered under the language's locale. Entries are keyed by
// language name, which LintContent looks up by file stem.
KeyboardLetters GameKeyboards() {
    KeyboardLetters keyboards;
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
        const KeyboardLayout& layout =
            kKeyboardLayouts[KeyboardForLanguage(static_cast<int>(language))];
        std::string letters;
        ForEachLetterKey(layout, [&letters](std::string_view label) { letters += label; });
        keyboards.emplace(std::string(kLanguages[language].name),
                          MakeLetterSet(letters, std::string(kLanguages[language].locale)));
    }
    return keyboards;
}

}  // namespace topten::content
