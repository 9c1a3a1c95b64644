// DesktopOptions: the start options with the window's defaults and its own two options.
#include "DesktopOptions.h"

#include "NumberText.h"
#include "SystemLocale.h"

namespace topten {

namespace {

// Inclusive limits for --scale, in desktop pixels per point.
constexpr double kSmallestScale = 0.5, kLargestScale = 8;

}  // namespace

// The result is built in two parts: the handlers below write the window's own options straight
// into desktop, and the shared start options join it only once the whole command line has parsed.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& arguments,
                                                  std::string* error) {
    DesktopOptions desktop;
    StartOptions defaults;
    defaults.screenWidth = defaults.screenHeight = 0;  // the window finds its size
    defaults.density = 0;                              // and its density
    defaults.systemLanguage = SystemLanguageName();    // --system-language overrides it
    const ExtraOptions extra{
        {"--quit-after",
         [&desktop](const std::string& value) {
             desktop.quitAfterSeconds = ParseNumber(value);
             // An empty result is tested before it is dereferenced. Zero passes, a negative number
             // returns false.
             return desktop.quitAfterSeconds && *desktop.quitAfterSeconds >= 0;
         }},
        {"--scale",
         [&desktop](const std::string& value) {
             desktop.scale = ParseNumber(value);
             // 0.5 and 8 themselves pass; 0.4, 9 or an empty result return false.
             return desktop.scale && *desktop.scale >= kSmallestScale &&
                    *desktop.scale <= kLargestScale;
         }},
        {"--screenshot-on-exit",
         [&desktop](const std::string& value) {
             desktop.screenshotOnExit = value;
             return !value.empty();
         }},
    };
    // The handlers hold desktop by reference, so it must still be alive during this call.
    std::optional<StartOptions> start = ParseStartOptions(arguments, error, defaults, extra);
    if (!start) {
        return std::nullopt;
    }
    desktop.start = std::move(*start);
    return desktop;
}

}  // namespace topten
