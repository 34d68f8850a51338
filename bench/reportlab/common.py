# What the ReportLab peers share: Liberation Sans (Arial's metrics, as the program resolves
# Arial), the unit of the report definitions, texts cut to their box width, and the catalogue's
# live assets in name order.
import sqlite3

from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.pdfmetrics import stringWidth
from reportlab.pdfbase.ttfonts import TTFont

FONTS = "/usr/share/fonts/truetype/liberation2/"
for _name, _file in (("Sans", "Regular"), ("SansB", "Bold"), ("SansI", "Italic"),
                     ("SansBI", "BoldItalic")):
    pdfmetrics.registerFont(TTFont(_name, FONTS + "LiberationSans-%s.ttf" % _file))

PT = 0.072  # points per thousandth of an inch
PAGE_W, PAGE_H = 8500, 11000  # US Letter


def cut(text, font, points, width):
    """The longest start of text that fits width (thousandths of an inch)."""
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


def live_assets(path, columns):
    """Rows of the live assets in the order of the name key (name, category, supplier)."""
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    db.row_factory = sqlite3.Row
    return db.execute(
        "SELECT %s FROM asset WHERE deleted = 0"
        " AND (title <> '' OR category <> '' OR artist <> '')"
        " ORDER BY title COLLATE NOCASE, category COLLATE NOCASE, artist COLLATE NOCASE, pos"
        % columns)
