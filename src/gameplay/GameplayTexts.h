// GameplayTexts: the interface texts the gameplay controller shows itself, in the player's
// language once the language manager has filled its strings, in English before.
#pragma once

#include <string>

#include "localisation/LanguageManager.h"

namespace topten {

// The prompt of power-up 3 while it waits for a row.
inline std::string Power3Message() {
    const LanguageManager* language = LanguageManager::instance;
    return language && !language->power3Message.empty() ? language->power3Message
                                                        : "Select a row to reveal answer.";
}

}  // namespace topten
