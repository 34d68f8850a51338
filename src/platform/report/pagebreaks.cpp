#include "platform/report/pagebreaks.h"

#include "platform/report/textfont.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// A control, or one line of a text box, that goes on a page whole.
struct Atom {
    qsizetype control = 0;
    int line = -1; // -1: the whole control
    int top = 0;
    int height = 0;
    int page = 0; // where it landed
    int at = 0;   // its top on that page
};

int up(qreal v)
{
    return int(std::ceil(v - 1e-6));
}

const QFontMetricsF &metricsOf(const PlacedControl &p)
{
    return TextFont::of(p.control->font).metrics();
}

QList<Atom> atomsOf(const QList<PlacedControl> &controls)
{
    QList<Atom> atoms;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const PlacedControl &p = controls.at(i);
        if (p.control->kind == ControlKind::TextBox && p.lines.size() > 1) {
            const QFontMetricsF &fm = metricsOf(p);
            for (int k = 0; k < p.lines.size(); ++k)
                atoms.push_back(
                    {i, k, p.rect.top() + int(std::floor(k * fm.lineSpacing())), up(fm.height())});
        } else {
            atoms.push_back({i, -1, p.rect.top(), p.rect.height()});
        }
    }
    std::stable_sort(atoms.begin(), atoms.end(),
                     [](const Atom &a, const Atom &b) { return a.top < b.top; });
    return atoms;
}

} // namespace

QList<BandPiece> breakAcrossPages(const QList<PlacedControl> &controls, int height, int firstRoom,
                                  int pageHeight)
{
    pageHeight = qMax(1, pageHeight);
    // Positions run down the pages as if they were one: page k begins at start(k).
    const int lead = pageHeight - qMax(0, firstRoom);
    auto start = [&](int page) { return page * pageHeight - (page > 0 ? lead : 0); };
    QList<Atom> atoms = atomsOf(controls);
    int shift = 0, page = 0;
    for (Atom &a : atoms) {
        int pos = a.top + shift;
        while (pos >= start(page + 1))
            ++page;
        if (pos + a.height > start(page + 1) && pos > start(page)) {
            ++page;
            shift += start(page) - pos;
            pos = start(page);
        }
        a.page = page;
        a.at = pos - start(page);
    }
    const int end = height + shift;

    QList<BandPiece> pieces(page + 1);
    for (int k = 0; k <= page; ++k) {
        const int room = k == 0 ? firstRoom : pageHeight;
        pieces[k].height = qMax(0, qMin(room, end - start(k)));
    }
    // Controls keep their order on each page, so what is drawn first stays underneath.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const PlacedControl &p = controls.at(i);
        QList<PlacedControl *> parts(pieces.size(), nullptr);
        for (const Atom &a : std::as_const(atoms)) {
            if (a.control != i)
                continue;
            BandPiece &piece = pieces[a.page];
            if (a.at + a.height > (a.page == 0 ? firstRoom : pageHeight))
                piece.cut = true;
            if (a.line < 0) {
                PlacedControl whole = p;
                whole.rect.moveTop(a.at);
                piece.controls << whole;
                continue;
            }
            PlacedControl *&part = parts[a.page];
            if (!part) {
                PlacedControl first = p;
                first.lines.clear();
                first.rect.moveTop(a.at);
                piece.controls << first;
                part = &piece.controls.last();
            }
            part->lines << p.lines.at(a.line);
            // As tall as its lines, measured as a whole box is.
            const QFontMetricsF &fm = metricsOf(p);
            part->rect.setHeight(up((part->lines.size() - 1) * fm.lineSpacing() + fm.height()));
        }
    }
    return pieces;
}

} // namespace report
