// Languages: the game's twelve languages in their fixed order. The position is the language index
// everywhere (language list, player progress, keyboards, preferences); the name is part of
// database paths and file names, so "Turkey" stays as it is; the locale gives the case rules.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace topten {

struct LanguageEntry {
    std::string_view name;
    std::string_view locale;
};

inline constexpr std::array<LanguageEntry, 12> kLanguages{{
    {"English", "en"},
    {"Danish", "da"},
    {"French", "fr"},
    {"German", "de"},
    {"Russian", "ru"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Turkey", "tr"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Italian", "it"},
    {"Dutch", "nl"},
}};

inline constexpr int kLanguageCount = static_cast<int>(kLanguages.size());

constexpr bool IsLanguageIndex(int index) {
    return index >= 0 && index < kLanguageCount;
}

// The index itself when it names a language; anything else counts as 0, the base language.
constexpr std::size_t KnownLanguageIndex(int index) {
    return IsLanguageIndex(index) ? static_cast<std::size_t>(index) : 0;
}

// The index of a language name (exact spelling and case), or nullopt for anything else.
constexpr std::optional<std::size_t> LanguageIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace topten
