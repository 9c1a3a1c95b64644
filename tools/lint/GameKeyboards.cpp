// GameKeyboards: every language's keyboard, each letter lower-cased in the language's locale.
#include "lint/GameKeyboards.h"

#include <string>

#include "gameplay/KeyboardLayouts.h"
#include "lint/LanguageNames.h"

namespace topten::content {

KeyboardLetters GameKeyboards() {
    KeyboardLetters keyboards;
    for (std::size_t language = 0; language < kLanguageNames.size(); ++language) {
        const KeyboardLayout& layout =
            kKeyboardLayouts[KeyboardForLanguage(static_cast<int>(language))];
        std::string letters;
        ForEachLetterKey(layout, [&letters](std::string_view label) { letters += label; });
        keyboards.emplace(std::string(kLanguageNames[language]),
                          MakeLetterSet(letters, std::string(kLanguageLocales[language])));
    }
    return keyboards;
}

}  // namespace topten::content
