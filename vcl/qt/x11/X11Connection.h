#pragma once

#include <xcb/xcb.h>

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t* X11Connection();

// The atom of `name`, or XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
xcb_window_t Root(xcb_connection_t* connection);
// Whether the ATOM list `property` of `window` holds `atom`.
bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t atom);
