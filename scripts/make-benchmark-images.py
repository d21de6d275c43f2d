#!/usr/bin/env python3
"""Draws the pictures of the benchmark window into a folder:
  Benchmark1.png  2560 x 512 RGB: five procedural 512 x 512 scenes side by side
                  (a face, a city at night, a road with lane markings, leaves on a
                  path, a garden wall), each with seeded noise for the denoisers;
  Tacho.png       63 x 63 RGBA: a white dial with ticks from -120 to +120 degrees;
  Star100/075/050/025/000.png  20 x 20 RGBA: a star filled from the left by
                  the fraction in its name.
Deterministic (fixed seeds), pure Python (zlib + struct); the build runs it.
Run: python3 scripts/make-benchmark-images.py <output-folder>
"""
import math
import os
import random
import struct
import sys
import zlib

PANEL = 512


def write_png(path, width, height, rows, channels):
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


# ---- The five scenes: each returns the clean (r, g, b) at (x, y) of its panel.

def portrait(x, y):
    dx, dy = (x - 256) / 120.0, (y - 230) / 160.0
    if dx * dx + dy * dy < 1.0:
        shade = 1.0 - 0.35 * (dx * dx + dy * dy)
        r, g, b = 225 * shade, 180 * shade, 150 * shade
        for ex in (206, 306):
            if (x - ex) ** 2 + ((y - 200) * 2) ** 2 < 18 ** 2:
                r, g, b = 60, 40, 30
        if abs(x - 256) < 45 and abs(y - 300) < 6:
            r, g, b = 170, 70, 70
        return r, g, b
    if y > 380 and abs(x - 256) < 200 - (512 - y) * 0.3:
        return 50, 70, 120
    return 90 + y * 0.15, 110 + y * 0.1, 130


def city(x, y):
    r, g, b = 10, 12, 30 + y * 0.05
    for i in range(9):
        left = i * 57
        top = 180 + ((i * 97) % 170)
        if left <= x < left + 50 and y >= top:
            r, g, b = 25, 25, 35
            if (x - left) % 10 in (3, 4, 5) and (y - top) % 14 in (4, 5, 6, 7) and ((x // 10 + y // 14 + i) % 3):
                r, g, b = 240, 200, 90
    if (x - 420) ** 2 + (y - 70) ** 2 < 22 ** 2:
        r, g, b = 235, 235, 215
    return r, g, b


def road(x, y):
    r = g = b = 95 + 20 * math.sin(x * 0.05) * math.sin(y * 0.07)
    centre = 256 + (y - 256) * 0.15
    if abs(x - centre) < 6 and (y // 40) % 2 == 0:
        r, g, b = 235, 235, 230
    for edge in (60, 452):
        if abs(x - edge - (y - 256) * 0.05) < 5:
            r, g, b = 230, 200, 40
    return r, g, b


def leaves(x, y):
    r, g, b = 110, 90, 60
    for i in range(40):
        cx = (i * 131) % 512
        cy = (i * 223 + 37) % 512
        if abs(x - cx) > 34 or abs(y - cy) > 34:
            continue
        a = i * 0.7
        u = (x - cx) * math.cos(a) + (y - cy) * math.sin(a)
        v = -(x - cx) * math.sin(a) + (y - cy) * math.cos(a)
        if (u / 34.0) ** 2 + (v / 16.0) ** 2 < 1.0:
            tone = (i * 53) % 100
            r, g, b = 170 + tone * 0.8, 70 + tone * 0.9, 20
    return r, g, b


def wall(x, y):
    row = y // 32
    shift = 32 if row % 2 else 0
    if y % 32 < 3 or (x + shift) % 64 < 3:
        return 190, 185, 175
    tone = ((x + shift) // 64 * 37 + row * 71) % 40
    return 150 + tone, 70 + tone * 0.5, 50


SCENES = (portrait, city, road, leaves, wall)


def benchmark_picture(path):
    rng = random.Random(1729)
    noise = [int(rng.gauss(0.0, 12.0)) for _ in range(65536)]
    rows = []
    for y in range(PANEL):
        row = bytearray()
        k = (y * 7919) & 0xFFFF
        for scene in SCENES:
            for x in range(PANEL):
                r, g, b = scene(x, y)
                n = noise[k]
                k = (k + 3) & 0xFFFF
                row += bytes((clamp(r + n), clamp(g + noise[(k + 1) & 0xFFFF]), clamp(b + n // 2)))
        rows.append(row)
    write_png(path, 5 * PANEL, PANEL, rows, 3)


def tacho(path):
    size = 63
    c = size / 2.0
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy)
            pix = (0, 0, 0, 0)
            if d < 31.0:
                pix = (250, 250, 250, 235)
                if d > 29.0:
                    pix = (40, 40, 40, 255)
                elif d > 22.0:
                    # Angle clockwise from straight up, as the needle turns.
                    a = math.degrees(math.atan2(dx, -dy))
                    if -121 <= a <= 121 and abs((a + 120) % 20 - 10) > 8.5:
                        pix = (40, 40, 40, 255)
                    elif 60 <= a <= 121 and d > 25.0:
                        pix = (60, 180, 60, 255)
            row += bytes(pix)
        rows.append(row)
    write_png(path, size, size, rows, 4)


def star(path, fill):
    size = 20
    pts = []
    for i in range(10):
        rad = 9.5 if i % 2 == 0 else 4.0
        a = math.pi * i / 5.0
        pts.append((10 + rad * math.sin(a), 10.5 - rad * math.cos(a)))

    def inside(px, py):
        hit = False
        for i in range(10):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 10]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            if inside(x + 0.5, y + 0.5):
                row += bytes((245, 190, 20, 255) if x + 0.5 <= 0.5 + fill * 19 else (200, 200, 200, 255))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(row)
    write_png(path, size, size, rows, 4)


if __name__ == "__main__":
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    benchmark_picture(os.path.join(out, "Benchmark1.png"))
    tacho(os.path.join(out, "Tacho.png"))
    for name, fill in (("100", 1.0), ("075", 0.75), ("050", 0.5), ("025", 0.25), ("000", 0.0)):
        star(os.path.join(out, "Star%s.png" % name), fill)
