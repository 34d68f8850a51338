#!/usr/bin/python3
# labels5160.py CATALOGUE OUT.pdf: the peer of the labels-5160 figure. Address labels as the
# program prints them: live assets in name order, three across and ten down on a US Letter
# sheet (2802 x 1000 thousandths of an inch from 150, 500), the name (45 characters, bold
# italic), serial number and location (80 characters) in 9-point Liberation Sans, each cut to
# its box width.
import sys

from reportlab.pdfbase import pdfmetrics
from reportlab.pdfgen import canvas

from common import PAGE_H, PAGE_W, PT, cut, live_assets

ACROSS, DOWN = 3, 10
# column, characters, font, points, x, y, width (thousandths, inside the label)
LINES = [
    ("title", 45, "SansBI", 9, 73, 135, 2573),
    ("media", 80, "Sans", 9, 73, 365, 2583),
    ("location", 80, "Sans", 9, 73, 698, 2594),
]


def main():
    rows = live_assets(sys.argv[1], "title, media, location")
    c = canvas.Canvas(sys.argv[2], pagesize=(PAGE_W * PT, PAGE_H * PT))
    ascent = {f: pdfmetrics.getFont(f).face.ascent / 1000.0 for f in ("Sans", "SansBI")}
    n = 0
    for row in rows:
        if n and n % (ACROSS * DOWN) == 0:
            c.showPage()
        col, line = n % ACROSS, (n // ACROSS) % DOWN
        left, top = 150 + col * 2802, 500 + line * 1000
        for column, chars, font, points, x, y, width in LINES:
            text = cut(row[column][:chars], font, points, width)
            if text:
                c.setFont(font, points)
                c.drawString((left + x) * PT, (PAGE_H - top - y) * PT - points * ascent[font],
                             text)
        n += 1
    c.showPage()
    c.save()


main()
