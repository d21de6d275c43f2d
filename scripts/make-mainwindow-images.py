#!/usr/bin/env python3
"""Draws the check-box indicator and combo-box arrow images of the application
style sheet into resources/images/ (RGBA PNGs). Pure Python (zlib + struct).

Check boxes: 15 x 15, a framed box in a neutral grey that reads on the dark and
the light styles, a light tick when checked; hover lightens, pressed darkens,
disabled fades. Combo-box arrows: 9 x 6 light triangles; the "_on" variant is
the pressed state (the style sheet shifts it by one pixel).
Run: python3 scripts/make-mainwindow-images.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")


def write_png(path, w, h, px):
    raw = b"".join(b"\x00" + bytes(c for p in px[y * w:(y + 1) * w] for c in p) for y in range(h))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def scale(c, f):
    return tuple(min(255, int(v * f)) for v in c[:3]) + (c[3],)


TICK = [(3, 7), (4, 8), (5, 9), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5)]


def checkbox(checked, light, alpha):
    s = 15
    border = scale((40, 40, 40, alpha), light)
    top, bottom = scale((150, 150, 150, alpha), light), scale((105, 105, 105, alpha), light)
    tick = scale((245, 245, 245, alpha), 1.0)
    px = []
    for y in range(s):
        for x in range(s):
            if x in (0, s - 1) or y in (0, s - 1):
                px.append(border)
            else:
                t = y / (s - 1)
                px.append(tuple(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + (alpha,))
    if checked:
        for (x, y) in TICK:
            for dy in (0, 1):
                px[(y + dy) * s + x] = tick
    return s, s, px


def arrow(colour):
    w, h = 9, 6
    px = [(0, 0, 0, 0)] * (w * h)
    for y in range(5):
        for x in range(y, w - y):
            px[(y + 1) * w + x] = colour
    return w, h, px


def main():
    os.makedirs(OUT, exist_ok=True)
    states = {"": (1.0, 255), "_hover": (1.2, 255), "_pressed": (0.8, 255), "_disabled": (1.0, 110)}
    for checked, name in ((True, "checkbox_checked"), (False, "checkbox_unchecked")):
        for suffix, (light, alpha) in states.items():
            write_png(os.path.join(OUT, name + suffix + ".png"), *checkbox(checked, light, alpha))
    write_png(os.path.join(OUT, "combobox_downarrow.png"), *arrow((230, 230, 230, 255)))
    write_png(os.path.join(OUT, "combobox_downarrow_on.png"), *arrow((255, 255, 255, 255)))


if __name__ == "__main__":
    main()
