#include "qt/FormWindow.h"
#include "qt/x11/X11.h"

#include <QDialog>

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace {

using std::chrono::steady_clock;

// A window switcher grabs the keyboard while the player chooses, and
// activates the window chosen while it holds it (mutter) or just after it
// let go (openbox, xfwm4, kwin). A window manager focusing a window on its
// own grabs nothing. Any other grab (a menu's) is over long before the next
// activation.
constexpr std::chrono::milliseconds kChoiceAfterGrab(500);
bool keyboardGrabbed = false;
std::optional<steady_clock::time_point> grabEnded;

// Qt destroys its own windows only along with their widgets, which are gone
// from the lookup by the time the notice arrives.
FormWindow* FormOf(xcb_window_t id)
{
    auto* window = dynamic_cast<FormWindow*>(QWidget::find(id));
    return window && window->internalWinId() == id ? window : nullptr;
}

QDialog* DialogOf(xcb_window_t id)
{
    auto* dialog = qobject_cast<QDialog*>(QWidget::find(id));
    return dialog && dialog->internalWinId() == id ? dialog : nullptr;
}

class X11Watch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t id = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
            if (FormWindow* window = FormOf(id))
                window->Owner().DestroyedOutside();
            else if (QDialog* box = DialogOf(id))
                // A message box another client destroyed counts as dismissed
                // by OK; its modal loop would otherwise wait for ever.
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            break;
        }
        case XCB_MAP_NOTIFY:
            if (FormWindow* window = FormOf(static_cast<const xcb_map_notify_event_t*>(message)->window);
                window && !window->isVisible())
                window->Owner().MappedWhileHidden();
            break;
        case XCB_FOCUS_OUT:
            if (const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
                focus->mode == XCB_NOTIFY_MODE_GRAB && FormOf(focus->event)) {
                keyboardGrabbed = true;
                grabEnded.reset();
            }
            break;
        case XCB_FOCUS_IN:
            if (const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
                focus->mode == XCB_NOTIFY_MODE_UNGRAB && keyboardGrabbed && !grabEnded)
                grabEnded = steady_clock::now();
            break;
        }
        return false;
    }
};

}  // namespace

bool TakeSwitcherChoice()
{
    const bool chosen = keyboardGrabbed && (!grabEnded || steady_clock::now() - *grabEnded < kChoiceAfterGrab);
    keyboardGrabbed = false;
    grabEnded.reset();
    return chosen;
}

std::unique_ptr<QAbstractNativeEventFilter> WatchX11Windows()
{
    return std::make_unique<X11Watch>();
}
