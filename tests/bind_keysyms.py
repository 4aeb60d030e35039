#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Binds each KEYSYM that no key of the X server's keyboard gives to a spare keycode, for good.

Usage: tests/bind_keysyms.py KEYSYM...   (DISPLAY names the server)

xdotool types a keysym the keyboard lacks (Cyrillic_es, the «с» of a Russian menu's "В&ставить")
by binding it to a spare keycode, pressing that key and unbinding it at once. A program that
reads the new keyboard map only after the unbinding (as Qt does when a busy machine delays its
event loop) then sees a key with no symbol, and the menu stays open. Run before the program
starts, so that it reads these keysyms with its first map and xdotool never rebinds.
"""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_int)]
x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                    ctypes.POINTER(ctypes.c_int)]
x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


def main(names):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("bind_keysyms: cannot open the display")
    low, high = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per = ctypes.c_int()
    table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
    rows = [[table[k * per.value + i] for i in range(per.value)] for k in range(count)]
    x11.XFree(table)
    given = {sym for row in rows for sym in row if sym}
    spare = [low.value + k for k, row in enumerate(rows) if not any(row)]
    # The last spare keycodes, so that xdotool's own scratch keycode (its first) stays spare.
    for name in names:
        sym = x11.XStringToKeysym(name.encode())
        if not sym:
            sys.exit(f"bind_keysyms: no keysym {name}")
        if sym in given:
            continue
        if not spare:
            sys.exit("bind_keysyms: no spare keycode")
        syms = (ctypes.c_ulong * 2)(sym, sym)
        x11.XChangeKeyboardMapping(display, spare.pop(), 2, syms, 1)
        given.add(sym)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main(sys.argv[1:])
