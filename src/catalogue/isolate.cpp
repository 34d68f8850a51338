/*
 * Wraps text in Unicode direction isolates when it could reorder its surroundings, and leaves
 * other text untouched. isolated() balances the isolates within the text, so that the last mark
 * added ends the outer one. isolatedSortText() applies this to the name and the supplier
 * separately.
 */
#include "catalogue/isolate.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool turnsText(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

bool turnsText(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return turnsText(c); });
}

QString isolated(const QString &text)
{
    if (!turnsText(text))
        return text;
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(kFirstStrongIsolate);
    int open = 0; // isolates the text opens itself
    for (const QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI) {
            ++open;
        } else if (d == QChar::DirPDI) {
            if (open == 0)
                continue; // would close ours
            --open;
        }
        out += c;
    }
    // One closing mark for ours and one for each isolate the text left open: a single unclosed one
    // makes two. Embeddings need no count, since closing an isolate ends those inside it.
    out += QString(open + 1, QChar(kPopIsolate));
    return out;
}

QString isolatedSortText(const QString &sortText)
{
    // The last " (" is taken because a name may hold parentheses: "Lamp (Desk) (Acme)" splits into
    // "Lamp (Desk)" and "Acme".
    const qsizetype open = sortText.lastIndexOf(QLatin1String(" ("));
    if (open < 0 || !turnsText(sortText))
        return isolated(sortText);
    // Without a closing parenthesis the second part runs to the end, and none is added.
    const bool closed = sortText.endsWith(QLatin1Char(')'));
    const qsizetype end = closed ? sortText.size() - 1 : sortText.size();
    return isolated(sortText.left(open)) + QLatin1String(" (") +
           isolated(sortText.mid(open + 2, end - open - 2)) +
           (closed ? QStringLiteral(")") : QString());
}

} // namespace catalogue
