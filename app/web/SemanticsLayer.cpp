// SemanticsLayer: the description sent as lines, the page's elements made from them.
#include "SemanticsLayer.h"

#include <emscripten.h>

#include <cmath>

#include "platform/Engine.h"
#include "screens/FocusRing.h"
#include "screens/GamePlayScreen.h"

namespace topten {

namespace {

// clang-format off
// One element per line "role<TAB>name<TAB>x<TAB>y<TAB>w<TAB>h" (CSS pixels); elements are kept
// by position, so the one with the focus keeps it while the names change.
EM_JS(void, MountSemanticLayer, (void* act, void* layer), {
    const root = document.createElement("div");
    root.id = "toptenSemantics";
    root.style.cssText = "position:fixed;left:0;top:0;width:100%;height:100%;pointer-events:none;" +
                         "overflow:hidden";
    const live = document.createElement("div");
    live.setAttribute("aria-live", "polite");
    live.setAttribute("role", "status");
    live.style.cssText = "position:absolute;left:-10000px;width:1px;height:1px;overflow:hidden";
    root.appendChild(live);
    const list = document.createElement("div");
    root.appendChild(list);
    document.body.appendChild(root);
    // Actions: 0 focus, 1 click, 2 Enter, 3 Space; the answer says whether the game took it.
    const call = (i, action) => getWasmTableEntry(act)(layer, i, action) !== 0;
    Module.toptenSemantics = { root, live, list, call };
});

// Child i of the list stands for line i, and so for nodes_[i] in Act. Surplus children go from the
// end, which leaves the earlier ones and their focus in place.
EM_JS(void, ShowSemanticLines, (const char* text), {
    const layer = Module.toptenSemantics;
    const lines = UTF8ToString(text).split("\n").filter((l) => l.length > 0);
    while (layer.list.children.length > lines.length) layer.list.lastChild.remove();
    lines.forEach((line, i) => {
        const [role, name, x, y, w, h] = line.split("\t");
        const tag = role === "heading" ? "H1" : "DIV";
        let el = layer.list.children[i];
        if (!el || el.tagName !== tag) {
            // A tag cannot be changed on an existing element, so a place that turns from button to
            // heading, or back, gets a new one.
            const made = document.createElement(tag);
            if (el) el.replaceWith(made); else layer.list.appendChild(made);
            el = made;
            el.style.cssText = "position:absolute;margin:0;color:transparent;font-size:1px;" +
                               "outline:none;pointer-events:none;overflow:hidden";
            if (tag === "DIV") {
                el.setAttribute("role", "button");
                el.tabIndex = 0;
                // The place is looked up at each event. An element no longer in the list gives -1,
                // which Act refuses.
                const at = () => Array.prototype.indexOf.call(layer.list.children, el);
                el.addEventListener("focus", () => layer.call(at(), 0));
                el.addEventListener("click", (e) => { e.preventDefault(); layer.call(at(), 1); });
                // Other keys map to 0 and must not be sent, since 0 is the focus action. A key the
                // game took stops here, so that it does not act a second time through the window's
                // listeners; a refused Enter or Space travels on as ordinary input.
                el.addEventListener("keydown", (e) => {
                    const key = e.key === "Enter" ? 2 : e.key === " " ? 3 : 0;
                    if (key && layer.call(at(), key)) {
                        e.preventDefault(); e.stopPropagation();
                    } else if (e.key === "Tab") {
                        e.stopPropagation();  // the browser moves the focus, the ring follows
                    }
                });
            }
        }
        if (tag === "DIV") el.setAttribute("aria-label", name); else el.textContent = name;
        el.style.left = x + "px"; el.style.top = y + "px";
        el.style.width = w + "px"; el.style.height = h + "px";
    });
});

// The page's focus follows the ring when the game's own keys moved it.
EM_JS(void, FocusElement, (int index), {
    const el = Module.toptenSemantics.list.children[index];
    if (el && document.activeElement !== el) el.focus({preventScroll: true});
});

EM_JS(void, SpeakPolitely, (const char* text), {
    Module.toptenSemantics.live.textContent = UTF8ToString(text);
});
// clang-format on

int ActOn(SemanticsLayer* layer, int index, int action) {
    // The page keeps the raw layer pointer given at mounting, so the layer must stay at its
    // address while elements can fire events.
    return layer->Act(index, static_cast<SemanticsLayer::Action>(action)) ? 1 : 0;
}

bool InLevel() {
    const GamePlayScreen* level = GamePlayScreen::instance;
    return level && level->view().activeInHierarchy();
}

// Whole pixels keep tiny movements from changing the lines: at a ratio of 2, an x of 101 becomes
// 50.5 and is sent as 51.
std::string Number(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

}  // namespace

SemanticsLayer::SemanticsLayer(Engine& engine) : engine_(engine) {
    MountSemanticLayer(reinterpret_cast<void*>(&ActOn), this);
}

// nodes_ is replaced on each call, even when the lines come out the same, because Act reads views
// from it by index. A name must hold no tab or line break, which would shift the fields or the
// numbering.
void SemanticsLayer::Sync(float pixelRatio) {
    nodes_ = DescribeScene(engine_.root());
    std::string lines;
    const float ratio = pixelRatio > 0 ? pixelRatio : 1;
    for (const SemanticNode& node : nodes_) {
        lines += node.role == SemanticNode::Role::Heading ? "heading\t" : "button\t";
        lines += node.name + "\t" + Number(node.rect.x / ratio) + "\t" +
                 Number(node.rect.y / ratio) + "\t" + Number(node.rect.width / ratio) + "\t" +
                 Number(node.rect.height / ratio) + "\n";
    }
    // The page is touched only when some name, role or rounded rect differs from what it last
    // received.
    if (lines != sent_) {
        sent_ = lines;
        ShowSemanticLines(sent_.c_str());
    }
    const FocusRing* ring = FocusRing::instance;
    const View* at = ring && ring->TakesEnter() ? ring->focused() : nullptr;
    // Only a move of the ring pulls the page's focus along, so a focus the browser placed
    // elsewhere is not dragged back every frame. While the ring does not take Enter, `at` is null
    // and the page's focus is left alone.
    if (at != ringAt_) {
        // Stored before FocusElement, because focus() runs the element's listener at once and that
        // comes back into Act.
        ringAt_ = at;
        for (std::size_t i = 0; i < nodes_.size() && at; ++i) {
            if (nodes_[i].view == at) {
                FocusElement(static_cast<int>(i));
            }
        }
    }
    // Comparing the count rather than the text lets a repeated message through; if several came
    // since the last call, just the latest is spoken.
    if (const Announcer* announcer = Announcer::instance;
        announcer && announcer->count() != announced_) {
        announced_ = announcer->count();
        SpeakPolitely(announcer->latest().c_str());
    }
}

bool SemanticsLayer::Act(int index, Action action) {
    FocusRing* ring = FocusRing::instance;
    if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size() || !ring) {
        return false;
    }
    // In a level, Space, and Enter when the ring does not take it, are left to the game as keys. A
    // click is never held back this way.
    const bool typing = action == Action::Space || (action == Action::Enter && !ring->TakesEnter());
    if (InLevel() && typing) {
        return false;
    }
    const SemanticNode& node = nodes_[static_cast<std::size_t>(index)];
    if (node.role != SemanticNode::Role::Button) {
        return false;
    }
    ring->Focus(node.view);
    // Recorded as already followed, so the next Sync does not treat this focus as a move by the
    // game's own keys.
    ringAt_ = node.view;
    // Click, Enter and Space all press what was focused just above, so the press lands on this
    // node and not on the ring's former place.
    if (action != Action::Focus) {
        ring->Press();
    }
    return true;
}

}  // namespace topten
