// Device: what the game may ask of the device it runs on. The front-ends fill it in; tests and the
// headless front-end change it at will.
#pragma once

#include <filesystem>
#include <string>

namespace topten {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class PlatformKind { Android, IPhone, Desktop };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct Device {
    std::filesystem::path dataDirectory;     // persistent, private to the game
    std::string systemLanguage = "English";  // an English language name: "German", "Danish", ...
    PlatformKind platform = PlatformKind::Desktop;
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
    int screenWidth = 1080;
    int screenHeight = 1920;
    Rect safeArea{0, 0, 1080, 1920};    // in screen pixels, origin bottom-left
    float density = 1;                  // screen pixels per density-independent pixel (dp)
    bool prefersReducedMotion = false;  // the system asks apps to calm their animations
    bool prefersLargerText = false;     // the system's own text size is set above normal
    // Labels are drawn up to this much larger than their size, where their rect has room.
    float textScale = 1;
    // A window the player may close from the game's settings, as desktop games offer; set by
    // the front-end before the scene is built. The game asks for the close with quitRequested.
    bool offersQuit = false;
    bool quitRequested = false;
    // A text field has the focus: the front-end brings up the device's own keyboard (or an
    // input element of the page) for it, over `textInputArea` (screen pixels, origin top-left).
    bool textInputWanted = false;
    Rect textInputArea;
    bool textInputSecret = false;  // a password: the page's input element hides what is typed

    std::filesystem::path DataFile(const std::string& name) const { return dataDirectory / name; }
};

}  // namespace topten
