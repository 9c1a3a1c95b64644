// KeyboardsLayout: key sizes follow the longest row of the page, up to a comfortable maximum. The
// twelve-key rows (Turkish, Russian, keyboard 0's second page) are as wide as a finger gets there:
// they take the screen's edge strips too and narrower gaps, so each key's hit area is a full
// twelfth of the width (90 of the 1080) and its face 84.
#include "scene/KeyboardsLayout.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GamePlayManager.h"
#include "gameplay/KeyPopEffect.h"
#include "gameplay/KeyboardPages.h"
#include "scene/GamePlayBottomArea.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr float kEdge = 6;                  // the strips left at the screen's sides
constexpr float kWidth = 1080 - 2 * kEdge;  // edge to edge, as phone keyboards are
constexpr float kRowPitch = bottom::kKeyboardHeight / 4;
constexpr float kKeyGap = 8, kDenseGap = 6;
constexpr float kKeyHeight = kRowPitch - 12;
constexpr float kMostPitch = 106;
constexpr float kControlWidth = 150;  // "delete" and the page key
constexpr float kClearWidth = 240, kSpaceWidth = 600;
constexpr float kPreviewHeight = 150;
constexpr float kLabelMargin = 10;  // kept free at a key's sides, however large the text

constexpr Color kKeyFace = look::kPanel;
constexpr Color kPressedFace{0, 0, 0.2f, 0.28f};

std::vector<std::string> Labels(std::string_view row) {
    std::vector<std::string> labels;
    ForEachLabel(row, [&labels](std::string_view label) { labels.emplace_back(label); });
    return labels;
}

// A key with its top-left corner at (x, top) of the keyboard.
View& AddKey(View& parent, const std::string& name, float x, float top, float width,
             float gap = kKeyGap) {
    View& key = parent.AddChild(name);
    key.anchorMin = key.anchorMax = {0, 1};
    key.pivot = {0, 1};
    key.localPosition = {x, -top, 0};
    key.size = {width, kKeyHeight};
    Paint(key, kKeyFace, 18, true);
    key.button.emplace();
    key.button->hitPadding = {gap / 2, (kRowPitch - kKeyHeight) / 2};  // the gaps too
    return key;
}

// The preview above the key and the pressed face over it, worked by the key's KeyPopEffect.
void AddPopEffect(View& key, int previewFontSize) {
    View& pressed = AddStretched(key, "pressedFace");
    Paint(pressed, kPressedFace, 18);
    View& preview = key.AddChild("keyPopObj");
    preview.anchorMin = preview.anchorMax = {0.5f, 1};
    preview.pivot = {0.5f, 0};
    preview.localPosition = {0, 10, 0};
    // Narrow keys still get a readable preview: a key 81 wide gives 110 + 24 = 134, while "delete"
    // at 150 gives 174.
    preview.size = {std::max(key.size.x, 110.0f) + 24, kPreviewHeight};
    Paint(preview, look::kWhite, 24);
    Write(preview, key.text->text, look::kBold, previewFontSize, look::kInk);
    KeyPopEffect& effect = key.AddBehaviour<KeyPopEffect>();
    effect.keyPopObj = &preview;
    effect.pressedObj = &pressed;
    pressed.SetActive(false);
    preview.SetActive(false);
}

// A key that types its label (or deletes, or clears): the label is what RegisterKeyPress reads.
View& AddTypingKey(View& parent, GamePlayManager& manager, const std::string& label,
                   const std::string& name, float x, float top, float width, int fontSize,
                   float gap = kKeyGap) {
    View& key = AddKey(parent, "key_" + name, x, top, width, gap);
    Write(key, label, look::kBold, fontSize, look::kInk).margin = kLabelMargin;
    key.button->onClick = [&manager, &key] { manager.RegisterKeyPress(*key.text); };
    AddPopEffect(key, label.size() > 4 ? fontSize : fontSize * 2);
    return key;
}

struct PageGeometry {
    float pitch, gap;
    float thirdRowLeft, thirdRowRight;  // the room the third row's letters share
};

