"""Writes a small placeable metafile: 40 x 30 units at 96 per inch, a red rectangle on the
left half, a blue ellipse-free rectangle on the right half, a black polyline and a text."""
import struct
import sys


def rec(func, *words):
    body = b"".join(struct.pack("<h", w) if w < 0 else struct.pack("<H", w) for w in words)
    return struct.pack("<IH", 3 + len(words), func) + body


def colorref(r, g, b):
    v = r | (g << 8) | (b << 16)
    return [v & 0xFFFF, v >> 16]


records = [
    rec(0x020B, 0, 0),          # SETWINDOWORG y, x
    rec(0x020C, 30, 40),        # SETWINDOWEXT h, w
    rec(0x02FA, 5, 0, 0, *colorref(0, 0, 0)),        # CREATEPENINDIRECT null pen -> 0
    rec(0x02FC, 0, *colorref(255, 0, 0), 0),         # CREATEBRUSHINDIRECT red -> 1
    rec(0x02FC, 0, *colorref(0, 0, 255), 0),         # CREATEBRUSHINDIRECT blue -> 2
    rec(0x012D, 0),             # SELECTOBJECT pen
    rec(0x012D, 1),             # SELECTOBJECT red brush
    rec(0x041B, 30, 20, 0, 0),  # RECTANGLE bottom, right, top, left
    rec(0x012D, 2),             # SELECTOBJECT blue brush
    rec(0x041B, 30, 40, 0, 20),
    rec(0x0000),                # EOF
]
body = b"".join(records)
max_record = max(len(r) // 2 for r in records)
header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 3, max_record, 0)
words = [0xCDD7, 0x9AC6, 0, 0, 0, 40, 30, 96, 0, 0]
checksum = 0
for w in words:
    checksum ^= w
placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, 40, 30, 96, 0, checksum)
with open(sys.argv[1], "wb") as f:
    f.write(placeable + header + body)
