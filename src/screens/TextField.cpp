// TextField: editing from the frame's typed text, and the label that shows it.
#include "screens/TextField.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/View.h"

namespace topten {

// Edits one line of text from each frame's input and redraws its label after every change. The
// static `focused` pointer decides which field receives typing; Focus and Blur move it and tell
// the device whether a keyboard is wanted. Show reads that pointer to place the cursor, so it has
// to be changed before Show is called. Destroying the focused field clears the pointer, so that it
// does not dangle.
TextField::~TextField() {
    if (focused == this) {
        focused = nullptr;
    }
}

// The value is taken whole, without applying `maxCharacters`; that limit holds back typing only.
void TextField::SetValue(std::string value) {
    value_ = std::move(value);
    Show();
}

void TextField::SetPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    Show();
}

void TextField::Focus() {
    if (focused && focused != this) {
        TextField* previous = focused;
        // Cleared first, so the previous field redraws without its cursor. The keyboard request is
        // not withdrawn in between, since the new field renews it below.
        focused = nullptr;
        previous->Show();
    }
    focused = this;
    Device& device = engine().device();
    device.textInputWanted = true;
    device.textInputArea = ScreenRect(view());
    device.textInputSecret = secret;
    Show();
}

void TextField::Blur() {
    if (!focused) {
        return;
    }
    // Being static, this reaches the device through the field that had the focus.
    TextField* field = focused;
    focused = nullptr;
    field->engine().device().textInputWanted = false;
    field->Show();
}

namespace {

void CollectTappable(View& root, View& view, std::vector<TextFieldSpot>& spots) {
    if (!view.activeSelf()) {
        return;
    }
    if (const TextField* field = view.GetBehaviour<TextField>()) {
        const Rect area = ScreenRect(view);
        const Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
        // The test is made at the field's centre, and the field itself must be the receiver; one
        // covered there by another view is left out.
        if (HitTest(root, centre).receiver == &view) {
            spots.push_back({area, HitRect(view), field->secret});
        }
    }
    for (std::size_t i = 0; i < view.ChildCount(); ++i) {
        CollectTappable(root, view.ChildAt(i), spots);
    }
}

}  // namespace

std::vector<TextFieldSpot> TextField::Tappable(View& root) {
    std::vector<TextFieldSpot> spots;
    CollectTappable(root, root, spots);
    return spots;
}

void TextField::OnDisable() {
    if (focused == this) {
        Blur();
    }
}

void TextField::Update() {
    if (focused != this) {
        return;
    }
    const Input& input = engine().input();
    bool changed = false;
    // Working in characters instead of bytes makes an accented letter count once towards the limit
    // and lets Backspace remove it whole.
    std::vector<std::string> characters = SplitCharacters(value_);
    for (const std::string& character : SplitCharacters(input.TypedText())) {
        // Control characters such as tab or newline are dropped, keeping the text on one line.
        const bool control =
            character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20;
        if (!control && characters.size() < maxCharacters) {
            characters.push_back(character);
            changed = true;
        }
    }
    // Backspace acts after the frame's typing: "ab" with "c" and Backspace together stays "ab".
    if (input.GetKeyDown(Key::Backspace) && !characters.empty()) {
        characters.pop_back();
        changed = true;
    }
    if (changed) {
        value_.clear();
        for (const std::string& character : characters) {
            value_ += character;
        }
        Show();
    }
}

void TextField::Show() {
    if (!label || !label->text) {
        return;
    }
    // An empty field keeps naming what it asks for, the cursor before the name while it has the
    // focus: the form opens with the first field focused.
    const bool empty = value_.empty();
    // With focus, an empty field reads "|Name", a filled one "Ann|", and a secret one of three
    // characters "•••|".
    std::string shown = focused == this && empty ? "|" : "";
    if (empty) {
        shown += placeholder_;
    } else if (secret) {
        for (std::size_t i = 0; i < SplitCharacters(value_).size(); ++i) {
            shown += "•";  // written out, so the browser's cut fonts keep it
        }
    } else {
        shown += value_;
    }
    if (focused == this && !empty) {
        shown += "|";
    }
    label->text->text = shown;
    label->text->color = empty ? placeholderColor : textColor;
}

}  // namespace topten
