#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t* X11Connection();

// The atom of `name`, or XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
xcb_window_t Root(xcb_connection_t* connection);
// Whether the ATOM list `property` of `window` holds `atom`.
bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t atom);

// A client message of `type` about `window` sent to the root, where the
// window manager reads what clients ask of it (EWMH).
void SendToRoot(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                const std::array<std::uint32_t, 5>& data);
// A hidden 1×1 window of the program's own under the root whose property
// changes the program is told: for a window manager to answer on.
xcb_window_t MakeAnsweredWindow(xcb_connection_t* connection, xcb_window_t root);
