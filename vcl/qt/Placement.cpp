#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

int Inside(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint ReachablePlace(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    return {Inside(frame.x(), frame.width(), area.x(), area.width()),
            Inside(frame.y(), frame.height(), area.y(), area.height())};
}
