// SceneLook: the scene's visual language - palette, fonts, type scale, rounded cards, buttons
// with a pressed and a disabled state, vector icons - and the small builders of its views.
// Positions are in units of the 1080 x 1920 portrait reference screen, y up, as the view tree
// measures them.
#pragma once

#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ColourMeasure.h"
#include "platform/Math.h"
#include "platform/View.h"

namespace topten {

namespace look {

inline constexpr const char* kRegular = "NotoSans-Regular";
inline constexpr const char* kBold = "NotoSans-Bold";
inline constexpr const char* kDisplay = "Comfortaa";
// The letter tiles of every language but English (which takes the font manager's face): single
// letters need plain shapes, and Comfortaa's Cyrillic reads like Greek (р, л, г).
inline constexpr const char* kLetters = "NotoSansDisplay-Bold";

inline constexpr Color kBackground{0.10f, 0.15f, 0.32f, 1};
inline constexpr Color kTopBar{0.06f, 0.09f, 0.22f, 1};
inline constexpr Color kPanel{0.98f, 0.98f, 1.00f, 1};
inline constexpr Color kRow{0.90f, 0.93f, 1.00f, 1};
inline constexpr Color kInk{0.09f, 0.12f, 0.26f, 1};
inline constexpr Color kMuted{0.40f, 0.44f, 0.58f, 1};
inline constexpr Color kMutedText{0.34f, 0.38f, 0.52f, 1};  // grey writing on light faces
inline constexpr Color kLocked{0.78f, 0.81f, 0.90f, 1};
// Orange is for hints and accents, green for going on. Both are deep enough that a control of
// theirs stands out 3:1 from the white cards and the dark screens; orange carries ink, green
// white (4.5:1 and more).
inline constexpr Color kAccent{0.89f, 0.44f, 0.03f, 1};
inline constexpr Color kAccentText{0.56f, 0.27f, 0.01f, 1};  // orange writing on light faces
inline constexpr Color kGo{0.10f, 0.52f, 0.24f, 1};
inline constexpr Color kStop{0.88f, 0.30f, 0.30f, 1};
inline constexpr Color kStopText{0.70f, 0.16f, 0.16f, 1};  // red writing on light faces
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kCoin{1.00f, 0.80f, 0.20f, 1};
inline constexpr Color kShade{0, 0, 0, 0.65f};

// Type scale, in reference pixels: three of them make a dp on a 360 dp wide phone, so a caption
// is 13 dp and body text 14 dp or more there.
inline constexpr int kTitleSize = 110;
inline constexpr int kHeadingSize = 64;
inline constexpr int kBodySize = 44;
inline constexpr int kCaptionSize = 40;

// What a caption keeps free at the sides of its button, so that larger text stays on the face.
inline constexpr float kCaptionMargin = 24;

// The smallest control a finger hits reliably: 48 dp on a 360 dp wide phone.
inline constexpr float kTargetSize = 144;
inline constexpr float kTargetDp = 48;

// Two corner radii for all that is not round: cards and panels, and the rows and fields on them.
inline constexpr float kCardRadius = 36;
inline constexpr float kRowRadius = 24;

// Screen pixels per unit of the answer rows' font sizes and spacing: the rows are specified in
// small layout units (a letter of size 12, a spacing of -1.8) that this scales to the 1080-wide
// reference screen.
inline constexpr float kLayoutUnitPixels = 4;

// The contrast ratio of two opaque colours as the accessibility guidelines define it, 1 to 21.
using topten::ContrastRatio;
// White or ink, whichever reads better on `face`.
Color ReadableOn(Color face);

}  // namespace look

// A button's look follows its state: darker while pressed (a light control's inner face with its
// edge, see AddEdge), faded while it cannot be pressed.
class PressFeedback : public Behaviour {
  public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

  private:
    bool pressed_ = false;
    Color normal_, normalFace_;
    View* face_ = nullptr;
};

// A view placed by its top-centre anchor: `fromTop` pixels below the parent's top edge.
View& AddTopAnchored(View& parent, std::string name, float fromTop, Vec2 size);
// A view placed by its bottom-centre anchor: `fromBottom` pixels above the parent's bottom edge.
View& AddBottomAnchored(View& parent, std::string name, float fromBottom, Vec2 size);
// A view centred on the parent's point (ax, ay) in anchor fractions, offset by `at`.
View& AddAt(View& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size);
// A view covering its parent, `inset` pixels smaller on each axis.
View& AddStretched(View& parent, std::string name, Vec2 inset = {0, 0});
// A view covering its parent between `top` and `bottom` pixels from its edges.
View& AddBand(View& parent, std::string name, float top, float bottom);
// A plain or rounded rectangle that lets hits through unless it is a button.
void Paint(View& view, Color color, float cornerRadius = 0, bool takesHits = false);
TextLabel& Write(View& view, std::string text, const char* font, int fontSize, Color color,
                 TextLabel::Align align = TextLabel::Align::Center);
// The settings and store overlays' frame: a shade over the screen below the top bar, which
// leaves the bar in reach, and the centred content column over it; returns the column.
View& AddOverlayColumn(View& screenView, float topBarHeight);
// A modal pop-up: a shade over its whole parent that keeps taps off what lies below, hidden,
// with a rounded panel named "panel" of `panelSize` in its middle; returns the panel.
View& AddModalPanel(View& parent, std::string name, Vec2 panelSize);
// A rounded button with a centred caption, `fromBottom` pixels above the bottom edge of `parent`
// and `x` off its centre line.
View& AddPanelButton(View& parent, std::string name, Color color, std::string caption, float x,
                     float fromBottom, Vec2 size, std::function<void()> onClick);
// A rounded button with a centred caption child named `captionName`, kept look::kCaptionMargin
// off the button's sides.
View& AddButton(View& parent, std::string name, Color color, std::string caption,
                std::string captionName, std::function<void()> onClick);
// Narrows a label stretched over its parent to the room between `left` and `right` units kept
// free at the parent's sides (for a symbol or a price there), so larger text grows only into
// that room.
void KeepLabelBetween(View& label, float left, float right);
// A vector symbol `size` pixels square, centred on its parent.
View& AddIcon(View& parent, std::string name, Icon::Shape shape, Color color, float size);
// A round button carrying a symbol.
View& AddIconButton(View& parent, std::string name, Icon::Shape shape, Color color, float diameter,
                    std::function<void()> onClick);
// Gives a light control on a light card a visible edge: the view's own face becomes a ring of
// `edge` colour and a child named "face", drawn under its other children, keeps its colour.
void AddEdge(View& control, float cornerRadius, Color edge = look::kMuted);
// A shade over the whole screen that takes every hit, for modal pop-ups and overlays.
View& AddModalShade(View& parent, std::string name);
// Grows the hit area of every button below `root` that has none of its own to at least
// look::kTargetSize on each side, without changing what is drawn.
void GrowHitAreas(View& root);

}  // namespace topten
