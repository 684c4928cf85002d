"""Pointer, keys and screenshots for the end-to-end scenarios, on the X display of the Wine session.

The pointer and keys go through xdotool, so the program gets real input events; screenshots are
read from the X server as raw RGB to look at single pixels. Screen
coordinates are X root coordinates, which are Wine's screen coordinates.
"""
import ctypes
import os
import subprocess
import time

EXE = os.environ.get("TOVENK_EXE", "")
# The environment of every tool but Wine whose output is read: messages and numbers in the C
# locale, whatever the session's. Wine itself keeps the session's locale (code page 936).
TOOL_ENV = dict(os.environ, LC_ALL="C")


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, stdin=subprocess.DEVNULL, timeout=30, env=TOOL_ENV)


def pointer_position():
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                         stdin=subprocess.DEVNULL, timeout=30, env=TOOL_ENV).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def move_pointer(x, y, settle=0.15):
    # --sync waits for the move to arrive, and waits long when the pointer is there already.
    if pointer_position() != (x, y):
        xdotool("mousemove", "--sync", x, y)
    time.sleep(settle)


def press_left(x, y):
    move_pointer(x, y)
    xdotool("mousedown", 1)


def release_left():
    xdotool("mouseup", 1)
    time.sleep(0.15)


def click(x, y, button=1, settle=0.3):
    move_pointer(x, y)
    xdotool("click", button)
    time.sleep(settle)


def double_click(x, y, settle=0.3):
    move_pointer(x, y)
    xdotool("click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(settle)


def drag(x1, y1, x2, y2, steps=6):
    """Left button down at (x1, y1), moved in steps to (x2, y2), released there."""
    press_left(x1, y1)
    for i in range(1, steps + 1):
        xdotool("mousemove", x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
        time.sleep(0.05)
    release_left()


def key_down(key):
    xdotool("keydown", key)


def key_up(key):
    xdotool("keyup", key)


def artifacts_dir():
    """build/<preset>/e2e-artifacts beside the program under test."""
    folder = os.path.join(os.path.dirname(EXE) or ".", "e2e-artifacts")
    os.makedirs(folder, exist_ok=True)
    return folder


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDisplayWidth.argtypes = xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.POINTER(_XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    return xlib


def _grab_screen():
    """(width, height, RGB bytes) of the whole screen, read from the X server in one request:
    a screenshot costs no process, so waiting for a pixel can look often."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not display:
        raise AssertionError("cannot open the X display")
    try:
        width, height = xlib.XDisplayWidth(display, 0), xlib.XDisplayHeight(display, 0)
        image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), 0, 0, width, height, 0xFFFFFFFF, 2)
        if not image:
            raise AssertionError("XGetImage of the screen failed")
        try:
            i = image.contents
            if (i.bits_per_pixel, i.byte_order, i.red_mask, i.green_mask, i.blue_mask) != (32, 0, 0xFF0000, 0xFF00, 0xFF):
                raise AssertionError("unexpected screen format: %d bits per pixel, masks %x %x %x" % (
                    i.bits_per_pixel, i.red_mask, i.green_mask, i.blue_mask))
            bgrx = ctypes.string_at(i.data, i.bytes_per_line * height)
            if i.bytes_per_line != width * 4:
                bgrx = b"".join(bgrx[y * i.bytes_per_line:y * i.bytes_per_line + width * 4] for y in range(height))
            rgb = bytearray(width * height * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
            return width, height, bytes(rgb)
        finally:
            xlib.XFree(image.contents.data)
            xlib.XFree(image)
    finally:
        xlib.XCloseDisplay(display)


class Shot:
    """A screenshot of the whole screen; pixel(x, y) gives (red, green, blue). Kept as
    build/<preset>/e2e-artifacts/<name>.ppm (save=False keeps it in memory only)."""

    def __init__(self, name, save=True):
        self.path = os.path.join(artifacts_dir(), name + ".ppm")
        self.width, self.height, self.raw = _grab_screen()
        if save:
            self.save()

    def save(self):
        with open(self.path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.raw)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.raw[i:i + 3])

    def pixels(self, left, top, right, bottom):
        """Every pixel of the box [left, right) x [top, bottom)."""
        return [self.pixel(x, y) for y in range(max(top, 0), min(bottom, self.height))
                for x in range(max(left, 0), min(right, self.width))]

    def count(self, colour, box, tolerance=0):
        return sum(1 for p in self.pixels(*box) if all(abs(a - b) <= tolerance for a, b in zip(p, colour)))


def wait_shot(name, ready, timeout=10.0):
    """A screenshot once `ready(shot)` holds, or the last one taken when `timeout` ran out: the
    program paints in its own time after a pointer move, a press or its start."""
    end = time.monotonic() + timeout
    while True:
        shot = Shot(name, save=False)
        if ready(shot) or time.monotonic() >= end:
            shot.save()
            return shot
        time.sleep(0.05)


def rgb_of_colorref(value):
    """(red, green, blue) of a COLORREF 0x00BBGGRR."""
    return value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_shape_other_than(previous, timeout=5.0):
    """The pointer's shape once it differs from `previous`, or the same shape after `timeout`."""
    end = time.monotonic() + timeout
    while True:
        shape = cursor_shape()
        if shape != previous or time.monotonic() >= end:
            return shape
        time.sleep(0.05)


def cursor_shape():
    """The pointer's current shape as the X server shows it: (width, height, hot spot, pixels).

    Wine turns each Windows cursor into an X cursor, so two positions show the same Windows
    cursor exactly when their shapes are equal."""
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not display:
        raise AssertionError("cannot open the X display")
    try:
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            raise AssertionError("no cursor image")
        c = image.contents
        shape = (c.width, c.height, c.xhot, c.yhot, tuple(c.pixels[i] for i in range(c.width * c.height)))
        xlib.XFree(image)
        return shape
    finally:
        xlib.XCloseDisplay(display)
