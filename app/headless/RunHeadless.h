// RunHeadless: `topten --headless`: starts the game from the options and answers the commands
// on standard input, one JSON line each on standard output, until `quit` or the end of input.
#pragma once

#include <string>
#include <vector>

namespace topten {

// The process's exit status: 0 after `quit` or the end of input, 2 for bad options or settings.
int RunHeadless(const std::vector<std::string>& arguments);

}  // namespace topten
