// DisplayScale: how many of the desktop's pixels make one point on a display: 2 on a desktop set
// to double size. On X11 the desktop's font resolution (Xft.dpi, what desktop scale settings
// change) tells it first; then the density SDL reports, where the platform tells it; then, on
// X11, where SDL 2.26 reports none on many servers and ignores its high-density window flag, the
// screen's physical size. Rounded to a quarter and kept between 1 and 4.
#pragma once

namespace topten {

double DisplayScale(int displayIndex);

}  // namespace topten
