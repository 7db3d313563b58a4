#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose outer frame is `frame` stands so that it can be
// reached: `frame`'s own place where it lies inside the free area of its
// screen; otherwise moved just enough to lie inside it, and at the area's
// top-left corner in a direction in which it is larger than the area. At a
// scale factor other than 1, a moved frame keeps one pixel of the program's
// own from the edge it is moved to, for the rounding of the desktop's frame.
QPoint ReachablePlace(const QRect& frame);
// Where a box whose outer frame is `box` stands so that `keep` stays wholly
// visible: where it is, unless it covers part of `keep`; otherwise moved the
// least distance that clears `keep` while it stays inside `area` (down first,
// then up, right and left where moves are as long). Where no such move
// exists, where it is.
QPoint ClearOf(const QRect& box, const QRect& keep, const QRect& area);
