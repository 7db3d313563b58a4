#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose outer frame is `frame` stands so that it can be
// reached: `frame`'s own place where it lies inside the free area of its
// screen; otherwise moved just enough to lie inside it, and at the area's
// top-left corner in a direction in which it is larger than the area.
QPoint ReachablePlace(const QRect& frame);
