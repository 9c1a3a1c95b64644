// DesktopOptions: the command line of the desktop window: the start options (a 540 x 960 window
// unless --screen says otherwise; --fps caps the frame rate; the system locale's language unless
// --system-language names one) and two testing and automation aids, --quit-after SECONDS and
// --screenshot-on-exit FILE.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StartOptions.h"

namespace topten {

struct DesktopOptions {
    StartOptions start;
    std::optional<double> quitAfterSeconds;                 // real seconds after the window opened
    std::optional<std::filesystem::path> screenshotOnExit;  // a PNG of the last frame shown
};

// nullopt with the reason in *error, as ParseStartOptions.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& arguments,
                                                  std::string* error);

}  // namespace topten
