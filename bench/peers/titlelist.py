#!/usr/bin/python3
"""The asset list drawn with ReportLab: the same page, header, title lines, rules and footer
as the headless printtitlelist of Zentory, from the same catalogue.

usage: titlelist.py CATALOGUE OUT.pdf
"""
import os
import sqlite3
import sys

from reportlab.lib.pagesizes import letter
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

def font_file(name):
    for folder in ("liberation2", "liberation"):
        path = "/usr/share/fonts/truetype/%s/%s.ttf" % (folder, name)
        if os.path.exists(path):
            return path
    sys.exit("titlelist.py: %s not found (fonts-liberation2)" % name)


pdfmetrics.registerFont(TTFont("Sans", font_file("LiberationSans-Regular")))
pdfmetrics.registerFont(TTFont("Sans-BoldItalic", font_file("LiberationSans-BoldItalic")))

H = letter[1]


def pt(thousandths):
    return thousandths * 72.0 / 1000.0


def text(c, font, size, x, top, s, colour=(0, 0, 0)):
    # Top of the box to baseline: the font's ascent, as Zentory places text.
    ascent = pdfmetrics.getAscent(font) / 1000.0 * size
    c.setFont(font, size)
    c.setFillColorRGB(*colour)
    c.drawString(pt(x), H - pt(top) - ascent, s)


def main():
    catalogue, out = sys.argv[1], sys.argv[2]
    db = sqlite3.connect("file:%s?mode=ro" % catalogue, uri=True)
    titles = db.execute(
        "SELECT title FROM asset WHERE deleted = 0 AND rowid > (SELECT min(rowid) FROM asset) "
        "ORDER BY title COLLATE NOCASE, category COLLATE NOCASE, artist COLLATE NOCASE")
    c = canvas.Canvas(out, pagesize=letter, pageCompression=1)
    dark_red = (0x80 / 255.0, 0, 0)
    yellow = (1, 1, 0x80 / 255.0)
    per_page, band = 26, 302
    page, row = 0, per_page

    def header():
        text(c, "Sans-BoldItalic", 14, 2010, 694, "Zentory sorted by -", dark_red)
        text(c, "Sans-BoldItalic", 14, 4875, 704, "Asset", dark_red)
        c.setFillColorRGB(*yellow)
        c.setStrokeColorRGB(0, 0, 0)
        c.setLineWidth(pt(1))
        c.rect(pt(1010), H - pt(1121) - pt(271), pt(5979), pt(271), stroke=1, fill=1)
        text(c, "Sans", 10, 1063, 1163, "Asset")

    def footer(n):
        text(c, "Sans", 8, 6177, 10026, "Page #")
        c.setFont("Sans", 9)
        c.setFillColorRGB(0, 0, 0)
        ascent = pdfmetrics.getAscent("Sans") / 1000.0 * 9
        c.drawRightString(pt(6927), H - pt(10015) - ascent, str(n))

    for (title,) in titles:
        if row == per_page:
            if page:
                footer(page)
                c.showPage()
            page += 1
            row = 0
            header()
        top = 2000 + row * band
        c.setStrokeColorRGB(0, 0, 0)
        c.setLineWidth(pt(3))
        c.line(pt(1010), H - pt(top + 10), pt(1010 + 5979), H - pt(top + 10))
        text(c, "Sans-BoldItalic", 10, 1052, top + 63, (title or "")[:100])
        row += 1
    if page:
        footer(page)
        c.showPage()
    c.save()


main()
