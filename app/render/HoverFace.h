// HoverFace: the face a control shows while a mouse rests on it, plain to see on every face
// colour. It steps kHoverStep in lightness (CIELAB's, which is even to the eye) from the face:
// lighter, as a press is darker; darker where lightening shows too little - a face near white has
// no room, and on a mid-dark face with white writing a lighter face would leave the writing
// under 4.5:1. No step takes what is drawn on the face under its least contrast - 4.5:1 for
// writing, 3:1 for a symbol or a smaller face on it (a switch's knob) - or under what it had,
// where that was less.
//   HoverFace(face, marks) - the hover colour of an opaque `face`, given what is drawn on it
//   HoveredFace(button)    - which view of a hovered button changes, and to what: the topmost
//                            shown image stretched over it (a light control's inner face inside
//                            its edge, see AddEdge; a pack's or level's state colour), else its
//                            own image - or, for a faint wash over its parent's face (the power-3
//                            choice over an answer row), that face; the marks are the writing,
//                            symbols and smaller faces on the face (not what stands on those)
#pragma once

#include <optional>
#include <span>

#include "platform/Math.h"

namespace topten {

class View;

inline constexpr float kHoverStep = 8;
inline constexpr float kWritingContrast = 4.5f, kSymbolContrast = 3;

struct FaceMark {
    Color color;
    float leastContrast = kWritingContrast;
};

Color HoverFace(Color face, std::span<const FaceMark> marks);

struct HoveredLook {
    const View* view = nullptr;
    Color color;
};
std::optional<HoveredLook> HoveredFace(const View& button);

}  // namespace topten
