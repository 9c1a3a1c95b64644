// SemanticsLayer: the scene told to the browser's screen readers. Over the canvas lies a layer of
// real DOM elements kept in step with the view tree: one focusable element with role "button"
// and its name for each pressable view, the level's question as a heading, and a polite live
// region speaking the announcer's news. The elements take no touches (the canvas keeps them);
// focusing one moves the game's focus ring onto its view, so there is one focus, and activating
// one (a reader's double tap, Enter or Space) presses the view as a tap would.
#pragma once

#include <string>
#include <vector>

#include "screens/Semantics.h"

namespace topten {

class Engine;

class SemanticsLayer {
  public:
    explicit SemanticsLayer(Engine& engine);
    SemanticsLayer(const SemanticsLayer&) = delete;
    SemanticsLayer& operator=(const SemanticsLayer&) = delete;

    // After a frame: the elements follow the scene; `pixelRatio` device pixels per CSS pixel.
    void Sync(float pixelRatio);
    // From the page: element `index` got the focus or was activated (a reader's click, Enter or
    // Space). False when a key is the game's own there (in a level Space types and, while the
    // player types, Enter submits) and should go on to the canvas.
    enum class Action { Focus, Click, Enter, Space };
    bool Act(int index, Action action);

  private:
    Engine& engine_;
    std::vector<SemanticNode> nodes_;
    std::string sent_;              // the description the page has
    const View* ringAt_ = nullptr;  // where the ring was when the page's focus last followed it
    int announced_ = 0;
};

}  // namespace topten
