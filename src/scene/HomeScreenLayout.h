// HomeScreenLayout: the home screen's views - the two-line title, the logo badge with its count,
// the play button and the collect-coins button - bound to the home screen.
#pragma once

namespace topten {

class HomeScreen;
class View;

// Builds the screen as a child of `parent`; it is the one screen active at load.
HomeScreen& BuildHomeScreen(View& parent);

}  // namespace topten
