#!/usr/bin/python3
# labels5160.py CATALOGUE OUT.pdf: the peer of the labels-5160 figure. Address labels as the
# program prints them: live assets in name order, three across and ten down on a US Letter
# sheet (2802 x 1000 thousandths of an inch from 150, 500), the name (45 characters, bold
# italic), serial number and location (80 characters) in 9-point Liberation Sans, each cut to
# its box width.
import sqlite3
import sys

from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.pdfmetrics import stringWidth
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONTS = "/usr/share/fonts/truetype/liberation2/"
pdfmetrics.registerFont(TTFont("Sans", FONTS + "LiberationSans-Regular.ttf"))
pdfmetrics.registerFont(TTFont("SansBI", FONTS + "LiberationSans-BoldItalic.ttf"))

PT = 0.072  # points per thousandth of an inch
PAGE_H = 11000
ACROSS, DOWN = 3, 10
# column, characters, font, points, x, y, width (thousandths, inside the label)
LINES = [
    (0, 45, "SansBI", 9, 73, 135, 2573),
    (1, 80, "Sans", 9, 73, 365, 2583),
    (2, 80, "Sans", 9, 73, 698, 2594),
]


def cut(text, chars, font, points, width):
    text = text[:chars]
    limit = width * PT
    if stringWidth(text, font, points) <= limit:
        return text
    lo, hi = 0, len(text)
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if stringWidth(text[:mid], font, points) <= limit:
            lo = mid
        else:
            hi = mid - 1
    return text[:lo]


def main():
    db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True)
    rows = db.execute(
        "SELECT title, media, location FROM asset WHERE deleted = 0"
        " AND (title <> '' OR category <> '' OR artist <> '')"
        " ORDER BY title COLLATE NOCASE, category COLLATE NOCASE, artist COLLATE NOCASE, pos")
    c = canvas.Canvas(sys.argv[2], pagesize=(8500 * PT, PAGE_H * PT))
    ascent = {f: pdfmetrics.getFont(f).face.ascent / 1000.0 for f in ("Sans", "SansBI")}
    n = 0
    for row in rows:
        if n and n % (ACROSS * DOWN) == 0:
            c.showPage()
        col, line = n % ACROSS, (n // ACROSS) % DOWN
        left, top = 150 + col * 2802, 500 + line * 1000
        for column, chars, font, points, x, y, width in LINES:
            text = cut(row[column], chars, font, points, width)
            if text:
                c.setFont(font, points)
                c.drawString((left + x) * PT, (PAGE_H - top - y) * PT - points * ascent[font],
                             text)
        n += 1
    c.showPage()
    c.save()


main()
