// EventFeed: one SDL event at a time.
#include "EventFeed.h"

#include "platform/Input.h"

namespace topten {

namespace {

// Maps SDL's key to the game's, or nullopt for keys the game does not take. Either Shift key turns
// Tab into BackTab, and the keypad's Enter counts as Enter.
std::optional<Key> GameKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

// Window coordinates become scene pixels: at ratio 2, a mouse at (100, 50) lands on (200, 100).
Vec2 MousePoint(int x, int y, float ratio) {
    return {static_cast<float>(x) * ratio, static_cast<float>(y) * ratio};
}

// Touch positions come as fractions of the window.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger, int screenWidth, int screenHeight) {
    // Fractions scale directly to scene pixels, so the mouse's ratio plays no part: 0.5 of a width
    // of 1080 is 540.
    return {finger.x * static_cast<float>(screenWidth),
            finger.y * static_cast<float>(screenHeight)};
}

}  // namespace

// Either passes the event on to input and returns an empty request, or returns a request for the
// frame loop. The screen size serves only the finger events.
WindowEvent EventFeed::Feed(const SDL_Event& event, Input& input, int screenWidth,
                            int screenHeight) {
    switch (event.type) {
        case SDL_QUIT:
            return {WindowRequest::Quit};
        case SDL_WINDOWEVENT:
            // SDL sends this one for size changes made by the program as well as by the player.
            // The size handed back is in window units, not multiplied by the pixel ratio.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                return {WindowRequest::Resize, event.window.data1, event.window.data2};
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                return {WindowRequest::Reshow};
            }
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                // Without this, a button at the edge would stay lit after the mouse has left.
                input.Hover(std::nullopt);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL marks the mouse events it makes from touches with this id. Letting them through
            // would press twice for one tap, as the finger events below press too.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 point = MousePoint(event.button.x, event.button.y, pixelRatio_);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PointerDown(point);
                } else {
                    input.PointerUp(point);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 point = MousePoint(event.motion.x, event.motion.y, pixelRatio_);
                // Sent whether or not a button is held, so input itself has to tell a drag from
                // plain movement.
                input.PointerMove(point);
                input.Hover(point);
            }
            break;
        case SDL_FINGERDOWN:
            // While one finger is the pointer, others are ignored. If a second lands and the first
            // lifts, the second does not take over; the next new touch does.
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                input.Hover(std::nullopt);  // a touch screen has no resting pointer
                input.PointerDown(FingerPoint(event.tfinger, screenWidth, screenHeight));
            }
            break;
        case SDL_FINGERMOTION:
            // With no finger tracked the optional is empty and equals no id, so stray movements
            // are dropped.
            if (finger_ == event.tfinger.fingerId) {
                input.PointerMove(FingerPoint(event.tfinger, screenWidth, screenHeight));
            }
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                // Frees the pointer for the next touch; the release still goes to input with the
                // finger's last position.
                finger_.reset();
                input.PointerUp(FingerPoint(event.tfinger, screenWidth, screenHeight));
            }
            break;
        case SDL_TEXTINPUT:
            input.Text(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Handled before the key mapping, so the game never sees F12 go down. Holding it saves
            // one picture, because the repeats return an empty request.
            if (event.key.keysym.sym == SDLK_F12) {
                return event.key.repeat ? WindowEvent{} : WindowEvent{WindowRequest::Screenshot};
            }
            if (const std::optional<Key> key =
                    GameKey(event.key.keysym.sym, event.key.keysym.mod)) {
                // Repeats from a held key are passed on too, so holding Backspace sends it again
                // and again.
                input.KeyDown(*key);
            }
            break;
        case SDL_KEYUP:
            if (const std::optional<Key> key =
                    GameKey(event.key.keysym.sym, event.key.keysym.mod)) {
                input.KeyUp(*key);
            }
            break;
        default:
            break;
    }
    return {};
}

}  // namespace topten
