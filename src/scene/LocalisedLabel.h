// LocalisedLabel: a label that shows one of the language manager's texts, set when its view
// first starts.
#pragma once

#include <string>

#include "localisation/LanguageManager.h"
#include "platform/Behaviour.h"

namespace topten {

class LocalisedLabel : public Behaviour {
  public:
    std::string LanguageManager::*field = &LanguageManager::gameNameText;

    void Start() override;
};

}  // namespace topten
