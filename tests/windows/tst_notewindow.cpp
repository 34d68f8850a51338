/*
 * Checks the two text windows, one for notes and one for peripherals, which share a dialog and
 * differ in title, length limit and the record field they edit. Most tests take the same path:
 * fill a record, queue an action with whenOpen(), call the modal window function, then look at the
 * record it changed. The action has to be queued first, because the window function blocks until
 * the dialog closes. The two heading tests build the dialog directly and never show it.
 */
#include "windows/ui/notewindow.h"

#include "platform/ui/dialogunits.h"
#include "support/step.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace windows;

namespace {

using Window = void (*)(catalogue::AssetRecord &, QWidget *);

catalogue::AssetRecord sampleRecord()
{
    catalogue::AssetRecord r;
    r.title = QStringLiteral("Printer");
    r.supplier = QStringLiteral("Acme");
    catalogue::buildKeys(r);
    // Assigned after buildKeys(), so the heading tests find this text whatever the call put there.
    r.titleSortText = QStringLiteral("Printer (Acme)");
    r.notes = QStringLiteral("old notes");
    r.peripherals = QStringLiteral("old peripherals");
    return r;
}

// Returns a reference, so tests use it both to fill the field before the window opens and to read
// it afterwards.
QString &column(catalogue::AssetRecord &r, bool notes)
{
    return notes ? r.notes : r.peripherals;
}

/// Runs action on the modal window once it is open.
void whenOpen(std::function<void(NoteDialog *)> action)
{
    // The action is captured by copy because whenOpen() returns long before the timer fires.
    // Locals that an action refers to stay alive, since the test itself is still waiting in the
    // window function.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<NoteDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

} // namespace

class TestNoteWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windows_data();
    void layout();
    // Qt Test pairs a test with a data function by name, so these small wrappers let three tests
    // run over the same two windows.
    void layout_data() { windows_data(); }
    void typingStopsAtLimit();
    void typingStopsAtLimit_data() { windows_data(); }
    void pasteStopsAtLimit();
    void pasteStopsAtLimit_data() { windows_data(); }
    void closingKeepsText_data();
    void closingKeepsText();
    void editsOnlyItsColumn();
    void longHeadingIsCut();
    void headingIsolatesNameAndSupplier();
    void pairsAreNeverSplit_data();
    void pairsAreNeverSplit();
};

void TestNoteWindow::initTestCase()
{
    QPixmap icon(16, 16);
    icon.fill(QColor(12, 34, 56));
    QApplication::setWindowIcon(QIcon(icon));
}

