// LocalisedLabel: the text at start.
#include "scene/LocalisedLabel.h"

#include "platform/View.h"

namespace topten {

void LocalisedLabel::Start() {
    if (const LanguageManager* strings = LanguageManager::instance; strings && view().text) {
        view().text->text = strings->*field;
    }
}

}  // namespace topten
