// StoreScreenLayout: the store overlay. For now a titled card that the shop button and back open
// and close; the offers come with the store itself.
#pragma once

namespace topten {

class ScreenScript;
class View;

ScreenScript& BuildStoreScreen(View& parent, float topBarHeight);

}  // namespace topten
