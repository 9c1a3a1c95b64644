// DesktopOptions: the start options with the window's defaults and its own two options.
#include "DesktopOptions.h"

#include "NumberText.h"
#include "SystemLocale.h"

namespace topten {

namespace {

// Gathers the window's defaults and the system language into a StartOptions and has
// ParseStartOptions read the command line over them, with two extra handlers that write straight
// into the result being built.
constexpr int kWindowWidth = 540, kWindowHeight = 960;

}  // namespace

std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& arguments,
                                                  std::string* error) {
    DesktopOptions desktop;
    StartOptions defaults;
    defaults.screenWidth = kWindowWidth;
    defaults.screenHeight = kWindowHeight;
    defaults.systemLanguage = SystemLanguageName();  // --system-language overrides it
    const ExtraOptions extra{
        {"--quit-after",
         [&desktop](const std::string& value) {
             // The optional is tested before its value is read, so an empty result and a negative
             // number are both refused, while 0 is accepted.
             desktop.quitAfterSeconds = ParseNumber(value);
             return desktop.quitAfterSeconds && *desktop.quitAfterSeconds >= 0;
         }},
        {"--screenshot-on-exit",
         [&desktop](const std::string& value) {
             desktop.screenshotOnExit = value;
             return !value.empty();
         }},
    };
    std::optional<StartOptions> start = ParseStartOptions(arguments, error, defaults, extra);
    if (!start) {
        return std::nullopt;
    }
    desktop.start = std::move(*start);
    return desktop;
}

}  // namespace topten
