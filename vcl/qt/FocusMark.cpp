#include "qt/FocusMark.h"

#include <QPainter>

void FocusMark::paintEvent(QPaintEvent*)
{
    // QFocusFrame stands margins wider than its widget on every side and
    // masks out the widget's own place, so filling it leaves a ring.
    QPainter(this).fillRect(rect(), palette().highlight());
}
