// StoreScreenLayout: the store overlay below the top bar: a card with the title and the rewarded
// offer (its captions and the offer button that counts down), handed to the store screen and
// bound to its operations.
#pragma once

namespace topten {

class StoreScreen;
class View;

// Builds the overlay as a child of `parent`, hidden; the screen manager shows and hides it.
StoreScreen& BuildStoreScreen(View& parent, float topBarHeight, int timeIntervalForRewardAd);

}  // namespace topten
