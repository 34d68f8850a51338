#!/usr/bin/python3
# titlereport.py CATALOGUE OUT.pdf: the peer of the title-report figure. The full listing as
# the program lays it out: live assets in name order on US Letter, a header with the title and
# sixteen headings on every page, one band per asset (a rule, sixteen columns cut to their
# characters and box widths, the notes and extras broken with simpleSplit at their box width,
# the band growing with them), a new page when the band does not fit the body, and the page
# number in the footer.
import datetime
import sys

from reportlab.lib.utils import simpleSplit
from reportlab.pdfgen import canvas

from common import PAGE_H, PAGE_W, PT, cut, live_assets

BODY_LEFT, BODY_TOP, BODY_H = 1000, 2500, 7198
LINE = 1.149  # line spacing of Liberation Sans, in ems
ASCENT = 0.905

# heading label, column, characters, x, y, width, height, bold, right (band positions)
COLUMNS = [
    ("Asset", "title", 45, 63, 73, 2417, 208, True, False),
    ("Supplier", "artist", 80, 2583, 73, 2146, 167, False, False),
    ("Value", "value", 0, 4927, 63, 1010, 198, False, True),
    ("Category", "category", 80, 63, 250, 2406, 208, False, False),
    ("Email", "label", 35, 2583, 250, 2135, 167, False, False),
    ("Phone", "engineer", 20, 4844, 250, 1094, 167, False, True),
    ("Location", "location", 80, 63, 427, 2417, 198, False, False),
    ("Serial #", "media", 35, 2583, 427, 1813, 198, False, False),
    ("Contact", "rating", 30, 4563, 417, 1375, 198, False, True),
    ("Condition", "condition", 80, 63, 594, 2396, 198, False, False),
    ("Custom1", "custom1", 35, 2583, 594, 1823, 198, False, False),
    ("Warranty", "producer", 80, 4500, 594, 1438, 198, False, True),
    ("Install Date", "copydate", 0, 63, 760, 2396, 198, False, False),
    ("Custom2", "custom2", 35, 2583, 771, 1844, 198, False, False),
    ("Buy Price", "buyprice", 0, 4594, 760, 1344, 198, False, True),
    ("Support", "length", 25, 4552, 927, 1385, 198, False, True),
]
HEADINGS = [(63, 563), (2583, 563), (4823, 563, 1125), (63, 750), (2583, 750), (5073, 760, 865),
            (63, 938), (2583, 938), (4854, 948, 1083), (63, 1135), (2583, 1135),
            (4542, 1135, 1396), (63, 1333), (2583, 1333), (4604, 1333, 1333), (5219, 1500)]


def money(cents):
    if not cents:
        return ""
    sign = "-" if cents < 0 else ""
    return "%s$%s.%02d" % (sign, format(abs(cents) // 100, ","), abs(cents) % 100)


def day(text):
    # day numbers count from 28 December 1800
    try:
        d = datetime.date(1800, 12, 28) + datetime.timedelta(days=int(text))
    except ValueError:
        return text
    return "%02d/%02d/%04d" % (d.month, d.day, d.year)


def split(text, width):
    lines = []
    for paragraph in text.replace("\r\n", "\n").split("\n"):
        lines += simpleSplit(paragraph, "SansI", 8, width * PT) or [""]
    return lines if text else []


class Pages:
    def __init__(self, path):
        self.c = canvas.Canvas(path, pagesize=(PAGE_W * PT, PAGE_H * PT))
        self.page = 0
        self.y = None

    def text(self, x, y, s, font, points, right=False, width=0):
        if not s:
            return
        self.c.setFont(font, points)
        base = (PAGE_H - y) * PT - points * ASCENT
        if right:
            self.c.drawRightString((x + width) * PT, base, s)
        else:
            self.c.drawString(x * PT, base, s)

    def start(self):
        if self.page:
            self.c.showPage()
        self.page += 1
        c = self.c
        c.setFillColorRGB(0.5, 0, 0)
        self.text(2000, 715, "Zentory sorted by -", "SansBI", 14)
        self.text(4885, 725, "Asset", "SansBI", 14)
        c.setFillColorRGB(1, 1, 0.5)
        c.setStrokeColorRGB(0, 0, 0)
        c.rect(1010 * PT, (PAGE_H - 1142 - 1198) * PT, 5979 * PT, 1198 * PT, fill=1)
        c.setFillColorRGB(0, 0, 0)
        for (label, *_), h in zip(COLUMNS, HEADINGS):
            if len(h) == 3:
                self.text(1000 + h[0], 600 + h[1], label, "SansB", 9, True, h[2])
            else:
                self.text(1000 + h[0], 600 + h[1], label, "SansB", 9)
        self.text(6177, 10026, "Page #", "Sans", 8)
        self.text(6552, 10015, str(self.page), "Sans", 9, True, 375)
        self.y = BODY_TOP

    def band(self, row):
        notes, extras = split(row["contents"], 5615), split(row["songs"], 5615)
        step = 8 * LINE * 1000 / 72
        grow_notes = max(0, int((len(notes) - 1) * step + 8 * 1.117 * 1000 / 72) - 52) if notes else 0
        grow_extras = max(0, int((len(extras) - 1) * step + 8 * 1.117 * 1000 / 72) - 52) if extras else 0
        height = 1583 + grow_notes + grow_extras
        if self.y is None or self.y + height > BODY_TOP + BODY_H:
            self.start()
        top, c = self.y, self.c
        c.setLineWidth(3 * PT)
        c.line((BODY_LEFT + 10) * PT, (PAGE_H - top - 10) * PT, (BODY_LEFT + 5989) * PT,
               (PAGE_H - top - 10) * PT)
        for _, column, chars, x, y, width, h, bold, right in COLUMNS:
            value = row[column]
            if column in ("value", "buyprice"):
                value = money(value)
            elif column == "copydate":
                value = day(value) if value else ""
            else:
                value = value[:chars]
            font = "SansB" if bold else "Sans"
            self.text(BODY_LEFT + x, top + y, cut(value, font, 9, width), font, 9, right, width)
        self.text(BODY_LEFT + 219, top + 969, "Notes:", "SansBI", 8)
        for i, line in enumerate(notes):
            self.text(BODY_LEFT + 208, top + 1135 + i * step, line, "SansI", 8)
        self.text(BODY_LEFT + 208, top + 1250 + grow_notes, "Extras:", "SansBI", 8)
        for i, line in enumerate(extras):
            self.text(BODY_LEFT + 219, top + 1479 + grow_notes + i * step, line, "SansI", 8)
        self.y = top + height

    def save(self):
        self.c.showPage()
        self.c.save()


def main():
    pages = Pages(sys.argv[2])
    for row in live_assets(sys.argv[1], "*"):
        pages.band(row)
    pages.save()


main()
