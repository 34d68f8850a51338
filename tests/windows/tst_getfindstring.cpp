// "Find Matching Entries", driven through the real window offscreen.
#include "support/step.h"
#include "windows/ui/getfindstring.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using windows::GetFindStringDialog;

namespace {

/// Runs getFindString() and lets act() work the window once it is up.
void runWindow(QString &text, bool &ignoreCase, std::function<void(GetFindStringDialog *)> act)
{
    // Stays false if no find window ever became modal; the failed check in the lambda would
    // otherwise not stop the caller.
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<GetFindStringDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        acted = true;
        act(dialog);
        if (dialog->isVisible()) // a failed step must not leave the test waiting
            dialog->reject();
    });
    // Both arguments go in as the starting values and come back changed. The call returns once the
    // dialog is closed, so callers look at them only afterwards.
    windows::getFindString(text, ignoreCase);
    QVERIFY(acted);
}

/// On the box itself: the widget is wider than its text.
void clickBox(QCheckBox *box)
{
    // A click without a position lands in the middle of the widget, which may lie past the end of
    // the text where the check box does not react. Four pixels from the left edge is on the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

} // namespace

// layout() inspects a dialog that is never shown, while the other tests go through getFindString()
// and judge it by the two variables it hands back.
class TestGetFindString : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void okKeepsEdits_data();
    void okKeepsEdits();
    void cancelBlanksText_data();
    void cancelBlanksText();
    void twentyCharacters();
};

void TestGetFindString::layout()
{
    // Set before the dialog is built; the check below needs an application icon for the window to
    // show.
    QApplication::setWindowIcon(QIcon(QPixmap(16, 16)));
    GetFindStringDialog dialog(QStringLiteral("Dell"), true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find Matching Entries"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.findChild<QLineEdit *>("FINDSTRING")->text(), QStringLiteral("Dell"));
    QVERIFY(dialog.findChild<QCheckBox *>("IGNORECASE")->isChecked());
    QCOMPARE(dialog.findChild<QCheckBox *>("IGNORECASE")->text(),
             QStringLiteral("&Ignore Upper/Lower Case"));
    auto *ok = dialog.findChild<QPushButton *>("OK");
    auto *cancel = dialog.findChild<QPushButton *>("CANCEL");
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));

    // Turns true only if a label with this text exists and its buddy is the entry, so that Alt+F
    // leads to the text.
    bool prompt = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("&Find what:"))
            prompt = label->buddy() == dialog.findStringEdit();
    QVERIFY(prompt);

    // Tab order: text, check box, OK, Cancel.
    QCOMPARE(dialog.findStringEdit()->nextInFocusChain(), dialog.ignoreCaseBox());
    QCOMPARE(dialog.ignoreCaseBox()->nextInFocusChain(), ok);
    QCOMPARE(ok->nextInFocusChain(), cancel);

    // About 202 by 72 dialog units; the entry is 129 units wide.
    const QFontMetricsF fm(dialog.font());
    // A horizontal dialog unit is a quarter of the average letter width, taken over 52 letters and
    // rounded to whole pixels. With an average of 7 pixels a unit is 1.75, so 202 units are 353.5
    // pixels and a width from 352 to 355 passes.
    const double unitX = std::round(fm.horizontalAdvance(QStringLiteral(
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                    52.0) /
                         4.0;
    QVERIFY(std::abs(dialog.width() - 202 * unitX) <= 2);
    QVERIFY(std::abs(dialog.findStringEdit()->width() - 129 * unitX) <= 2);
    // The casts give the list a single element type, without which the loop would not compile.
    for (QWidget *w : {static_cast<QWidget *>(dialog.findStringEdit()),
                       static_cast<QWidget *>(dialog.ignoreCaseBox()), static_cast<QWidget *>(ok),
                       static_cast<QWidget *>(cancel)})
        QVERIFY(dialog.rect().contains(w->geometry()));
}

void TestGetFindString::okKeepsEdits_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("OK clicked") << false;
    QTest::newRow("Enter in the entry") << true;
}

// Clicking OK and pressing Enter must both hand back the new text and the new state of the check
// box.
void TestGetFindString::okKeepsEdits()
{
    QFETCH(bool, byEnter);
    QString text = QStringLiteral("old");
    bool ignoreCase = false;
    ZT_STEP(runWindow(text, ignoreCase, [byEnter](GetFindStringDialog *d) {
        QLineEdit *edit = d->findStringEdit();
        QCOMPARE(edit->text(), QStringLiteral("old"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Dell"));
        clickBox(d->ignoreCaseBox());
        // The Return key is sent to the entry itself, whatever has focus after the click on the
        // check box. From there it reaches the default button.
        if (byEnter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        // Checked here because runWindow() rejects a dialog that is still open, which would hide
        // an OK that did not close it.
        QVERIFY(!d->isVisible());
    }));
    QCOMPARE(text, QStringLiteral("Dell"));
    QVERIFY(ignoreCase);
}

void TestGetFindString::cancelBlanksText_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape") << true;
}

// Cancelling does not restore the text passed in: "Dell" comes back blank, and so does whatever
// was typed. The check box is treated differently and keeps its new state.
void TestGetFindString::cancelBlanksText()
{
    QFETCH(bool, byEscape);
    QString text = QStringLiteral("Dell");
    bool ignoreCase = false;
    ZT_STEP(runWindow(text, ignoreCase, [byEscape](GetFindStringDialog *d) {
        QTest::keyClicks(d->findStringEdit(), QStringLiteral("more"));
        clickBox(d->ignoreCaseBox());
        if (byEscape)
            QTest::keyClick(d->findStringEdit(), Qt::Key_Escape);
        else
            QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    }));
    QVERIFY(text.isEmpty());
    // The check box is bound in place: its change stays.
    QVERIFY(ignoreCase);

    // The next window opens with the blank text.
    ZT_STEP(runWindow(text, ignoreCase, [](GetFindStringDialog *d) {
        // The same two variables are passed again, so this window starts from what the cancelled
        // one left behind.
        QVERIFY(d->findStringEdit()->text().isEmpty());
        QVERIFY(d->ignoreCaseBox()->isChecked());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    QVERIFY(text.isEmpty());
}

// The entry stops at 20 characters: of the 26 letters typed, a to t are kept and the last six are
// dropped.
void TestGetFindString::twentyCharacters()
{
    QString text;
    bool ignoreCase = false;
    ZT_STEP(runWindow(text, ignoreCase, [](GetFindStringDialog *d) {
        QTest::keyClicks(d->findStringEdit(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    QCOMPARE(text, QStringLiteral("abcdefghijklmnopqrst"));
}

// Creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(TestGetFindString)
#include "tst_getfindstring.moc"
