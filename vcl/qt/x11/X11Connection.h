#pragma once

struct xcb_connection_t;

// Qt's own connection to the X server; null on any other platform.
xcb_connection_t* X11Connection();
