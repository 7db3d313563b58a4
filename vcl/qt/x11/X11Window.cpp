/*
 * Works on top-level windows through xcb directly, beside what Qt does with the same widgets. The
 * functions that take a widget get their connection from X11Connection() and, when it is null,
 * leave the X side alone; HideHandingOnKeyboard and ShowUnattached still run their callback then.
 * States are written straight into the window's property before the window manager has read it,
 * and asked for by a message to the root window afterwards. Two operations grab the server, so
 * that the window manager sees only the finished result of several steps.
 */
#include "qt/x11/X11.h"

#include "qt/x11/X11Connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// winId() creates the native window if the widget has none yet, so even this const access can have
// that effect.
xcb_window_t Id(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// Gives the focus to the first heir that can take it, so the order of the list is the order of
// preference. Nothing changes when no heir qualifies.
void PassKeyboardFocus(xcb_connection_t* connection, const QWidget* window, const std::vector<QWidget*>& heirs)
{
    // Asked of the server: Qt learns of focus changes only as their events arrive.
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    // A failed query counts as no focus, and the hand-over goes ahead.
    const xcb_window_t focused = focus ? focus->focus : xcb_window_t{XCB_NONE};
    std::free(focus);
    // Any other id means that some other window has the keyboard, perhaps another program's, and
    // it must not be taken from there.
    if (focused != Id(window) && focused != XCB_NONE && focused != XCB_INPUT_FOCUS_POINTER_ROOT &&
        focused != Root(connection))
        return;
    for (QWidget* heir : heirs) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, Id(heir)), nullptr);
        // The server refuses the focus to a window that is not viewable, that is, one that is
        // unmapped or has an unmapped ancestor. A missing reply counts as unmapped.
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (mapped) {
            // The window manager lets the program's windows take the focus
            // themselves (WM_TAKE_FOCUS), so the program may move it among them.
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, Id(heir), XCB_CURRENT_TIME);
            // HandOnKeyboard sends nothing afterwards, so the request must leave the buffer here.
            xcb_flush(connection);
            return;
        }
    }
}

// EWMH: the window manager changes a mapped window's state when asked at the root.
void RequestState(xcb_connection_t* connection, const QWidget* window, std::uint32_t action, const char* state)
{
    constexpr std::uint32_t kFromApplication = 1;
    // The message data in order: the action, the state, no second state, the source, and an unused
    // zero.
    SendToRoot(connection, Id(window), InternAtom(connection, "_NET_WM_STATE"),
               {action, InternAtom(connection, state), 0, kFromApplication, 0});
}

constexpr std::uint32_t kRemove = 0, kAdd = 1;

}  // namespace

bool XServerAnswers(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, so the error is asked for here and the object
    // is released either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

void SkipTaskbar(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appending does not look for duplicates, so this check keeps a repeated call from listing the
    // state twice.
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE || HasAtom(connection, Id(window), state, skip))
        return;
    // Qt keeps the states found on an unmapped window and adds its own when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, Id(window), state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

// The counterpart of SkipTaskbar for a mapped window. It is only a request; SkipsTaskbar tells
// whether the state is set.
void AskToSkipTaskbar(QWidget* window)
{
    if (xcb_connection_t* connection = X11Connection())
        RequestState(connection, window, kAdd, "_NET_WM_STATE_SKIP_TASKBAR");
}

bool SkipsTaskbar(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    return connection && HasAtom(connection, Id(window), InternAtom(connection, "_NET_WM_STATE"),
                                 InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"));
}

void HideHandingOnKeyboard(QWidget* window, const std::vector<QWidget*>& heirs, const std::function<void()>& hide)
{
    xcb_connection_t* connection = X11Connection();
    if (connection) {
        // Other clients' requests wait from here on, so the window manager cannot move the focus
        // between the hand-over and the hiding. The hand-over comes first, while the window may
        // still hold the focus.
        xcb_grab_server(connection);
        PassKeyboardFocus(connection, window, heirs);
    }
    hide();
    if (connection) {
        // The ungrab is buffered too; without the flush other clients could stay blocked.
        xcb_ungrab_server(connection);
        xcb_flush(connection);
    }
}

void HandOnKeyboard(QWidget* window, const std::vector<QWidget*>& heirs)
{
    if (xcb_connection_t* connection = X11Connection())
        PassKeyboardFocus(connection, window, heirs);
}

void Unmap(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    // This does nothing to a window already unmapped, and then only the synthetic event below
    // tells the window manager.
    xcb_unmap_window(connection, Id(window));
    // ICCCM: a synthetic UnmapNotify to the root withdraws the window for good.
    xcb_unmap_notify_event_t notice{};
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = Root(connection);
    notice.window = Id(window);
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
    xcb_flush(connection);
}

void PlaceClientAreaAt(QWidget* window, QPoint inside)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const qreal ratio = window->devicePixelRatioF();
    // Converts Qt's units to device pixels, halves rounding away from zero: at ratio 1.5, x = 101
    // gives 151.5 and so 152.
    const std::int32_t values[] = {static_cast<std::int32_t>(std::lround(inside.x() * ratio)),
                                   static_cast<std::int32_t>(std::lround(inside.y() * ratio))};
    // The values must follow the order of the mask bits, x before y.
    xcb_configure_window(connection, Id(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

void ShowUnattached(QWidget* window, const std::function<void()>& show)
{
    xcb_connection_t* connection = X11Connection();
    const xcb_atom_t state = connection ? InternAtom(connection, "_NET_WM_STATE") : xcb_atom_t{XCB_ATOM_NONE};
    const xcb_atom_t modal = connection ? InternAtom(connection, "_NET_WM_STATE_MODAL") : xcb_atom_t{XCB_ATOM_NONE};
    if (state == XCB_ATOM_NONE || modal == XCB_ATOM_NONE) {
        show();
        return;
    }
    // Held, the window manager reads the window's states only once they are
    // set anew: its answer to the map request waits for the server.
    xcb_grab_server(connection);
    show();
    // Read after show(), because Qt writes its own states when it maps the window.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, Id(window), state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four, so 12 bytes make three atoms.
        std::vector<xcb_atom_t> kept(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        std::erase(kept, modal);
        // Replacing keeps the other states; an empty list is written as a property without
        // elements.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, Id(window), state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(kept.size()), kept.data());
    }
    std::free(reply);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

void KeepTitleEmpty(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window->windowTitle().isEmpty())
        return;
    const xcb_atom_t name = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    // Zero elements leave the property present but empty, which differs from deleting it: a
    // missing one would let the window manager fall back to WM_NAME.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, Id(window), name, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

void BelongTo(QWidget* window, QWidget* entry)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_window_t parent = Id(entry);
    // Replaces any earlier parent, as a window is transient for one window at a time.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, Id(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                        1, &parent);
    xcb_flush(connection);
}

void Unshade(QWidget* window)
{
    if (xcb_connection_t* connection = X11Connection())
        RequestState(connection, window, kRemove, "_NET_WM_STATE_SHADED");
}
