// GameSelectionScreenLayout: the game pages in a scroll view, twenty pack buttons on each, the
// dots and the previous and next controls, bound to the game selection screen.
#pragma once

namespace topten {

class GameSelectionScreen;
class View;

GameSelectionScreen& BuildGameSelectionScreen(View& parent);

}  // namespace topten
