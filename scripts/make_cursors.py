#!/usr/bin/env python3
"""Draws the program's 14 mouse cursors (32 x 32 RGBA PNGs) into
resources/widgets/cursor/. Pure Python (zlib + struct), so it runs anywhere.

Each cursor is a black shape with a one-pixel white halo, so it reads on dark
and light images alike. The hot spots live in the code (HDRCursor::Init); the
shapes are drawn so that the hot spot sits on the tip or centre.
Run: python3 scripts/make_cursors.py
"""
import math
import os
import struct
import zlib

SIZE = 32
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "widgets", "cursor")


def blank():
    return [[False] * SIZE for _ in range(SIZE)]


def inside(x, y):
    return 0 <= x < SIZE and 0 <= y < SIZE


def polygon(m, pts):
    """Fills a polygon (even-odd rule, sampled at pixel centres)."""
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            if c:
                m[y][x] = True


def line(m, x0, y0, x1, y1, w):
    """A segment of half-width w around the pixel centres."""
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy
    for y in range(SIZE):
        for x in range(SIZE):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
            d = math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))
            if d <= w:
                m[y][x] = True


def disc(m, cx, cy, r):
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x - cx, y - cy) <= r:
                m[y][x] = True


def ring(m, cx, cy, r, w):
    for y in range(SIZE):
        for x in range(SIZE):
            if abs(math.hypot(x - cx, y - cy) - r) <= w:
                m[y][x] = True


def rect(m, x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if inside(x, y):
                m[y][x] = True


def clear(m, x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if inside(x, y):
                m[y][x] = False


def stamp(m):
    """The small stamp mark of the stamp variants, bottom right."""
    rect(m, 22, 24, 30, 26)
    rect(m, 25, 19, 27, 23)
    rect(m, 21, 28, 31, 29)


def to_png(m, path):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            if m[y][x]:
                row += bytes([0, 0, 0, 255])
            elif any(inside(x + a, y + b) and m[y + b][x + a] for a in (-1, 0, 1) for b in (-1, 0, 1)):
                row += bytes([255, 255, 255, 255])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def arrow():
    m = blank()
    polygon(m, [(0, 0), (0, 21), (5, 16), (9, 24), (12, 23), (8, 15), (15, 15)])
    return m


def pipette():
    m = blank()  # tip at the bottom-left pixel (0, 31)
    line(m, 0.5, 30.5, 17, 14, 1.2)
    line(m, 14, 11, 21, 18, 1.5)
    disc(m, 22, 9, 5)
    return m


def open_hand():
    m = blank()  # centred on (8, 8)
    rect(m, 3, 7, 13, 14)
    for x in (3, 6, 9, 12):
        line(m, x + 0.5, 1.5 if x in (6, 9) else 3, x + 0.5, 8, 0.9)
    line(m, 1, 7, 3, 11, 1.0)
    return m


def closed_hand():
    m = blank()
    rect(m, 3, 6, 13, 14)
    for x in (4, 7, 10, 13):
        disc(m, x, 5.5, 1.5)
    line(m, 1, 9, 3, 11, 1.0)
    return m


def cross():
    m = blank()  # Qt centres the hot spot: (16, 16)
    rect(m, 16, 4, 16, 13)
    rect(m, 16, 19, 16, 28)
    rect(m, 4, 16, 13, 16)
    rect(m, 19, 16, 28, 16)
    return m


def paint():
    m = blank()  # brush tip at (0, 0)
    polygon(m, [(0, 0), (7, 3), (4, 7)])
    line(m, 5, 5, 20, 20, 2.0)
    return m


def smooth():
    m = blank()  # a soft drop whose tip is (0, 0)
    polygon(m, [(0, 0), (10, 4), (4, 10)])
    disc(m, 10, 10, 6)
    clear(m, 9, 9, 11, 11)
    return m


def clear_tool():
    m = blank()  # an eraser whose corner is (0, 0)
    polygon(m, [(0, 0), (9, 0), (20, 11), (11, 20), (0, 9)])
    line(m, 5.5, 13.5, 13.5, 5.5, 0.6)
    return m


def deghost():
    m = blank()
    polygon(m, [(0, 0), (6, 2), (2, 6)])
    disc(m, 12, 11, 7)
    rect(m, 5, 11, 19, 22)
    for x in (7, 12, 17):
        clear(m, x, 21, x + 1, 22)
    clear(m, 9, 9, 10, 11)
    clear(m, 14, 9, 15, 11)
    return m


def drag_direction():
    m = blank()  # four arrows around (8, 8)
    rect(m, 8, 2, 8, 14)
    rect(m, 2, 8, 14, 8)
    polygon(m, [(8.5, 0), (5.5, 3.5), (11.5, 3.5)])
    polygon(m, [(8.5, 17), (5.5, 13.5), (11.5, 13.5)])
    polygon(m, [(0, 8.5), (3.5, 5.5), (3.5, 11.5)])
    polygon(m, [(17, 8.5), (13.5, 5.5), (13.5, 11.5)])
    return m


def fill():
    m = blank()  # a tilted bucket pouring onto (10, 21)
    polygon(m, [(8, 8), (18, 2), (26, 14), (16, 20)])
    clear(m, 14, 8, 18, 12)
    line(m, 10, 14, 10, 20, 1.0)
    disc(m, 10, 20, 1.5)
    return m


def with_stamp(f):
    def g():
        m = f()
        stamp(m)
        return m
    return g


CURSORS = {
    "Arrow": arrow,
    "Pipette": pipette,
    "ClosedHand": closed_hand,
    "OpenHand": open_hand,
    "Cross": cross,
    "Paint": paint,
    "PaintStamp": with_stamp(paint),
    "Smooth": smooth,
    "SmoothStamp": with_stamp(smooth),
    "DeGhost": deghost,
    "Clear": clear_tool,
    "ClearStamp": with_stamp(clear_tool),
    "DragDirection": drag_direction,
    "Fill": fill,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in CURSORS.items():
        to_png(draw(), os.path.join(OUT, "Cursor_%s.png" % name))
    print("wrote %d cursors to %s" % (len(CURSORS), os.path.normpath(OUT)))
