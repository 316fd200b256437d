#!/usr/bin/env python3
"""Draws the game's icon: a white stickman landing a flying kick on a red
tile, with a yellow burst where the foot strikes. Writes an SVG and PNGs of
the sizes asked for, from one description of the shapes, with nothing but
the standard library (the PNGs are rasterised here, anti-aliased by each
pixel's distance to the shape's edge).

    make_icon.py OUT_DIR 64 128 256   ->  OUT_DIR/kravok.svg, OUT_DIR/<n>/kravok.png
"""
import math
import os
import struct
import sys
import zlib

# Everything in a unit square, y down.
TILE_RADIUS = 0.19
TILE_TOP = (0.86, 0.20, 0.16)
TILE_BOTTOM = (0.52, 0.07, 0.07)
FIGURE = (1.0, 1.0, 1.0)
BURST = (1.0, 0.83, 0.22)
LIMB_WIDTH = 0.062

HEAD = ((0.36, 0.24), 0.078)
# Each limb is a polyline of joints, drawn with round caps and joins.
LIMBS = [
    [(0.38, 0.33), (0.46, 0.56)],                      # body
    [(0.46, 0.56), (0.35, 0.69), (0.27, 0.84)],        # standing leg
    [(0.46, 0.56), (0.63, 0.52), (0.80, 0.44)],        # kicking leg
    [(0.40, 0.38), (0.27, 0.45), (0.22, 0.35)],        # guarding arm
    [(0.40, 0.38), (0.53, 0.41), (0.61, 0.33)],        # leading arm
]
BURST_CENTRE = (0.84, 0.42)
BURST_POINTS = 8
BURST_OUTER = 0.13
BURST_INNER = 0.055


def burst_polygon():
    points = []
    for i in range(BURST_POINTS * 2):
        angle = math.pi * i / BURST_POINTS - math.pi / 2
        r = BURST_OUTER if i % 2 == 0 else BURST_INNER
        points.append((BURST_CENTRE[0] + r * math.cos(angle), BURST_CENTRE[1] + r * math.sin(angle)))
    return points


# ---- signed distances (negative inside) ----

def rounded_square(x, y):
    qx = abs(x - 0.5) - (0.5 - TILE_RADIUS)
    qy = abs(y - 0.5) - (0.5 - TILE_RADIUS)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - TILE_RADIUS


def segment(x, y, a, b, half_width):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - half_width


def polygon(x, y, points):
    # Distance to the nearest edge, negative when inside (even-odd rule).
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        d = min(d, segment(x, y, a, b, 0.0))
        if (a[1] > y) != (b[1] > y):
            cross = a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            if x < cross:
                inside = not inside
    return -d if inside else d


def figure(x, y):
    (hx, hy), hr = HEAD
    d = math.hypot(x - hx, y - hy) - hr
    for limb in LIMBS:
        for a, b in zip(limb, limb[1:]):
            d = min(d, segment(x, y, a, b, LIMB_WIDTH / 2))
    return d


def coverage(distance, pixel):
    return max(0.0, min(1.0, 0.5 - distance / pixel))


def blend(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def render(size):
    pixel = 1.0 / size
    burst = burst_polygon()
    rows = []
    for j in range(size):
        y = (j + 0.5) * pixel
        tile_colour = blend(TILE_TOP, TILE_BOTTOM, y)
        row = bytearray([0])  # PNG filter: none
        for i in range(size):
            x = (i + 0.5) * pixel
            alpha = coverage(rounded_square(x, y), pixel)
            colour = tile_colour
            colour = blend(colour, BURST, coverage(polygon(x, y, burst), pixel))
            colour = blend(colour, FIGURE, coverage(figure(x, y), pixel))
            row += bytes(int(round(c * 255)) for c in colour) + bytes([int(round(alpha * 255))])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(int(round(v * 255)) for v in c)


def svg():
    s = 256
    def pt(p):
        return "%.1f,%.1f" % (p[0] * s, p[1] * s)
    (hx, hy), hr = HEAD
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        '<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">',
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>' % (
            hex_colour(TILE_TOP), hex_colour(TILE_BOTTOM)),
        '</linearGradient></defs>',
        '<rect width="256" height="256" rx="%.1f" fill="url(#tile)"/>' % (TILE_RADIUS * s),
        '<polygon points="%s" fill="%s"/>' % (" ".join(pt(p) for p in burst_polygon()),
                                              hex_colour(BURST)),
        '<g fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
        'stroke-linejoin="round">' % (hex_colour(FIGURE), LIMB_WIDTH * s),
    ]
    for limb in LIMBS:
        parts.append('<polyline points="%s"/>' % " ".join(pt(p) for p in limb))
    parts.append("</g>")
    parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
        hx * s, hy * s, hr * s, hex_colour(FIGURE)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "kravok.svg"), "w") as f:
        f.write(svg())
    for arg in sys.argv[2:]:
        size = int(arg)
        folder = os.path.join(out, str(size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "kravok.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
