#!/usr/bin/env python3
"""A desktop panel for tests: a dock window along the bottom of the screen, HEIGHT pixels high,
holding a strut, as a task bar does, so that the window manager leaves the rest of the screen as
the work area. Prints "ready" once mapped and stays until it is stopped.
Usage: dock.py HEIGHT (on the display DISPLAY names)"""

import ctypes
import signal
import sys

PROP_MODE_REPLACE = 0
XA_ATOM = 4
XA_CARDINAL = 6
XA_WM_SIZE_HINTS = 41
US_POSITION, US_SIZE = 1, 2


def main():
    height = int(sys.argv[1])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("dock.py: no display")
    width, screen_height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, screen_height - height, width,
                                     height, 0, 0, 0x808080)

    def put(name, kind, values):
        data = (ctypes.c_ulong * len(values))(*values)  # Xlib takes 32-bit properties as longs
        x11.XChangeProperty(display, window, x11.XInternAtom(display, name.encode(), 0), kind, 32,
                            PROP_MODE_REPLACE, data, len(values))

    # Its place is its own: a window manager would otherwise place it as it places any window.
    top = screen_height - height
    put("WM_NORMAL_HINTS", XA_WM_SIZE_HINTS, [US_POSITION | US_SIZE, 0, top, width, height] + [0] * 13)
    put("_NET_WM_WINDOW_TYPE", XA_ATOM, [x11.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_DOCK", 0)])
    put("_NET_WM_STRUT", XA_CARDINAL, [0, 0, 0, height])
    put("_NET_WM_STRUT_PARTIAL", XA_CARDINAL, [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    x11.XMapWindow(display, window)
    x11.XFlush(display)
    print("ready", flush=True)
    signal.pause()  # until stopped


if __name__ == "__main__":
    main()
