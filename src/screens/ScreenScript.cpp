// ScreenScript: showing and hiding a screen's view.
#include "screens/ScreenScript.h"

#include "platform/View.h"

namespace topten {

void ScreenScript::Show() {
    view().SetActive(true);
}

void ScreenScript::Hide() {
    view().SetActive(false);
}

}  // namespace topten
