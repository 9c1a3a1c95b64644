// LogoBadge: the game's emblem - a gold ring round an orange face with a number in the display
// face and three stars along its foot - as the home screen shows it and the window's icon draws
// it, at any diameter.
#pragma once

#include <string>

#include "platform/View.h"

namespace topten {

// The badge centred on `parent`'s point `anchor` (in anchor fractions), `at` off it; returns
// the view of its number, whose text the caller sets.
View& AddLogoBadge(View& parent, std::string name, Vec2 anchor, Vec2 at, float diameter);

// The window and page icon: the badge reading "10" on the game's night blue, `size` square.
void BuildAppIcon(View& root, float size);

}  // namespace topten
