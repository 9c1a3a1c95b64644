// Looking up the fixed language names.
#include "lint/LanguageNames.h"

#include <algorithm>

namespace topten::content {

// Searches the fixed name list in order; the distance from its start to the match is the index, so
// "Danish" gives 1.
std::optional<std::size_t> LanguageIndex(std::string_view name) {
    const auto found = std::find(kLanguageNames.begin(), kLanguageNames.end(), name);
    if (found == kLanguageNames.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kLanguageNames.begin());
}

}  // namespace topten::content