PageGeometry Measure(const std::array<std::string_view, 3>& rows, bool paged) {
    const float left = paged ? kControlWidth + kKeyGap : 0;
    const float right = kWidth - kControlWidth - kKeyGap;
    float pitch = kMostPitch;
    for (std::size_t r = 0; r < 2; ++r) {
        const auto keys = static_cast<float>(std::max<std::size_t>(Labels(rows[r]).size(), 1));
        pitch = std::min(pitch, (kWidth + 2 * kEdge) / keys);
    }
    const auto third = static_cast<float>(std::max<std::size_t>(Labels(rows[2]).size(), 1));
    pitch = std::min(pitch, (right - left) / third);
    return {pitch, pitch < kMostPitch ? kDenseGap : kKeyGap, left, right};
}

void BuildPage(View& page, GamePlayManager& manager, const std::array<std::string_view, 3>& rows,
               bool paged) {
    const PageGeometry geometry = Measure(rows, paged);
    const int fontSize = static_cast<int>(geometry.pitch * 0.5f);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> labels = Labels(rows[r]);
        const float room = r < 2 ? kWidth : geometry.thirdRowRight - geometry.thirdRowLeft;
        const float start = (r < 2 ? 0 : geometry.thirdRowLeft) +
                            (room - geometry.pitch * static_cast<float>(labels.size())) / 2;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            AddTypingKey(page, manager, labels[k], labels[k],
                         start + geometry.pitch * static_cast<float>(k) + geometry.gap / 2,
                         kRowPitch * static_cast<float>(r), geometry.pitch - geometry.gap, fontSize,
                         geometry.gap);
        }
    }
}

View& BuildKeyboard(View& screen, GamePlayManager& manager, const KeyboardLayout& layout,
                    std::size_t index) {
    View& keyboard = screen.AddChild("keyboardList[" + std::to_string(index) + "]");
    bottom::PlaceFromBottom(keyboard, bottom::kKeyboardTop);
    keyboard.size = {kWidth, bottom::kKeyboardHeight};
    KeyboardPages& pages = keyboard.AddBehaviour<KeyboardPages>();
    const bool paged = HasSecondPage(layout);
    for (std::size_t p = 0; p < (paged ? 2u : 1u); ++p) {
        View& page = AddStretched(keyboard, "page[" + std::to_string(p) + "]");
        BuildPage(page, manager, layout.pages[p], paged);
        pages.pages.push_back(&page);
    }

    const float thirdRow = kRowPitch * 2, fourthRow = kRowPitch * 3;
    if (paged) {
        View& pageKey = AddKey(keyboard, "pageKey", 0, thirdRow, kControlWidth);
        pageKey.image->color = look::kRow;
        Write(pageKey, std::string(layout.pageKeyCaptions[0]), look::kBold, 40, look::kInk).margin =
            kLabelMargin;
        pageKey.button->onClick = [&pages] { pages.TurnPage(); };
        AddPopEffect(pageKey, 56);
        pages.pageKey = &pageKey;
        pages.pageKeyCaptions.assign(layout.pageKeyCaptions.begin(), layout.pageKeyCaptions.end());
    }
    View& erase = AddTypingKey(keyboard, manager, "delete", "delete", kWidth - kControlWidth,
                               thirdRow, kControlWidth, 36);
    const float fourthLeft = (kWidth - kClearWidth - kSpaceWidth - kKeyGap) / 2;
    View& clear =
        AddTypingKey(keyboard, manager, "clear", "clear", fourthLeft, fourthRow, kClearWidth, 36);
    for (View* control : {&erase, &clear}) {
        control->image->color = look::kRow;
    }
    View& space = AddTypingKey(keyboard, manager, " ", "space", fourthLeft + kClearWidth + kKeyGap,
                               fourthRow, kSpaceWidth, 40);
    View& bar = space.AddChild("spaceMark");
    bar.size = {180, 12};
    bar.localPosition = {0, -14, 0};
    Paint(bar, look::kRow, 6);
    keyboard.SetActive(false);
    return keyboard;
}

}  // namespace

// The position in the result is the layout's index in kKeyboardLayouts, so reordering that table
// changes which keyboard each index means.
std::array<View*, kKeyboardCount> BuildKeyboards(View& screen, GamePlayManager& manager) {
    std::array<View*, kKeyboardCount> keyboards{};
    for (std::size_t i = 0; i < kKeyboardLayouts.size(); ++i) {
        keyboards[i] = &BuildKeyboard(screen, manager, kKeyboardLayouts[i], i);
    }
    return keyboards;
}

}  // namespace topten
