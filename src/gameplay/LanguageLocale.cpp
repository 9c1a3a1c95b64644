// LanguageLocale: one locale per entry of the language list, in the same order.
#include "gameplay/LanguageLocale.h"

#include <array>

namespace topten {

const std::string& LanguageLocale(int languageIndex) {
    static const std::array<std::string, 12> kLocales{"en", "da", "fr", "de", "ru", "es",
                                                      "sv", "tr", "pl", "pt", "it", "nl"};
    const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(kLocales.size());
    return kLocales[known ? languageIndex : 0];
}

}  // namespace topten
