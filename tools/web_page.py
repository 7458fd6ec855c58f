#!/usr/bin/env python3
"""Finishes the browser build's folder around the linked game.

Copies the page (web/index.html, the manifest), draws the home-screen icons,
writes the service worker with this build's file list and a cache name made
from the files' contents (a new build replaces the old offline copy), and
weighs the download as a browser gets it (gzip): one line per part, and a
failure when the whole is over the budget.
"""
import argparse
import gzip
import hashlib
import os
import shutil
import struct
import sys
import zlib

# What the page downloads, in the order it needs them.
DOWNLOAD = ["index.html", "game.js", "game.wasm", "game.data", "manifest.webmanifest", "sw.js",
            "icon-192.png", "icon-512.png"]
COPIED = ["index.html", "manifest.webmanifest"]  # the rest of web/ goes into game.js
BLUE = (0x1D, 0x6F, 0xA5)
WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xE0, 0x3A, 0x3A)


def png(width, height, pixel):
    """A PNG of `pixel(x, y) -> (r, g, b)`."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon(size):
    """The game's sign: a red cross on a white disc on the game's blue,
    inside the middle 80% (the safe zone of a maskable icon)."""
    c = (size - 1) / 2.0
    disc = size * 0.36
    arm, half = size * 0.085, size * 0.24

    def pixel(x, y):
        dx, dy = abs(x - c), abs(y - c)
        if (dx <= arm and dy <= half) or (dy <= arm and dx <= half):
            return RED
        if dx * dx + dy * dy <= disc * disc:
            return WHITE
        return BLUE

    return png(size, size, pixel)


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--page", required=True, help="the page's sources (web/)")
    ap.add_argument("--out", required=True, help="the build folder (build/web)")
    ap.add_argument("--budget", type=int, required=True, help="largest download in bytes, gzip-compressed")
    a = ap.parse_args()

    for name in COPIED:
        shutil.copyfile(os.path.join(a.page, name), os.path.join(a.out, name))
    for size in (192, 512):
        path = os.path.join(a.out, "icon-%d.png" % size)
        data = icon(size)
        if not os.path.exists(path) or open(path, "rb").read() != data:
            with open(path, "wb") as f:
                f.write(data)

    cached = [n for n in DOWNLOAD if n != "sw.js"]
    missing = [n for n in cached if not os.path.isfile(os.path.join(a.out, n))]
    if missing:
        print("web_page: missing from %s: %s" % (a.out, ", ".join(missing)), file=sys.stderr)
        return 1
    digest = hashlib.sha256()
    for name in cached:
        with open(os.path.join(a.out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(a.page, "sw.js")) as f:
        worker = f.read()
    files = "[" + ", ".join('"./%s"' % n for n in ["", *cached]).replace('"./"', '"./"') + "]"
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", files)
    with open(os.path.join(a.out, "sw.js"), "w") as f:
        f.write(worker)

    total = 0
    lines = []
    for name in DOWNLOAD:
        path = os.path.join(a.out, name)
        raw, packed = os.path.getsize(path), gzip_size(path)
        total += packed
        lines.append("  %-22s %10d bytes, %10d gzip" % (name, raw, packed))
    print("web_page: the download, as served with gzip:")
    print("\n".join(lines))
    print("  %-22s %10s        %10d gzip (budget %d)" % ("total", "", total, a.budget))
    if total > a.budget:
        print("web_page: the download is %d bytes gzip-compressed, over the budget of %d" % (total, a.budget),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
