/*
 * Talks to the X server over the connection Qt already holds. The functions that ask the server
 * something wait for its reply and free it themselves; those that only send flush at the end, or
 * the request could sit in xcb's buffer. Apart from X11Connection, they need a connection that
 * isn't null.
 */
#include "qt/x11/X11Connection.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create an atom it lacks, so XCB_ATOM_NONE comes back only where the
    // request failed.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    // The first screen's root, read from the connection's setup data without a round trip.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t atom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (!reply)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes hold 3 atoms. An absent property has format 0 and counts as
    // an empty list.
    const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
    const bool found = std::find(atoms, atoms + count, atom) != atoms + count;
    std::free(reply);
    return found;
}

void SendToRoot(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                const std::array<std::uint32_t, 5>& data)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = type;
    std::copy(data.begin(), data.end(), request.data.data32);
    // The window manager selects the redirect mask on the root, and so receives the message.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

xcb_window_t MakeAnsweredWindow(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Input-only and not mapped here; destroying it is left to the caller.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    return window;
}
