// DesktopOptions: the command line of the desktop window: the start options (--screen WxH sizes
// the window in points, else it opens where the player left it or as large as the display
// allows; --fps caps the frame rate; the system locale's language unless --system-language names
// one), --scale F (desktop pixels per point, the display's when absent) and two testing and
// automation aids, --quit-after SECONDS and --screenshot-on-exit FILE.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StartOptions.h"

namespace topten {

struct DesktopOptions {
    // Its screen size is 0 x 0 unless --screen gave one, its density 0 unless --density did.
    StartOptions start;
    std::optional<double> scale;
    std::optional<double> quitAfterSeconds;                 // real seconds after the window opened
    std::optional<std::filesystem::path> screenshotOnExit;  // a PNG of the last frame shown
};

// nullopt with the reason in *error, as ParseStartOptions.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& arguments,
                                                  std::string* error);

}  // namespace topten
