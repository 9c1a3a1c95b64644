// BrowserPage: what the game asks of the page it runs in.
//   PageArguments()   - the page address's query as start options: ?database=URL&offline
//                       becomes --database URL --offline
//   ViewportSize()    - the canvas's size in CSS pixels: the page's visible size
//   SafeAreaInsets()  - the notch and rounded-corner insets the browser reports, CSS pixels
//   FollowPixelDensity() - once a frame: a changed devicePixelRatio is made a resize, which SDL
//                       follows with the canvas's backing store
//   PrefersReducedMotion() - the browser's prefers-reduced-motion: reduce
//   PrefersLargerText() - the browser's text size is set above its normal 16 px (the root
//                       element's font size is 18 px or more)
//   ShowPageMessage() - a line of text over the page, for a game that cannot go on
//   MountStorage(fn)  - the data folder in the browser's persistent storage (IndexedDB), loaded
//                       before `fn` runs; from then on every file renamed into it (the end of an
//                       atomic write) or removed from it is saved back; when the browser refuses
//                       its storage the game still starts and the page says progress is not kept
#pragma once

#include <string>
#include <vector>

namespace topten {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct CssSize {
    int width = 0, height = 0;
};

std::vector<std::string> PageArguments();
CssSize ViewportSize();
Insets SafeAreaInsets();
bool PrefersReducedMotion();
inline constexpr float kLargerRootFontPixels = 18;
bool PrefersLargerText();

void FollowPixelDensity();
void ShowPageMessage(const std::string& text);

using StorageReady = void (*)();
void MountStorage(const char* folder, StorageReady ready);

}  // namespace topten
