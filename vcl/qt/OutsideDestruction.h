#pragma once

#include <QAbstractNativeEventFilter>

// Tells a form's window when another X client destroyed it (xdotool
// windowclose, xkill's sort): Qt would go on as if it were still there.
class OutsideDestruction : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
