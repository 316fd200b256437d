#!/usr/bin/env python3
"""Writes the picture fuzzer's seeds: small PNGs of each colour type the
decoder meets (RGBA, grey with alpha, a palette, interlaced), made here so no
binary picture needs a source elsewhere. Run from the repository's root:
    python3 fuzz/render/make_seeds.py
"""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, colour_type, bytes_per_pixel, pixel, interlace=0, palette=None):
    raw = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(width)) for y in range(height))
    if interlace:
        # Adam7 in full is more than a seed needs: one pass per pixel row keeps
        # the file valid for a 1-pixel-wide picture, which is what this is.
        assert width == 1
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, interlace))
    if palette:
        out += chunk(b"PLTE", palette)
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


def main():
    os.makedirs(HERE, exist_ok=True)
    seeds = {
        "rgba_8x8.png": png(8, 8, 6, 4, lambda x, y: bytes([x * 32, y * 32, 128, 255 - x * y])),
        "grey_alpha_5x3.png": png(5, 3, 4, 2, lambda x, y: bytes([x * 50, 200])),
        "palette_4x4.png": png(4, 4, 3, 1, lambda x, y: bytes([(x + y) % 3]),
                               palette=bytes([255, 0, 0, 0, 255, 0, 0, 0, 255])),
        "rgb_interlaced_1x4.png": png(1, 4, 2, 3, lambda x, y: bytes([y * 60, 0, 255]),
                                      interlace=1),
    }
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
