// GamePlayScreenLayout: the gameplay screen's views (question, ten answer rows, input line,
// submit button, how-to-play pop-up, the tile and particle templates), handed to the gameplay
// controller and bound to its operations.
#pragma once

namespace topten {

class GamePlayManager;
class GamePlayScreen;
class View;

// Builds the screen as a child of `parent`, hidden until the screen manager shows it.
GamePlayScreen& BuildGamePlayScreen(View& parent, GamePlayManager& manager);
// The how-to-play pop-up, on a layer above the top bar and every screen, so it blocks the whole
// screen and can also open from the settings.
void BuildHowToPlayPopUp(View& popUpLayer, GamePlayManager& manager);

}  // namespace topten
