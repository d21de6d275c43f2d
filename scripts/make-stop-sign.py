#!/usr/bin/env python3
"""Draws the stop sign of the cancel notice (":/images/Stop-256.png"): a red
octagon with a white horizontal bar on a transparent 256 x 256 RGBA canvas.
Deterministic, pure Python (zlib + struct); the build runs it.
Run: python3 scripts/make-stop-sign.py <output.png>
"""
import math
import struct
import sys
import zlib

SIZE = 256
RED = (200, 16, 16, 255)
RIM = (255, 255, 255, 255)
WHITE = (255, 255, 255, 255)


def inside_octagon(x, y, radius):
    # A regular octagon with flat sides facing the axes: |x|, |y| <= r and |x| + |y| <= r * sqrt(2).
    dx, dy = abs(x), abs(y)
    return dx <= radius and dy <= radius and dx + dy <= radius * math.sqrt(2.0)


def pixel(x, y):
    cx = x + 0.5 - SIZE / 2.0
    cy = y + 0.5 - SIZE / 2.0
    if not inside_octagon(cx, cy, 124.0):
        return (0, 0, 0, 0)
    if not inside_octagon(cx, cy, 114.0):
        return RIM
    if abs(cx) <= 80.0 and abs(cy) <= 18.0:
        return WHITE
    return RED


def write_png(path):
    rows = []
    for y in range(SIZE):
        rows.append(b"\x00" + bytes(c for x in range(SIZE) for c in pixel(x, y)))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    write_png(sys.argv[1])
