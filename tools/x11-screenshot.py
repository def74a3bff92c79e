#!/usr/bin/env python3
"""Screenshot of an X display (the virtual one of xvfb-run) as PNG.

    x11-screenshot.py OUT.png [--wait-colours N] [--timeout SECONDS] [--settle SECONDS]

Captures the root window through libX11 and writes the part that is not
black (the windows on it). With --wait-colours it captures again every
quarter second until the picture holds at least N distinct colours (a
skinned window has painted), and fails after the timeout; --settle then
waits that long and captures once more, for what the window shows later. Needs only the
standard library and libX11, which wine brings.
"""
import argparse
import ctypes
import struct
import sys
import time
import zlib


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def open_x11():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def capture(x11, display):
    """The root window's pixels as rows of little-endian 32-bit words."""
    root = x11.XDefaultRootWindow(display)
    width = x11.XDisplayWidth(display, 0)
    height = x11.XDisplayHeight(display, 0)
    image = x11.XGetImage(display, root, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        raise RuntimeError("XGetImage failed")
    info = image.contents
    if info.bits_per_pixel != 32:
        raise RuntimeError("only 32-bit displays are supported (got %d)" % info.bits_per_pixel)
    raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
    rows = [raw[y * info.bytes_per_line:y * info.bytes_per_line + info.width * 4]
            for y in range(info.height)]
    x11.XFree(info.data)
    x11.XFree(image)
    # ZPixmap words are blue, green, red and an unused byte: clear that one.
    return [bytes(b if i % 4 != 3 else 0 for i, b in enumerate(row)) if any(row[3::4]) else row
            for row in rows]


def crop_to_windows(rows):
    """The rectangle around everything that is not black."""
    used = [y for y, row in enumerate(rows) if row.strip(b"\x00")]
    if not used:
        return rows
    left = min(len(rows[y]) - len(rows[y].lstrip(b"\x00")) for y in used) // 4
    right = (max(len(rows[y].rstrip(b"\x00")) for y in used) + 3) // 4
    return [row[left * 4:right * 4] for row in rows[used[0]:used[-1] + 1]]


def colour_count(rows):
    colours = set()
    for row in rows:
        colours.update(struct.iter_unpack("<I", row))
    return len(colours)


def write_png(path, rows):
    height = len(rows)
    width = len(rows[0]) // 4 if rows else 0
    data = bytearray()
    for row in rows:
        data.append(0)
        rgb = bytearray(width * 3)
        rgb[0::3] = row[2::4]
        rgb[1::3] = row[1::4]
        rgb[2::3] = row[0::4]
        data += rgb

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(data), 9)))
        out.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--wait-colours", type=int, default=0)
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--settle", type=float, default=0.0)
    args = parser.parse_args()

    x11 = open_x11()
    display = x11.XOpenDisplay(None)
    if not display:
        print("x11-screenshot: cannot open the display", file=sys.stderr)
        return 2
    deadline = time.monotonic() + args.timeout
    while True:
        rows = crop_to_windows(capture(x11, display))
        colours = colour_count(rows)
        if colours >= args.wait_colours or time.monotonic() > deadline:
            break
        time.sleep(0.25)
    if colours >= args.wait_colours and args.settle > 0:
        time.sleep(args.settle)
        settled = crop_to_windows(capture(x11, display))
        if colour_count(settled) >= args.wait_colours:
            rows = settled
            colours = colour_count(settled)
    x11.XCloseDisplay(display)
    write_png(args.out, rows)
    print("screenshot %s: %d x %d, %d colours" % (args.out, len(rows[0]) // 4 if rows else 0, len(rows), colours))
    return 0 if colours >= args.wait_colours else 1


if __name__ == "__main__":
    sys.exit(main())
