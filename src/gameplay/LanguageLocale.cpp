// LanguageLocale: the locale column of the language table.
#include "gameplay/LanguageLocale.h"

#include "data/Languages.h"

namespace topten {

std::string LanguageLocale(int languageIndex) {
    return std::string(kLanguages[KnownLanguageIndex(languageIndex)].locale);
}

}  // namespace topten
