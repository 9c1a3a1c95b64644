// SystemLocale: SDL_GetPreferredLocales, first entry.
#include "SystemLocale.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace topten {

namespace {

// Takes the first of the user's preferred locales from SDL and looks its language code up in a
// fixed table. No locale gives English, while a code outside the table gives Unknown.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLanguageCodes{{
    {"en", "English"},
    {"da", "Danish"},
    {"fr", "French"},
    {"de", "German"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"tr", "Turkish"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"it", "Italian"},
    {"nl", "Dutch"},
}};

}  // namespace

std::string LanguageNameOfCode(std::string_view code) {
    for (const auto& [known, name] : kLanguageCodes) {
        // The match is exact, so "DE" or "de-AT" would not find German.
        if (known == code) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string SystemLanguageName() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return "English";
    }
    // The name is copied into its own string before the list, which owns the language text, is
    // freed.
    std::string name = locales[0].language ? LanguageNameOfCode(locales[0].language) : "English";
    SDL_free(locales);
    return name;
}

}  // namespace topten
