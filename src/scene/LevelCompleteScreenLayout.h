// LevelCompleteScreenLayout: the level complete overlay - the picture that pops in, the rating
// line with its like and dislike buttons, and the next-level button - bound to its screen.
#pragma once

namespace topten {

class LevelCompleteScreen;
class View;

LevelCompleteScreen& BuildLevelCompleteScreen(View& parent);

}  // namespace topten