// The limits differ, 3000 for notes and 5000 for peripherals, so tests work relative to limit and
// not with fixed lengths.
void TestNoteWindow::windows_data()
{
    QTest::addColumn<bool>("notes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("name");
    QTest::newRow("notes") << true << "Zentory Notes Page" << 3000 << "MOV:CONTENTS";
    QTest::newRow("peripherals") << false << "Zentory Peripherals Page" << 5000 << "MOV:SONGS";
}

void TestNoteWindow::layout()
{
    QFETCH(bool, notes);
    QFETCH(QString, title);
    QFETCH(QString, name);
    catalogue::AssetRecord record = sampleRecord();
    // Carries the title out of the action; the dialog no longer exists when it is compared.
    QString seen;
    ZT_STEP(whenOpen([&](NoteDialog *d) {
        seen = d->windowTitle();
        // Positions are stated in dialog units and converted with the window font, so the checks
        // do not depend on one pixel size.
        const platform::DialogUnits du(platform::windowFont());
        QCOMPARE(d->size(), QSize(du.x(230), du.y(147)));
        QCOMPARE(d->heading()->text(), QStringLiteral("Printer (Acme)"));
        QCOMPARE(d->heading()->pos(), du.point(10, 5));
        QVERIFY(d->heading()->font().bold());
        QCOMPARE(d->heading()->font().pointSize(), 10);
        QCOMPARE(d->heading()->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(d->textBox()->objectName(), name);
        QCOMPARE(d->textBox()->geometry(), du.rect(10, 25, 210, 95));
        QVERIFY(d->textBox()->font().bold());
        QCOMPARE(d->textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(d->okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(d->okButton()->pos(), du.point(100, 129));
        QCOMPARE(d->windowIcon().pixmap(16).toImage(),
                 QApplication::windowIcon().pixmap(16).toImage());
        QCOMPARE(d->text(),
                 notes ? QStringLiteral("old notes") : QStringLiteral("old peripherals"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    (notes ? commentWindow : peripheralsWindow)(record, nullptr);
    QCOMPARE(seen, title);
}

void TestNoteWindow::typingStopsAtLimit()
{
    QFETCH(bool, notes);
    QFETCH(int, limit);
    catalogue::AssetRecord record = sampleRecord();
    // Leaves room for exactly three characters: of "abcdefgh" only "abc" goes in.
    column(record, notes) = QString(limit - 3, QLatin1Char('x'));
    ZT_STEP(whenOpen([&](NoteDialog *d) {
        LimitedTextEdit *box = d->textBox();
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("abcdefgh"));
        QCOMPARE(d->text().size(), limit);
        // A line break counts as a character too and is refused when the box is full.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(d->text().size(), limit);
        // Replacing a selection is still allowed when full.
        box->moveCursor(QTextCursor::Start);
        // Selects the first two characters. Y replaces both, Z fills the place that is left, and W
        // is refused, so the text is full again and starts with "YZx".
        box->moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        box->moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTest::keyClicks(box, QStringLiteral("YZW"));
        QCOMPARE(d->text().size(), limit);
        QVERIFY(d->text().startsWith(QLatin1String("YZx")));
        // Typing in the middle of a full box neither inserts nor pushes the end out.
        QTest::keyClicks(box, QStringLiteral("Q"));
        QVERIFY(d->text().startsWith(QLatin1String("YZx")));
        QVERIFY(d->text().endsWith(QLatin1String("xabc")));
        // Deleting makes room again.
        QTest::keyClick(box, Qt::Key_Backspace);
        // Together the two Backspaces remove Z and Y, leaving limit - 2 characters; the line break
        // then fits and brings the text to limit - 1.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(d->text().size(), limit - 1);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    (notes ? commentWindow : peripheralsWindow)(record, nullptr);
    const QString text = column(record, notes);
    QCOMPARE(text.size(), limit - 1);
    QVERIFY(text.startsWith(QLatin1String("\nx")));
    QVERIFY(text.endsWith(QLatin1String("xabc")));
}

void TestNoteWindow::pasteStopsAtLimit()
{
    QFETCH(bool, notes);
    QFETCH(int, limit);
    catalogue::AssetRecord record = sampleRecord();
    const QString original = QString(limit - 5, QLatin1Char('x')) + QStringLiteral("END");
    // Keeps the last limit - 5 characters, which end in "END", so there is room for five more and
    // a marker to show that the tail survives.
    column(record, notes) = original.right(limit - 5);
    ZT_STEP(whenOpen([&](NoteDialog *d) {
        LimitedTextEdit *box = d->textBox();
        // Pasting in the middle keeps what follows the cursor and cuts the paste.
        box->moveCursor(QTextCursor::Start);
        QApplication::clipboard()->setText(QStringLiteral("0123456789"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Five of the ten digits fit. The paste is cut, not refused as a whole, and the cursor
        // stands behind the inserted part.
        QCOMPARE(d->text().size(), limit);
        QVERIFY(d->text().startsWith(QLatin1String("01234x")));
        QCOMPARE(box->textCursor().position(), 5);
        QVERIFY(d->text().endsWith(QLatin1String("END")));
        // A full box takes nothing more.
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d->text().size(), limit);
        // Pasting over everything: a huge text is cut to the limit.
        box->selectAll();
        // The selected text does not count against the limit, as the paste replaces it. The full
        // limit is free, and a third of the pasted text is taken.
        QApplication::clipboard()->setText(QString(limit * 3, QLatin1Char('p')));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d->text(), QString(limit, QLatin1Char('p')));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    (notes ? commentWindow : peripheralsWindow)(record, nullptr);
    QCOMPARE(column(record, notes), QString(limit, QLatin1Char('p')));
}

void TestNoteWindow::closingKeepsText_data()
{
    QTest::addColumn<bool>("notes");
    // How the window is closed in closingKeepsText(): 0 clicks OK, 1 closes it, 2 presses Escape.
    QTest::addColumn<int>("how");
    QTest::newRow("notes, OK") << true << 0;
    QTest::newRow("notes, close box") << true << 1;
    QTest::newRow("notes, Escape") << true << 2;
    QTest::newRow("peripherals, close box") << false << 1;
    QTest::newRow("peripherals, Escape") << false << 2;
}

// There is no way to discard an edit here: closing the window and pressing Escape store the text
// just as OK does.
void TestNoteWindow::closingKeepsText()
{
    QFETCH(bool, notes);
    QFETCH(int, how);
    catalogue::AssetRecord record = sampleRecord();
    ZT_STEP(whenOpen([&](NoteDialog *d) {
        d->textBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(d->textBox(), QStringLiteral(" and more"));
        if (how == 0)
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        else if (how == 1)
            d->close();
        else
            QTest::keyClick(d, Qt::Key_Escape);
    }));
    (notes ? commentWindow : peripheralsWindow)(record, nullptr);
    QCOMPARE(column(record, notes), notes ? QStringLiteral("old notes and more")
                                          : QStringLiteral("old peripherals and more"));
}

void TestNoteWindow::editsOnlyItsColumn()
{
    catalogue::AssetRecord record = sampleRecord();
    // A copy from before the edit, so that the whole record can be compared at the end and a
    // change to another compared field is noticed.
    const catalogue::AssetRecord before = record;
    ZT_STEP(whenOpen([](NoteDialog *d) {
        d->textBox()->selectAll();
        QTest::keyClicks(d->textBox(), QStringLiteral("line one"));
        QTest::keyClick(d->textBox(), Qt::Key_Return);
        QTest::keyClicks(d->textBox(), QStringLiteral("line two   "));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    commentWindow(record, nullptr);
    catalogue::AssetRecord expected = before;
    // Stored as every text is: without trailing blanks.
    expected.notes = QStringLiteral("line one\nline two");
    QCOMPARE(record, expected);
}

void TestNoteWindow::longHeadingIsCut()
{
    // The heading shows at most 80 characters of the display name.
    const QString name = QString(70, QLatin1Char('n')) + QStringLiteral(" (") +
                         QString(40, QLatin1Char('s')) + QLatin1Char(')');
    // The name is 70 + 2 + 40 + 1 = 113 characters long, so the cut falls within the supplier,
    // after eight of its letters.
    NoteDialog d(QStringLiteral("t"), name, QString(), 3000, QStringLiteral("MOV:CONTENTS"));
    QCOMPARE(d.heading()->text(), name.left(80));
    // A character of two units counts as one.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString wide = QString(79, QLatin1Char('n')) + face + QStringLiteral("tail");
    NoteDialog e(QStringLiteral("t"), wide, QString(), 3000, QStringLiteral("MOV:CONTENTS"));
    // 79 letters and the face are 80 characters but 81 units. Cutting at 80 units would leave half
    // of the pair at the end.
    QCOMPARE(e.heading()->text(), wide.left(81));
}

void TestNoteWindow::headingIsolatesNameAndSupplier()
{
    // A name with a right-to-left override keeps the supplier's brackets in their place.
    const QString rlo(QChar(0x202E)), fsi(QChar(0x2068)), pdi(QChar(0x2069));
    NoteDialog f(QStringLiteral("t"), rlo + QStringLiteral("Router (Acme)"), QString(), 3000,
                 QStringLiteral("MOV:CONTENTS"));
    // The isolate closes before the supplier, so the override cannot reach the brackets. Ordinary
    // names, as in layout(), get no such marks.
    QCOMPARE(f.heading()->text(),
             fsi + rlo + QStringLiteral("Router") + pdi + QStringLiteral(" (Acme)"));
}

void TestNoteWindow::pairsAreNeverSplit_data()
{
    // Text reaches the box by separate routes, and each must keep to the limit without leaving
    // half a character.
    QTest::addColumn<QString>("how");
    QTest::newRow("stored text") << "open";
    QTest::newRow("typed") << "type";
    QTest::newRow("pasted") << "paste";
    QTest::newRow("input method") << "compose";
}

void TestNoteWindow::pairsAreNeverSplit()
{
    QFETCH(QString, how);
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    const int limit = 3000;
    const QString room(limit - 1, QLatin1Char('x'));
    catalogue::AssetRecord record = sampleRecord();
    // One unit of room left, or a stored text whose last character straddles the limit.
    record.notes = how == QLatin1String("open") ? room + face : room;
    ZT_STEP(whenOpen([&](NoteDialog *d) {
        LimitedTextEdit *box = d->textBox();
        box->moveCursor(QTextCursor::End);
        // The "open" row matches no branch: its text was already cut when the window opened.
        if (how == QLatin1String("type")) {
            // One key event carries both halves, as for a single typed character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, face);
            QApplication::sendEvent(box, &press);
        } else if (how == QLatin1String("paste")) {
            // The letters after the face must not slip into the last free place either; the paste
            // ends at the first character that does not fit.
            QApplication::clipboard()->setText(face + QStringLiteral("more"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("compose")) {
            // An input method commits its text without key presses, so the check on typed keys
            // alone would not catch it.
            QInputMethodEvent commit;
            commit.setCommitString(face);
            QApplication::sendEvent(box, &commit);
        }
        QCOMPARE(d->text(), room);
        // With room for both halves it goes in whole.
        QTest::keyClick(box, Qt::Key_Backspace);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, face);
        QApplication::sendEvent(box, &press);
        QCOMPARE(d->text(), room.left(limit - 2) + face);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    commentWindow(record, nullptr);
    // The record receives the pair intact, at the full length allowed.
    QCOMPARE(record.notes, room.left(limit - 2) + face);
}

// Provides the QApplication that the dialogs, the clipboard and the application icon depend on.
QTEST_MAIN(TestNoteWindow)
#include "tst_notewindow.moc"
