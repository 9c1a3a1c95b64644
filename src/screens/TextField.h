// TextField: a line of text the player types with the device's own keyboard. Tapping the field
// gives it the focus (one field at a time) and asks the front-end for the keyboard; typed text
// and Backspace then edit it. A secret field shows a dot per character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/View.h"

namespace topten {

// A shown field that a tap would reach (screen pixels, origin top-left).
struct TextFieldSpot {
    Rect area;   // where it is drawn, as the keyboard's `textInputArea` once it has the focus
    Rect reach;  // where a tap reaches it: the area with its button's hit padding
    bool secret = false;
};

class TextField : public Behaviour {
  public:
    static inline TextField* focused = nullptr;

    // Scene settings.
    View* label = nullptr;  // shows the text, or the placeholder while it is empty
    bool secret = false;
    std::size_t maxCharacters = 128;
    Color textColor{0, 0, 0, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};

    ~TextField() override;

    void Update() override;
    void OnDisable() override;

    const std::string& value() const { return value_; }
    void SetValue(std::string value);
    void SetPlaceholder(std::string placeholder);
    void Focus();
    static void Blur();
    // The fields a tap would reach now, none covered or hidden: where a front-end may bring up
    // the device's keyboard within the tap itself, as some phones' browsers require.
    static std::vector<TextFieldSpot> Tappable(View& root);

  private:
    void Show();

    std::string value_;
    std::string placeholder_;
};

}  // namespace topten
