#!/usr/bin/env python3
"""Sends key presses and clicks to the X display through the XTEST extension (libXtst through ctypes),
for measurements in a real window (scripts/window-cpu.sh).
Usage: xtest-input.py STEP... with STEP key:NAME, down:NAME, up:NAME, type:TEXT, click:X,Y or sleep:SECONDS"""
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
d = x11.XOpenDisplay(None)
if not d:
    sys.exit("no display")
def code(name):
    return x11.XKeysymToKeycode(d, x11.XStringToKeysym(name.encode()))
def key(name, down):
    xtst.XTestFakeKeyEvent(d, code(name), 1 if down else 0, 0); x11.XFlush(d)
for cmd in sys.argv[1:]:
    kind, _, arg = cmd.partition(":")
    if kind == "key":
        key(arg, True); time.sleep(0.05); key(arg, False); time.sleep(0.05)
    elif kind == "down":
        key(arg, True)
    elif kind == "up":
        key(arg, False)
    elif kind == "type":
        for ch in arg:
            name = ch
            if ch.isupper():
                key("Shift_L", True); key(ch, True); key(ch, False); key("Shift_L", False)
            else:
                key(name, True); key(name, False)
            time.sleep(0.05)
    elif kind == "click":
        x, y = map(int, arg.split(","))
        xtst.XTestFakeMotionEvent(d, -1, x, y, 0); x11.XFlush(d); time.sleep(0.1)
        xtst.XTestFakeButtonEvent(d, 1, 1, 0); x11.XFlush(d); time.sleep(0.05)
        xtst.XTestFakeButtonEvent(d, 1, 0, 0); x11.XFlush(d)
    elif kind == "sleep":
        time.sleep(float(arg))
    x11.XFlush(d)
