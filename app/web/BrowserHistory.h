// BrowserHistory: the browser's back button (Android's back gesture) as the game's back. The page
// keeps a guard entry for the home screen and one history entry above it per back step from what
// is shown to home, so the browser's back walks the game's own path and never leaves the page.
//   FollowHistory(steps) - pushes entries, or goes back through them, until there are `steps`
//                          above the guard (the game's own back button thus goes back in the
//                          history too); once per frame
//   TakeHistoryBack()    - true once for each back the browser went that the game has not run
//                          yet
// The guard is pushed at the player's first touch, click or key: browsers skip entries a page
// pushed before anyone touched it.
#pragma once

namespace topten {

void FollowHistory(int steps);
bool TakeHistoryBack();

}  // namespace topten
