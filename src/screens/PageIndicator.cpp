// PageIndicator: which dots show and which one is lit.
#include "screens/PageIndicator.h"

#include "platform/View.h"
#include "screens/ScreenScript.h"

namespace topten {

void PageIndicator::SetActivePage(int index) {
    const int games = GameCountInData();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int dot = static_cast<int>(i);
        pages[i]->SetActive(dot == index);
        if (View* parent = pages[i]->parent()) {
            parent->SetActive(dot < games);
        }
    }
}

}  // namespace topten
