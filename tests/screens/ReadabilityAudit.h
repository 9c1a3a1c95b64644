// ReadabilityAudit: reads what a player sees off the view tree, in draw order, and lists what
// is hard to read or hard to hit:
//   - a text below 4.5:1 against what is behind it (3:1 when large: 24 dp, or bold 18.7 dp),
//   - a state's sign (padlock, tick, play) or a control's symbol below 3:1 against what is behind
//     it, or a control's face below 3:1 against all of its surroundings,
//   - a text under 12 dp, or a sentence under 14 dp,
//   - a control whose hit area is under 48 x 48 dp (keyboard keys: 44 dp tall and a twelfth of
//     the keyboard's width, as twelve keys in a row allow), or
//     whose centre another control's hit area takes.
// Colours are composited as the renderer does (alpha over what was drawn before, then any
// translucent layer drawn after); what an opaque or modal layer covers is not shown and is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/View.h"

namespace topten::test {

struct Finding {
    std::string path;
    std::string problem;  // "contrast 2.1 < 4.5 for \"Play\"", "hit 33x35 dp", ...
};

// `density`: screen pixels per dp.
std::vector<Finding> AuditReadability(View& root, float density);
// The controls' part of it only: hit areas and centres.
std::vector<Finding> AuditTargets(View& root, float density);

// Whether each shown label has the room its text may grow into at the larger text size, as the
// renderer fits it (between its smallest and its largest size, inside its rect):
//   - the rect lies on the face it is written on, and keeps a margin from the left and right
//     edges of a control's, tile's or badge's face,
//   - no neighbour on the same face (another label, a symbol, a flag, a control, a tile) lies in
//     the rect,
//   - its longest word (a single-line label: all of it) fits the rect's width at its smallest
//     size, as the engine measures text.
std::vector<Finding> AuditTextRoom(View& root, float density);

}  // namespace topten::test
