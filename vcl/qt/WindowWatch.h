#pragma once

#include <QAbstractNativeEventFilter>

// What happens to the forms' X windows behind Qt's back: another client
// destroying one (xdotool windowclose, xkill's sort), which Qt would not
// notice, and a window manager mapping one late, after the program had
// already hidden it, which Qt would leave on the screen.
class WindowWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
