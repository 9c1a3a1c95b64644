// LevelSelectionScreenLayout: the headings, ten level rows and the pop-up of a passed level,
// bound to the level selection screen.
#pragma once

namespace topten {

class LevelSelectionScreen;
class View;

LevelSelectionScreen& BuildLevelSelectionScreen(View& parent);

}  // namespace topten
