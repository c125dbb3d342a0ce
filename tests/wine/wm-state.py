#!/usr/bin/env python3
"""Keeps the ICCCM WM_STATE of the top-level windows on $DISPLAY as a window
manager keeps it, and does nothing else: Normal once a window is mapped,
Withdrawn once it is withdrawn. Wine waits up to 2 s for the first before it
unmaps a managed window (every box dismissed, every program's window at its
end) and for the second before it maps one again, and a test's display has
no window manager. Prints "ready" once it watches.
  wm-state.py
"""
import ctypes
import sys

MAP_NOTIFY = 19
UNMAP_NOTIFY = 18
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROP_MODE_REPLACE = 0
WITHDRAWN, NORMAL = 0, 1


class XMapEvent(ctypes.Structure):
    # XMapEvent and XUnmapEvent alike up to their last member.
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("flag", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", XMapEvent), ("pad", ctypes.c_long * 24)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
# A window gone before its state is set is no fault of the test's.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("wm-state.py: cannot open the display")
    x11.XSetErrorHandler(ignore_errors)
    wm_state = x11.XInternAtom(display, b"WM_STATE", 0)
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    print("ready", flush=True)
    event = XEvent()
    while True:
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY and not event.map.flag:  # not override-redirect
            state = NORMAL
        elif event.type == UNMAP_NOTIFY:
            state = WITHDRAWN
        else:
            continue
        # Format 32 data is C longs: the state and the icon window.
        data = (ctypes.c_long * 2)(state, 0)
        x11.XChangeProperty(display, event.map.window, wm_state, wm_state, 32, PROP_MODE_REPLACE,
                            data, 2)
        x11.XFlush(display)


main()
