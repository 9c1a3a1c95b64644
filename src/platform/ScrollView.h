// ScrollView: a horizontal scroll view over pages. It sits on the viewport; `content` is a child
// that covers the viewport and holds the pages, the i-th shown page anchored across [i, i + 1] of
// the content's width, so the pages are always one viewport wide; a hidden page takes no room. The
// scroll bar's value runs from 0 (first page in view) to 1 (last page). A finger pressed inside the
// viewport drags the pages; once it has moved they follow it and the press no longer clicks the
// button it began on.
#pragma once

#include <cstddef>

#include "platform/Behaviour.h"

namespace topten {

class ScrollView : public Behaviour {
  public:
    // Scene settings.
    View* content = nullptr;
    View* scrollbar = nullptr;   // carries the ScrollBar
    float dragStartPixels = 12;  // travel before a press turns into a drag

    void Update() override;
    // Lays the pages out and moves the content to the scroll bar's value.
    void Apply();

  private:
    std::size_t ShownPages() const;

    bool dragging_ = false;
    bool dragged_ = false;
    float startX_ = 0;
    float startValue_ = 0;
};

}  // namespace topten
