// RunDesktop: `topten` without --headless: the game in a window until it is closed (or
// --quit-after runs out).
#pragma once

#include <string>
#include <vector>

namespace topten {

// The process's exit status: 0 when the window closed, 1 when SDL could not open it, 2 for bad
// options or settings.
int RunDesktop(const std::vector<std::string>& arguments);

}  // namespace topten
