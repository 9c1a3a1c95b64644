// The language availability list: entry i describes the language with index i.
#pragma once

#include <string>
#include <vector>

namespace topten {

struct LanguageDataClass {
    std::string LanguageName;
    bool isActive = false;  // false hides that language's button

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("LanguageName", self.LanguageName);
        visit("isActive", self.isActive);
    }
    bool operator==(const LanguageDataClass&) const = default;
};

struct LanguagesActive {
    std::vector<LanguageDataClass> LanguageDetails;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("LanguageDetails", self.LanguageDetails);
    }
    bool operator==(const LanguagesActive&) const = default;
};

}  // namespace topten
