// InputCommands: aiming, the hit check, and key names.
#include "InputCommands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "HeadlessGame.h"
#include "NumberText.h"
#include "ViewJson.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace topten {

namespace {

// Turns the text of an input command into events queued on the engine's Input, then runs frames so
// that the game handles them. Pointer commands first pass through AimAt, which yields either a
// point with the path of the button that will receive it, or a reason for refusal. Keys are looked
// up by name and then tried as a single character. Events must be queued before the frame that is
// to handle them.
struct Aim {
    Vec2 point;
    std::string receiverPath;
};

// The view's own button or its nearest ancestor's, as the hit test picks the receiver.
const View* ButtonHolder(const View& view) {
    // Starts at the view itself, so aiming at a label inside a button finds that button.
    for (const View* v = &view; v; v = v->parent()) {
        if (v->button) {
            return v;
        }
    }
    return nullptr;
}

// The checks run from cheap to specific, and the first to fail sets `why`. On success `why` is
// left untouched.
std::optional<Aim> AimAt(Engine& engine, const std::string& path, std::string& why) {
    View* view = FindPath(engine.root(), path);
    if (!view) {
        why = path.empty() ? "no PATH given" : "no view at " + path;
        return std::nullopt;
    }
    if (!view->activeInHierarchy()) {
        why = path + " is not shown";
        return std::nullopt;
    }
    const View* holder = ButtonHolder(*view);
    // Only the nearest button counts: when it is not interactable, the search does not go on to
    // one further up.
    if (!holder || !holder->button->interactable) {
        why = path + " has no interactable button";
        return std::nullopt;
    }
    const Rect rect = ScreenRect(*view);
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Device& device = engine.device();
    // The right and bottom edges are outside: on a screen 1080 wide, x may be 0 or just under
    // 1080, but not 1080.
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(device.screenWidth) ||
        centre.y >= static_cast<float>(device.screenHeight)) {
        why = path + " is off the screen";
        return std::nullopt;
    }
    const HitResult hit = HitTest(engine.root(), centre);
    // Compares with the holder and not the view, because the hit may fall on another child of the
    // same button. Any other receiver, or none, means the tap would miss.
    if (hit.receiver != holder) {
        why = path + " is covered by " + (hit.view ? PathOf(*hit.view) : "nothing that takes hits");
        return std::nullopt;
    }
    return Aim{centre, PathOf(*holder)};
}

// One code point of well-formed UTF-8, or nullopt.
std::optional<char32_t> SingleCharacter(const std::string& text) {
    const std::vector<std::string> characters = SplitCharacters(text);
    if (characters.size() != 1) {
        return std::nullopt;
    }
    const std::u16string utf16 = Utf8ToUtf16(text);
    // The replacement character stands for bytes that could not be decoded, unless the text is
    // that very character, which is a valid key.
    if (utf16 == u"\uFFFD" && text != "\xEF\xBF\xBD") {
        return std::nullopt;  // an ill-formed sequence
    }
    // Two units are a surrogate pair, each carrying 10 bits. D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200, which is 0x1F600.
    if (utf16.size() == 2) {
        return 0x10000 + ((static_cast<char32_t>(utf16[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(utf16[1]) - 0xDC00);
    }
    return static_cast<char32_t>(utf16[0]);
}

}  // namespace

Answer RunPointerCommand(HeadlessGame& game, PointerAction action, const std::string& path) {
    std::string why;
    const std::optional<Aim> aim = AimAt(game.engine(), path, why);
    if (!aim) {
        return Fail(why);
    }
    Input& input = game.engine().input();
    // Tap passes both conditions, so its down and up are queued in this order and handled in the
    // same frame. Down leaves the pointer pressed for a later command.
    if (action != PointerAction::Up) {
        input.PointerDown(aim->point);
    }
    if (action != PointerAction::Down) {
        input.PointerUp(aim->point);
    }
    game.RunInstantFrame();
    Answer answer = Ok();
    answer["hit"] = aim->receiverPath;
    return answer;
}

// Makes the same checks as a real tap, but queues nothing and runs no frame. `why` may be null;
// after a success it receives an empty string.
bool CanTap(HeadlessGame& game, const std::string& path, std::string* why) {
    std::string reason;
    const bool can = AimAt(game.engine(), path, reason).has_value();
    if (why) {
        *why = reason;
    }
    return can;
}

Answer RunKeyCommand(HeadlessGame& game, const std::string& name) {
    static const std::map<std::string, Key> named{
        {"Space", Key::Space}, {"Backspace", Key::Backspace},
        {"Enter", Key::Enter}, {"Escape", Key::Escape},
        {"Tab", Key::Tab},     {"Shift+Tab", Key::BackTab},
        {"Up", Key::Up},       {"Down", Key::Down},
        {"Left", Key::Left},   {"Right", Key::Right}};
    Input& input = game.engine().input();
    if (const auto found = named.find(name); found != named.end()) {
        // Space also types text, so it must send the character as well as the key. The other named
        // keys send key events alone.
        if (found->second == Key::Space) {
            input.Text(" ");
        }
        input.KeyDown(found->second);
        input.KeyUp(found->second);
    } else if (const std::optional<char32_t> character = SingleCharacter(name)) {
        // Text goes in as the original UTF-8, while the key events carry the decoded code point.
        input.Text(name);
        input.KeyDown(CharKey(*character));
        input.KeyUp(CharKey(*character));
    } else {
        return Fail("unknown key \"" + name +
                    "\": one character, Space, Backspace, Enter, Escape, Tab, Shift+Tab, Up, "
                    "Down, Left or Right");
    }
    game.RunInstantFrame();
    return Ok();
}

Answer RunBackCommand(HeadlessGame& game) {
    return RunKeyCommand(game, "Escape");
}

Answer RunSwipeCommand(HeadlessGame& game, const std::string& arguments) {
    std::vector<std::string> words;
    // Dropping empty pieces lets several blanks in a row count as one separator.
    for (std::string& word : SplitAt(arguments, ' ')) {
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
    }
    std::vector<double> numbers;
    for (const std::string& word : words) {
        if (const std::optional<double> number = ParseNumber(word)) {
            numbers.push_back(*number);
        }
    }
    // A word that is not a number is left out of `numbers`, so unequal sizes reveal it.
    if ((words.size() != 4 && words.size() != 5) || numbers.size() != words.size()) {
        return Fail("swipe needs X1 Y1 X2 Y2 [SECONDS]");
    }
    const double seconds = words.size() == 5 ? numbers[4] : 0.2;
    if (seconds < 0 || seconds > 60) {
        return Fail("swipe takes 0 to 60 seconds");
    }
    const Vec2 from{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    const Vec2 to{static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
    // At least one step between down and up, so the finger is seen moving.
    const int steps = std::max(2, static_cast<int>(std::lround(seconds / game.FrameSeconds())));
    Input& input = game.engine().input();
    input.PointerDown(from);
    game.RunInstantFrame();
    // At 60 fps the default 0.2 s makes 12 steps: 11 moves here, at 1/12 to 11/12 of the way, and
    // a last frame at the end point. The press took no game time, so the total is 12 frames, or
    // 0.2 s.
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PointerMove(from + (to - from) * t);
        game.RunTimedFrame();
    }
    input.PointerMove(to);
    input.PointerUp(to);
    game.RunTimedFrame();
    Answer answer = Ok();
    answer["time"] = game.engine().clock().time();
    return answer;
}

}  // namespace topten
