/*
 * Checks the platform name before asking the application object for its native X11 interface.
 */
#include "qt/x11/X11Connection.h"

#include <QGuiApplication>

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
