// A full-size language document for the server benchmarks: 6 games x 20 packs x 10 levels x 10
// answers, the size of the biggest shipped language grown to every level a language can hold.
#pragma once

#include <nlohmann/json.hpp>

namespace topten::bench {

nlohmann::json FullSizeLanguage();
nlohmann::json LanguageList();

}  // namespace topten::bench
