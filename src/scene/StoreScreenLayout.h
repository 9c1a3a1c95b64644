// StoreScreenLayout: the store overlay (title, the rewarded offer with its captions and the
// offer button), handed to the store screen and bound to its operations.
#pragma once

namespace topten {

class StoreScreen;
class View;

// Builds the overlay as a child of `parent`; the screen manager shows and hides it.
StoreScreen& BuildStoreScreen(View& parent, int timeIntervalForRewardAd);

}  // namespace topten
