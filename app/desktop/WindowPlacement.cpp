// WindowPlacement: the arithmetic of fitting, and the kept placement's file.
#include "WindowPlacement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"

namespace topten {

namespace {

// Works out window boxes in whole pixels and keeps the last one as JSON, with no state between
// calls. The sizing functions start from Room, the usable area less the frame, and the centring
// ones finish in CentreIn, which shifts the box by the left and top borders so that the frame too
// lies inside the area. A box read by ReadKeptPlacement has a positive size but may lie anywhere;
// KeptOnADisplay is what fits it to the displays.
constexpr int kPortraitWidth = 9, kPortraitHeight = 16;
constexpr double kSmallestPhoneWidth = 360, kSmallestPhoneHeight = 640;  // points

// The room inside a usable area once the frame is drawn around the window.
WindowSize Room(const WindowBox& usable, const FrameBorders& borders) {
    // Never below 1, so borders wider than the area cannot lead to a zero or negative size.
    return {std::max(1, usable.width - borders.left - borders.right),
            std::max(1, usable.height - borders.top - borders.bottom)};
}

WindowBox CentreIn(const WindowBox& usable, const FrameBorders& borders, WindowSize size) {
    const WindowSize room = Room(usable, borders);
    return {usable.x + borders.left + (room.width - size.width) / 2,
            usable.y + borders.top + (room.height - size.height) / 2, size.width, size.height};
}

bool Contains(const WindowBox& area, int x, int y) {
    // The right and bottom edges are outside, so a point where two displays meet belongs to one of
    // them only.
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

}  // namespace

WindowBox LargestPortrait(const WindowBox& usable, const FrameBorders& borders) {
    const WindowSize room = Room(usable, borders);
    // Multiplied before dividing, as 9 / 16 in integers is 0. A room of 1920 x 1040 gives 585 x
    // 1040; in one of 500 x 1040 the 585 is too wide, and the width leads instead: 500 x 888.
    WindowSize size{room.height * kPortraitWidth / kPortraitHeight, room.height};
    if (size.width > room.width) {
        size = {room.width, room.width * kPortraitHeight / kPortraitWidth};
    }
    return CentreIn(usable, borders, {std::max(1, size.width), std::max(1, size.height)});
}

WindowBox Centred(const WindowBox& usable, const FrameBorders& borders, WindowSize size) {
    const WindowSize room = Room(usable, borders);
    // Too large for the display: the same shape, as large as fits.
    const double shrink = std::min({1.0, static_cast<double>(room.width) / size.width,
                                    static_cast<double>(room.height) / size.height});
    // One factor for both sides keeps the shape: 1600 x 1000 in a room of 800 x 600 takes the
    // smaller of 0.5 and 0.6 and becomes 800 x 500.
    size = {std::max(1, static_cast<int>(size.width * shrink)),
            std::max(1, static_cast<int>(size.height * shrink))};
    return CentreIn(usable, borders, size);
}

std::optional<WindowBox> KeptOnADisplay(const WindowBox& kept, const std::vector<WindowBox>& usable,
                                        const FrameBorders& borders) {
    const int middleX = kept.x + kept.width / 2, middleY = kept.y + kept.height / 2;
    for (const WindowBox& area : usable) {
        if (!Contains(area, middleX, middleY)) {
            continue;
        }
        const WindowSize room = Room(area, borders);
        WindowBox box = kept;
        box.width = std::min(box.width, room.width);
        box.height = std::min(box.height, room.height);
        // The size was cut to the room first, so the upper bound is not below the lower one, as
        // std::clamp requires. Without borders, a 600 wide window at x 1500 on a 1920 wide display
        // moves to 1320.
        box.x = std::clamp(box.x, area.x + borders.left,
                           area.x + borders.left + room.width - box.width);
        box.y = std::clamp(box.y, area.y + borders.top,
                           area.y + borders.top + room.height - box.height);
        return box;
    }
    return std::nullopt;
}

WindowSize MinimumSize(double scale, bool landscape, const WindowBox& usable,
                       const FrameBorders& borders) {
    const WindowSize room = Room(usable, borders);
    const double width = landscape ? kSmallestPhoneHeight : kSmallestPhoneWidth;
    const double height = landscape ? kSmallestPhoneWidth : kSmallestPhoneHeight;
    // Each side is capped by itself, so the shape may change: at scale 1.5 upright the minimum is
    // 540 x 960, and in a room 900 high it is 540 x 900.
    return {std::min(room.width, static_cast<int>(std::lround(width * scale))),
            std::min(room.height, static_cast<int>(std::lround(height * scale)))};
}

std::optional<WindowBox> ReadKeptPlacement(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so fails at the first key below.
    const nlohmann::json kept = nlohmann::json::parse(*text, nullptr, false);
    WindowBox box;
    for (auto [key, field] : {std::pair{"x", &box.x}, std::pair{"y", &box.y},
                              std::pair{"width", &box.width}, std::pair{"height", &box.height}}) {
        const auto value = kept.is_object() ? kept.find(key) : kept.end();
        // A fraction or a string is refused, not converted, and one bad field drops the whole
        // placement.
        if (value == kept.end() || !value->is_number_integer()) {
            return std::nullopt;
        }
        *field = value->get<int>();
    }
    // Only the size is checked: x and y may be negative, as on a display left of or above the main
    // one.
    if (box.width <= 0 || box.height <= 0) {
        return std::nullopt;
    }
    return box;
}

bool KeepPlacement(const std::filesystem::path& file, const WindowBox& box) {
    const nlohmann::ordered_json kept = {
        {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
    return WriteFileAtomically(file, kept.dump() + "\n");
}

}  // namespace topten
