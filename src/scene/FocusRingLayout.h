// FocusRingLayout: the keyboard's focus ring, over everything else: a dark frame with a light one
// inside it, so it shows on the dark screens and on the white cards alike.
#pragma once

#include "platform/View.h"

namespace topten {

class FocusRing;

FocusRing& BuildFocusRing(View& layer);

}  // namespace topten
