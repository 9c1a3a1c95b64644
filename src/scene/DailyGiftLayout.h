// DailyGiftLayout: the daily reward's three pop-ups (loading, the offer of 2 more coins, the
// final notice) over the whole canvas, handed to the daily reward manager and bound to it.
#pragma once

namespace topten {

class DailyGiftManager;
class View;

// Builds the pop-ups as children of `canvas`, hidden.
void BuildDailyGiftPopUps(View& canvas, DailyGiftManager& manager);

}  // namespace topten
