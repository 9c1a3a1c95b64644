// SceneSignature: a hash of everything SceneRenderer would draw from a view tree - each shown
// view's screen rectangle, the alpha it is drawn with, its image, label and live particle burst -
// so a front-end can leave out frames that would look exactly like the last one.
#pragma once

#include <cstdint>

namespace topten {

class View;

// Equal signatures (at any two times) draw equal pictures, bar hash collisions.
std::uint64_t SceneSignature(const View& root, double time);

}  // namespace topten
