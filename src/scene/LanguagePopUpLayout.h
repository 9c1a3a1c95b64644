// LanguagePopUpLayout: the language pop-up - a modal card with the title, a close control and
// twelve rows of tick, flag and name, each row picking its language - bound to the language
// manager, whose rows the backend client can hide.
#pragma once

#include <array>

#include "data/Languages.h"

namespace topten {

// Each language named in its own language, by language index.
inline constexpr std::array<const char*, kLanguageCount> kLanguageNativeNames{
    "English", "Dansk",  "Français", "Deutsch",   "Русский",  "Español",
    "Svenska", "Türkçe", "Polski",   "Português", "Italiano", "Nederlands"};

class FirebaseManager;
class LanguageManager;
class View;

// The rows are "option[i]" (i the language index) with "ticks[i]", "flags[i]" and
// "languageNameTxt[i]"; the close control is "closeLanguagePopUpBtn".
View& BuildLanguagePopUp(View& popUpLayer, LanguageManager& languages, FirebaseManager& backend);

}  // namespace topten
