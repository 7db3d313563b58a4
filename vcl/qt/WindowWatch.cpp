#include "qt/WindowWatch.h"

#include "qt/FormWindow.h"

#include <xcb/xcb.h>

namespace {

// Qt destroys its own windows only along with their widgets, which are gone
// from the lookup by the time the notice arrives.
FormWindow* FormOf(xcb_window_t id)
{
    auto* window = dynamic_cast<FormWindow*>(QWidget::find(id));
    return window && window->internalWinId() == id ? window : nullptr;
}

}  // namespace

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
        if (FormWindow* window = FormOf(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
            window && window->onDestroyedOutside)
            window->onDestroyedOutside();
        break;
    case XCB_MAP_NOTIFY:
        if (FormWindow* window = FormOf(static_cast<const xcb_map_notify_event_t*>(message)->window);
            window && !window->isVisible() && window->onMappedWhileHidden)
            window->onMappedWhileHidden();
        break;
    }
    return false;
}
