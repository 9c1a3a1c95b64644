// ViewJson: view paths and the view objects of the `view` and `tree` answers.
//   FindPath    - "a/b/c": each name the first descendant (depth first) of the one before,
//                 starting below the root
//   PathOf      - a view's path from the root in the same form, usable as a PATH again
//   ViewObject  - name, active, shown, text, interactable, x, y, scale, alpha, rect (screen
//                 pixels: x, y, width, height), children (names)
//   TreeObject  - the same with the children as nested objects
#pragma once

#include <string>
#include <string_view>

#include "JsonLine.h"

namespace topten {

class View;

View* FindPath(View& root, std::string_view path);
std::string PathOf(const View& view);
Answer ViewObject(const View& view);
Answer TreeObject(const View& view);

}  // namespace topten
