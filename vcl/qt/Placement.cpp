#include "qt/Placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

// Where a frame of `length` starts inside an area, moved no further than
// needed, `margin` away from the edge it is moved to.
int Inside(int start, int length, int areaStart, int areaLength, int margin)
{
    if (start >= areaStart && start + length <= areaStart + areaLength)
        return start;
    if (length + 2 * margin > areaLength)
        return areaStart + margin;
    return std::clamp(start, areaStart + margin, areaStart + areaLength - length - margin);
}

}  // namespace

QPoint ReachablePlace(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Scaled, the desktop's frame is drawn in device pixels and Qt rounds its
    // margins to whole pixels of the program's own: the frame may reach one of
    // those beyond what its size says, so a moved frame keeps that much away.
    const int margin = screen->devicePixelRatio() == 1 ? 0 : 1;
    return {Inside(frame.x(), frame.width(), area.x(), area.width(), margin),
            Inside(frame.y(), frame.height(), area.y(), area.height(), margin)};
}

QPoint ClearOf(const QRect& box, const QRect& keep, const QRect& area)
{
    if (!box.intersects(keep))
        return box.topLeft();
    const QPoint candidates[] = {
        {box.x(), keep.bottom() + 1},  // down
        {box.x(), keep.top() - box.height()},  // up
        {keep.right() + 1, box.y()},  // right
        {keep.left() - box.width(), box.y()},  // left
    };
    std::optional<QPoint> nearest;
    for (const QPoint& place : candidates) {
        const bool inside = area.contains(QRect(place, box.size()));
        if (inside &&
            (!nearest || (place - box.topLeft()).manhattanLength() < (*nearest - box.topLeft()).manhattanLength()))
            nearest = place;
    }
    return nearest.value_or(box.topLeft());
}
