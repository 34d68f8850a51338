/*
 * Edits a long text of an asset record in a small modal window and keeps it within a fixed length.
 * LimitedTextEdit checks typing, input methods and pasting before they change the text, and
 * enforceLimit trims whatever gets in another way. runNoteWindow passes one width both to the
 * editor as its limit and to fitText when the text returns to the record. commentWindow and
 * peripheralsWindow only choose the field, the width and the names.
 */
#include "windows/ui/notewindow.h"

#include "catalogue/assetrecord.h"
#include "catalogue/isolate.h"
#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QApplication>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>

namespace windows {

namespace {

constexpr int kNotesWidth = 3000;
constexpr int kPeripheralsWidth = 5000;
constexpr int kHeadingWidth = 80;

int length(const QPlainTextEdit &edit)
{
    // Each line break counts as one character, as the record stores it.
    return edit.document()->characterCount() - 1;
}

} // namespace

LimitedTextEdit::LimitedTextEdit(int limit, QWidget *parent)
    : QPlainTextEdit(parent), m_limit(limit)
{
    // Anything that slips past the input paths below (undo of a cut, a drop) is cut back.
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::enforceLimit);
}

int LimitedTextEdit::room() const
{
    const QTextCursor c = textCursor();
    // Selected text counts as free because an insertion replaces it: with a limit of 3000, 2990
    // characters and 5 of them selected, there is room for 15.
    return m_limit - length(*this) + (c.selectionEnd() - c.selectionStart());
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool inserts =
        !typed.isEmpty() &&
        (QChar::isPrint(typed.toUcs4().value(0)) || typed == QLatin1String("\r")) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The size is in UTF-16 units, so a character outside the basic plane needs room for two. A
    // refused key is accepted here so that it does not travel on to the dialog. Keys that insert
    // nothing, such as arrows and Backspace, reach the base class even when the text is full.
    if (inserts && room() < int(typed.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() && commit.size() > room()) {
        // The committed text is shortened to fit, while the text still being composed and the
        // replacement range are passed on unchanged.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(catalogue::leftUnits(commit, room()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    // Pairs go first; otherwise the \r and \n of one line end would become two breaks. Both steps
    // precede the cut, so that each break uses one unit of the room.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int free = room();
    if (free <= 0)
        return;
    QTextCursor c = textCursor();
    // insertText replaces the selection, which room has already counted as free.
    c.insertText(catalogue::leftUnits(text, free));
    setTextCursor(c);
    ensureCursorVisible();
}

void LimitedTextEdit::enforceLimit()
{
    // Removing text emits textChanged and calls this method again; the flag ends that nested call.
    if (m_enforcing || length(*this) <= m_limit)
        return;
    m_enforcing = true;
    // The cut leaves no half of a character behind.
    const int keep = int(catalogue::leftUnits(document()->toPlainText(), m_limit).size());
    // Cuts from the end, wherever the cursor was: a text of 5003 units with a limit of 5000
    // normally loses its last 3.
    QTextCursor c(document());
    c.setPosition(keep);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    m_enforcing = false;
}

NoteDialog::NoteDialog(const QString &title, const QString &heading, const QString &text, int limit,
                       const QString &textName, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    const platform::DialogUnits du(font());
    setFixedSize(du.x(230), du.y(147));
    platform::centreOnScreen(this);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("MOV:TITLEKEY"));
    // Plain text keeps a title that contains markup from being rendered as rich text.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setText(catalogue::isolatedSortText(catalogue::leftChars(heading, kHeadingWidth)));
    m_heading->setFont(platform::windowFont(10, true));
    QPalette headingPalette = m_heading->palette();
    headingPalette.setColor(QPalette::WindowText,
                            windows::navyOn(headingPalette.color(QPalette::Window)));
    m_heading->setPalette(headingPalette);
    m_heading->move(du.point(10, 5));
    m_heading->resize(du.x(215), du.y(14));

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(du.rect(5, 20, 220, 105));

    m_text = new LimitedTextEdit(limit, this);
    m_text->setObjectName(textName);
    m_text->setFont(platform::windowFont(8, true));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to OK instead of inserting a tab character.
    m_text->setTabChangesFocus(true);
    m_text->setPlainText(catalogue::leftUnits(text, limit));
    m_text->setGeometry(du.rect(10, 25, 210, 95));
    m_text->setAccessibleName(title);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(du.rect(100, 129, 30, 14));
    // Return does not press OK, so it cannot close the window by way of a default button.
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_text->setFocus();
    // Without a parent the window is centred again, this time in the primary screen's available
    // area.
    if (!parent) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r = rect();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

QString NoteDialog::text() const
{
    return m_text->toPlainText();
}

namespace {

void runNoteWindow(const QString &title, const catalogue::AssetRecord &record, QString &column,
                   int width, const QString &name, QWidget *parent)
{
    NoteDialog dialog(title, record.titleSortText, column, width, name, parent);
    dialog.exec();
    // No cancel: the close box keeps the text as well.
    column = catalogue::fitText(dialog.text(), width);
}

} // namespace

void commentWindow(catalogue::AssetRecord &record, QWidget *parent)
{
    runNoteWindow(NoteDialog::tr("Zentory Notes Page"), record, record.notes, kNotesWidth,
                  QStringLiteral("MOV:CONTENTS"), parent);
}

void peripheralsWindow(catalogue::AssetRecord &record, QWidget *parent)
{
    runNoteWindow(NoteDialog::tr("Zentory Peripherals Page"), record, record.peripherals,
                  kPeripheralsWidth, QStringLiteral("MOV:SONGS"), parent);
}

} // namespace windows
