#include "OutsideDestruction.h"

#include "FormWindow.h"

#include <xcb/xcb.h>

bool OutsideDestruction::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Qt destroys its own windows only along with their widgets, which are
    // gone from the lookup by the time the notice arrives.
    auto* window = dynamic_cast<FormWindow*>(QWidget::find(destroyed->window));
    if (window && window->internalWinId() == destroyed->window && window->onDestroyedOutside)
        window->onDestroyedOutside();
    return false;
}
