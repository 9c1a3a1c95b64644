// DisplayScale: the desktop's own setting first, then SDL's answer, then the screen's size.
#include "DisplayScale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#ifdef TOPTEN_HAS_X11
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#endif

namespace topten {

namespace {

constexpr double kPointsPerInch = 96;
constexpr double kSmallestScale = 1, kLargestScale = 4;

#ifdef TOPTEN_HAS_X11
// Reads the font resolution from the resource text the X server holds. No text, no such entry, or
// a value that is not a positive number all give nullopt.
std::optional<double> XftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) {
        return std::nullopt;
    }
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (database && XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        // The value points into the database, so it is converted before the database is destroyed.
        dpi = std::atof(value.addr);
    }
    if (database) {
        XrmDestroyDatabase(database);
    }
    // An empty optional compares as not greater than 0, so this one test covers both a missing
    // entry and text that atof reads as 0.
    return dpi > 0 ? dpi : std::nullopt;
}

// The X server, while SDL draws through one.
class XConnection {
  public:
    // Opens a connection of its own, apart from SDL's. Under another driver, or when opening
    // fails, display_ stays null and callers must check it.
    XConnection() {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "x11") == 0) {
            display_ = XOpenDisplay(nullptr);
        }
    }
    ~XConnection() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* display() const { return display_; }

  private:
    Display* display_ = nullptr;
};

std::optional<double> X11DesktopDpi() {
    const XConnection x;
    return x.display() ? XftDpi(x.display()) : std::nullopt;
}

std::optional<double> X11ScreenDpi() {
    const XConnection x;
    if (!x.display()) {
        return std::nullopt;
    }
    const int screen = DefaultScreen(x.display());
    const int millimetres = DisplayWidthMM(x.display(), screen);
    // A server may report no physical width; this also keeps the division below from dividing by
    // zero.
    if (millimetres <= 0) {
        return std::nullopt;
    }
    // 25.4 mm make an inch: 1920 pixels across 508 mm are 20 inches, so 96 dpi.
    return 25.4 * DisplayWidth(x.display(), screen) / millimetres;
}
#endif

}  // namespace

// Each source is asked only if those before it gave nothing, so a desktop setting is never
// overruled by a measured density.
double DisplayScale(int displayIndex) {
    std::optional<double> dpi;
#ifdef TOPTEN_HAS_X11
    dpi = X11DesktopDpi();
#endif
    float horizontal = 0;
    if (!dpi && SDL_GetDisplayDPI(displayIndex, nullptr, &horizontal, nullptr) == 0 &&
        horizontal > 0) {
        dpi = horizontal;
    }
#ifdef TOPTEN_HAS_X11
    if (!dpi) {
        dpi = X11ScreenDpi();
    }
#endif
    if (!dpi) {
        return kSmallestScale;
    }
    // Worked through: 110 dpi is 4.58 quarters, rounded to 5, so 1.25. 72 dpi gives 0.75 and is
    // raised to 1; 480 dpi gives 5 and is lowered to 4.
    const double quarters = std::round(*dpi / kPointsPerInch * 4) / 4;
    return std::clamp(quarters, kSmallestScale, kLargestScale);
}

}  // namespace topten
