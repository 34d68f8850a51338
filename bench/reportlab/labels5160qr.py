#!/usr/bin/python3
# labels5160qr.py CATALOGUE OUT.pdf [LIMIT]: the peer of the labels-5160-qr figure. Address
# labels as the program prints them with a QR Code of the serial number: live assets in name
# order, three across and ten down on a US Letter sheet (the sheet table's 5160: first label
# at 0.1875", 0.5", pitch 2.75" x 1", label 2.625" x 1"), the name (45 characters, bold italic),
# serial number and location (80 characters) in 9-point Liberation Sans cut where the code
# begins, and ReportLab's own QR widget (error correction M, quiet zone of 4 modules) in the
# inch square at the label's right edge.
import sys

from reportlab.graphics import renderPDF
from reportlab.graphics.barcode.qr import QrCodeWidget
from reportlab.graphics.shapes import Drawing
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfgen import canvas

from common import PAGE_H, PAGE_W, PT, cut, live_assets

ACROSS, DOWN = 3, 10
LEFT, TOP, PITCH_ACROSS, PITCH_DOWN = 187.5, 500, 2750, 1000
LABEL_W, SIDE = 2625, 1000
# column, characters, font, points, x, y (thousandths, inside the label)
LINES = [
    ("title", 45, "SansBI", 9, 73, 135),
    ("media", 80, "Sans", 9, 73, 365),
    ("location", 80, "Sans", 9, 73, 698),
]


def main():
    rows = live_assets(sys.argv[1], "title, media, location")
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else None
    c = canvas.Canvas(sys.argv[2], pagesize=(PAGE_W * PT, PAGE_H * PT))
    ascent = {f: pdfmetrics.getFont(f).face.ascent / 1000.0 for f in ("Sans", "SansBI")}
    n = 0
    for row in rows:
        if limit is not None and n == limit:
            break
        if n and n % (ACROSS * DOWN) == 0:
            c.showPage()
        col, line = n % ACROSS, (n // ACROSS) % DOWN
        left, top = LEFT + col * PITCH_ACROSS, TOP + line * PITCH_DOWN
        for column, chars, font, points, x, y in LINES:
            text = cut(row[column][:chars], font, points, LABEL_W - SIDE - x)
            if text:
                c.setFont(font, points)
                c.drawString((left + x) * PT, (PAGE_H - top - y) * PT - points * ascent[font],
                             text)
        if row["media"]:
            widget = QrCodeWidget(row["media"], barLevel="M", barBorder=4)
            x0, y0, x1, y1 = widget.getBounds()
            size = SIDE * PT
            d = Drawing(size, size, transform=[size / (x1 - x0), 0, 0, size / (y1 - y0), 0, 0])
            d.add(widget)
            renderPDF.draw(d, c, (left + LABEL_W - SIDE) * PT, (PAGE_H - top - SIDE) * PT)
        n += 1
    c.showPage()
    c.save()


main()
