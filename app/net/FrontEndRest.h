// The transport the front-ends start the game with: libcurl's (the browser build has its own).
#pragma once

#include "CurlRest.h"

namespace topten {

using FrontEndRest = CurlRest;

}  // namespace topten
