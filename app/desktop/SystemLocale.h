// SystemLocale: the device's language as the game names it (an English name: "German",
// "Danish", ...), read from the user's preferred locales through SDL.
#pragma once

#include <string>
#include <string_view>

namespace topten {

// The English name of an ISO 639-1 language code ("de" -> "German"); "Unknown" for a code the
// game has no language for.
std::string LanguageNameOfCode(std::string_view code);

// The first preferred locale's language; "English" when the system reports none.
std::string SystemLanguageName();

}  // namespace topten
