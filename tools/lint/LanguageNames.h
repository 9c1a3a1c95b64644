// The game's twelve languages in their fixed order: the index is the language index everywhere
// (language list, player progress, keyboards), the name is part of database paths and file names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace topten::content {

inline constexpr std::array<std::string_view, 12> kLanguageNames = {
    "English", "Danish", "French", "German",     "Russian", "Spanish",
    "Swedish", "Turkey", "Polish", "Portuguese", "Italian", "Dutch",
};

// The ICU locale of each language, in the same order: case rules differ (Turkish "I" and "i").
inline constexpr std::array<std::string_view, 12> kLanguageLocales = {
    "en", "da", "fr", "de", "ru", "es", "sv", "tr", "pl", "pt", "it", "nl",
};

// The index of a language name (exact spelling and case), or nullopt for anything else.
std::optional<std::size_t> LanguageIndex(std::string_view name);

}  // namespace topten::content
