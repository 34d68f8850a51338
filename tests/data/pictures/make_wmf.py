"""Writes a small placeable metafile: 40 x 30 units at 96 per inch, a red rectangle on the
left half and a blue one on the right half; with the argument "text", also a white word
in a font of its own along the bottom."""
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
]
if len(sys.argv) > 2 and sys.argv[2] == "text":
    face = b"Arial\0\0\0"
    font = [-10 & 0xFFFF, 0, 0, 0, 700, 0, 0, 0] + list(struct.unpack("<4H", face))
    records += [
        rec(0x02FB, *font),               # CREATEFONTINDIRECT -> 3
        rec(0x012D, 3),                   # SELECTOBJECT font
        rec(0x0209, *colorref(255, 255, 255)),  # SETTEXTCOLOR white
        rec(0x0102, 1),                   # SETBKMODE transparent
        rec(0x0521, 2, *struct.unpack("<H", b"Hi"), 16, 2),  # TEXTOUT count, text, y, x
    ]
records.append(rec(0x0000))     # EOF
body = b"".join(records)
max_record = max(len(r) // 2 for r in records)
header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 4, max_record, 0)
words = [0xCDD7, 0x9AC6, 0, 0, 0, 40, 30, 96, 0, 0]
checksum = 0
for w in words:
    checksum ^= w
placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, 40, 30, 96, 0, checksum)
with open(sys.argv[1], "wb") as f:
    f.write(placeable + header + body)
