// WindowPlacement: where and how large the window opens, worked out from the displays' usable
// areas and the window manager's frame, without SDL, so the rules can be tested on their own.
//   LargestPortrait   - the largest 9:16 window whose frame fits a usable area, centred in it
//   Centred           - a given size, shrunk to fit if it must, centred
//   KeptOnADisplay    - last run's window, while a display still shows its middle, moved and
//                       shrunk onto that display
//   MinimumSize       - the smallest window that keeps every control usable at a scale, upright
//                       or on its side
//   ReadKeptPlacement / KeepPlacement - window.json in the data folder
// Boxes are a window's inside (without the frame), in the desktop's pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace topten {

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowBox&) const = default;
};

struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

WindowBox LargestPortrait(const WindowBox& usable, const FrameBorders& borders);
WindowBox Centred(const WindowBox& usable, const FrameBorders& borders, WindowSize size);
std::optional<WindowBox> KeptOnADisplay(const WindowBox& kept, const std::vector<WindowBox>& usable,
                                        const FrameBorders& borders);
// A small phone held as the window stands - 360 x 640 points upright, 640 x 360 lying on its side
// (where the landscape layout keeps the controls usable) - at `scale` desktop pixels per point, no
// larger than the usable area leaves room for.
WindowSize MinimumSize(double scale, bool landscape, const WindowBox& usable,
                       const FrameBorders& borders);

// window.json: {"x": .., "y": .., "width": .., "height": ..}; nullopt when absent or malformed.
std::optional<WindowBox> ReadKeptPlacement(const std::filesystem::path& file);
bool KeepPlacement(const std::filesystem::path& file, const WindowBox& box);

}  // namespace topten
