// LanguageLocale: the locale whose case rules apply to a language of the game ("tr" for Turkey,
// so that i becomes İ).
#pragma once

#include <string>

namespace topten {

// The locale of the language with that index; an index outside the language list counts as 0.
std::string LanguageLocale(int languageIndex);

}  // namespace topten
