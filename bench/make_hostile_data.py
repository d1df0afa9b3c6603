#!/usr/bin/env python3
"""Writes one crafted data file of bench/hostile_screens.sh into a program folder.

    make_hostile_data.py FOLDER SHAPE [COUNT]

Shapes (COUNT is the number of rows, lines, entries, links or actions):
    grid          COUNT rows of 3 cells, for the grid and the HTML grid (data\\grid.txt)
    wide          2 rows of COUNT cells (data\\grid.txt)
    diagram       COUNT "name=value" lines (data\\diagram.txt)
    strip         COUNT picture strip entries, one thumbnail (data\\strip.txt)
    links         a page of COUNT linked pictures, one picture (html\\links.htm)
    missing       a page of COUNT distinct missing animated pictures (html\\missing.htm)
    movie         a movie of COUNT FSCommand calls, 16 a frame (media\\calls.swf)
"""
import os
import struct
import sys
import zlib

# A 4 x 4 grey PNG.
def tiny_png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + b"\x80\x80\x80" * 4 for _ in range(4))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def write(folder, name, data):
    path = os.path.join(folder, *name.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def lines(items):
    return ("\r\n".join(items) + "\r\n").encode("cp1251")


def grid(rows, cells):
    out = [f"{rows}#{cells}"]
    out.extend(f"r{r}c{c}" for r in range(rows) for c in range(cells))
    return lines(out)


def movie(calls):
    # Header of an uncompressed movie: a 320 x 240 frame (5-bit field width 15), 12 fps.
    per_frame = 16
    frames = (calls + per_frame - 1) // per_frame
    tags = bytearray()
    for frame in range(frames):
        actions = bytearray()
        for _ in range(min(per_frame, calls - frame * per_frame)):
            payload = b"FSCommand:none\x00\x00"
            actions += b"\x83" + struct.pack("<H", len(payload)) + payload
        actions += b"\x00"
        tags += struct.pack("<HI", (12 << 6) | 0x3F, len(actions)) + actions
        tags += struct.pack("<H", 1 << 6)
    tags += struct.pack("<H", 0)
    bits = "01111" + format(0, "015b") + format(6400, "015b") + format(0, "015b") + format(4800, "015b")
    bits += "0" * (-len(bits) % 8)
    rect = int(bits, 2).to_bytes(len(bits) // 8, "big")
    body = rect + struct.pack("<HH", 12 << 8, min(frames, 65535)) + bytes(tags)
    return b"FWS\x06" + struct.pack("<I", 8 + len(body)) + body


def main():
    folder, shape = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    if shape == "grid":
        write(folder, "data\\grid.txt", grid(count, 3))
    elif shape == "wide":
        write(folder, "data\\grid.txt", grid(2, count))
    elif shape == "diagram":
        write(folder, "data\\diagram.txt", lines(f"Service {n}={n % 60000}" for n in range(count)))
    elif shape == "strip":
        write(folder, "thumbs\\t.png", tiny_png())
        write(folder, "data\\strip.txt", lines(f"thumbs\\t.png=html\\p{n}.htm;entry {n}" for n in range(count)))
    elif shape == "links":
        write(folder, "html\\pic.png", tiny_png())
        body = "".join(f'<a href="p{n}.htm"><img src="pic.png" width="4" height="4"></a>\r\n' for n in range(count))
        write(folder, "html\\links.htm", f"<html><body>\r\n{body}</body></html>\r\n".encode("cp1251"))
    elif shape == "missing":
        body = "".join(f'<img src="gone/m{n:06}.gif">\r\n' for n in range(count))
        write(folder, "html\\missing.htm", f"<html><body>\r\n{body}</body></html>\r\n".encode("cp1251"))
    elif shape == "movie":
        write(folder, "media\\calls.swf", movie(count))
    else:
        sys.exit(f"unknown shape {shape}")


if __name__ == "__main__":
    main()
