// The transport the browser build starts the game with: the browser's fetch.
#pragma once

#include "FetchRest.h"

namespace topten {

using FrontEndRest = FetchRest;

}  // namespace topten
