// The label options in the settings file, the Label Options window and the page range
// window's first label, driven through the real windows offscreen.
#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"
#include "reports/labeloptions.h"
#include "reports/ui/desktopreportwindows.h"
#include "reports/ui/labeloptionswindow.h"
#include "reports/ui/printpages.h"
#include "support/fakemessagebox.h"
#include "support/step.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using reports::LabelCode;
using reports::LabelOptions;
using reports::LabelOptionsWindow;

namespace {

// The order matters: the window opens on the first entry, so tests that choose no stock edit
// AVERY5160, and kStocks[1] is the one they switch to. The menu text is what the stock box shows
// and is searched by; the name is the key in the settings.
const QList<reports::StockChoice> kStocks = {
    {QStringLiteral("AVERY5160"), QStringLiteral("Print Address Labels (1\" x 2.63\")")},
    {QStringLiteral("L7160"), QStringLiteral("Print Address Labels A4 (63.5 x 38.1 mm)")},
};

// A file that is missing or cannot be opened reads as empty, so two missing files compare equal. A
// test that wants to see a file unchanged must write one first.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types into a spin box as a user does: select all, type, Tab away.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    // Without the selection the typed text would be added to the old value. Tab takes the focus
    // away, which makes the spin box take over the text as its value, as it would for a user.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Picks an item by its text, using only keys. A failed check returns from this helper and not from
// the caller, so callers inside a window wrap the call in ZT_STEP.
void chooseIn(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setFocus();
    // Through the keyboard: Home, then Down to the item.
    QTest::keyClick(box, Qt::Key_Home);
    // Home stands on item 0, so item i takes i presses: "Location", at index 3, takes three.
    for (int n = 0; n < i; ++n)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), i);
}

// Opens the window as the menu does and lets act() work it once it is up.
void runWindow(std::function<void(LabelOptionsWindow *)> act,
               LabelOptionsWindow::TestSheet testSheet = {},
               const catalogue::FieldLabels &labels = catalogue::FieldLabels())
{
    // Set once the window was really found. If the timer fires without one, act() never runs, and
    // without this flag its checks would be skipped unnoticed.
    bool acted = false;
    // Queued before the window opens, because labelOptions() blocks until it closes; the timer
    // then fires inside the window's event loop.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<LabelOptionsWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        acted = true;
        act(window);
        // When act() stops early on a failed check the window is still open. Closing it here keeps
        // the test from hanging.
        if (window->isVisible())
            window->done(QDialog::Rejected);
    });
    testsupport::FakeMessageBox messages;
    reports::labelOptions(messages, kStocks, labels, testSheet);
    QVERIFY(acted);
}

// Opens the page range window on previous, lets act() work it and returns what the window answers.
// It uses the same queued timer as runWindow, and likewise closes a window that act() leaves open.
reports::PageRange askPages(const reports::PageRange &previous,
                            std::function<void(reports::PrintPagesWindow *)> act)
{
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<reports::PrintPagesWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        act(window);
        if (window->isVisible())
            window->done(QDialog::Rejected);
    });
    testsupport::FakeMessageBox messages;
    return reports::DesktopReportWindows(messages).printPages(previous);
}

} // namespace

// Checks the label options from three sides: the functions that read and write them, the Label
// Options window and the page range window. All tests use one settings file in a temporary folder,
// and what a window has saved is checked by reading it back through those functions.
class TestLabelOptions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ini;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Must come before anything reads or writes settings, so that the tests work in the
        // temporary folder and leave the user's own file alone.
        platform::IniFile::setConfigFolder(m_dir.path());
        m_ini = m_dir.filePath(QStringLiteral("zentory.ini"));
    }

    // Runs before each test, so none sees settings left by another. Removing a file that is not
    // there merely returns false, which is ignored.
    void init() { QFile::remove(m_ini); }

    void defaultsWithoutSettings()
    {
        const LabelOptions o = reports::readLabelOptions(QStringLiteral("AVERY5160"));
        QCOMPARE(o, LabelOptions{});
        QCOMPARE(o.code, LabelCode::None); // today's labels stay as they are
        QCOMPARE(o.codeField, 5);
        QVERIFY(!reports::labelOffsetsInMillimetres());
    }

    void keptPerStockInASectionOfTheirOwn()
    {
        // An entry in another section, written first, to show at the end that saving label options
        // leaves it as it was.
        platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"),
                                  QStringLiteral("mine.zty"));
        QVERIFY(reports::writeLabelOptions(QStringLiteral("AVERY5160"),
                                           {100, -50, LabelCode::QrCode, 3}));
        // 500 either way and field 18 are values that must still be accepted; the next test shows
        // 0.6 inch and field 19 refused.
        QVERIFY(reports::writeLabelOptions(QStringLiteral("L7651"),
                                           {-500, 500, LabelCode::Code128, 18}));
        // Written in upper case and read in lower case: the stock's name is matched without regard
        // to case.
        QCOMPARE(reports::readLabelOptions(QStringLiteral("avery5160")),
                 (LabelOptions{100, -50, LabelCode::QrCode, 3}));
        QCOMPARE(reports::readLabelOptions(QStringLiteral("L7651")),
                 (LabelOptions{-500, 500, LabelCode::Code128, 18}));
        QCOMPARE(reports::readLabelOptions(QStringLiteral("DISKETTE5196")), LabelOptions{});
        const platform::IniFile ini;
        // Offsets are whole thousandths of an inch in memory and inches with three decimals in the
        // file: 100 becomes 0.100 and -50 becomes -0.050.
        QCOMPARE(ini.read(QStringLiteral("Label Options"), QStringLiteral("AVERY5160 Offset")),
                 QStringLiteral("0.100,-0.050"));
        QCOMPARE(ini.read(QStringLiteral("Label Options"), QStringLiteral("AVERY5160 Code")),
                 QStringLiteral("qr"));
        QCOMPARE(ini.read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile")),
                 QStringLiteral("mine.zty"));
    }

    // A hand-edited file: what cannot be right falls back to its default, the rest is kept.
    void badEntriesFallBack()
    {
        platform::IniFile ini;
        // 0.6 inch is past the limit of 0.5. The offset falls back as a pair, while the code in
        // the next entry is kept.
        ini.write(QStringLiteral("Label Options"), QStringLiteral("AVERY5160 Offset"),
                  QStringLiteral("0.6,0"));
        ini.write(QStringLiteral("Label Options"), QStringLiteral("AVERY5160 Code"),
                  QStringLiteral("Code128"));
        ini.write(QStringLiteral("Label Options"), QStringLiteral("AVERY5160 Code Field"),
                  QStringLiteral("19"));
        QCOMPARE(reports::readLabelOptions(QStringLiteral("AVERY5160")),
                 (LabelOptions{0, 0, LabelCode::Code128, 5}));
    }

    void offsetsAndCodesParsed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::newRow("plain") << "0.1,-0.05" << true << 100 << -50;
        QTest::newRow("blanks") << " 0.5 , -0.5 " << true << 500 << -500;
        QTest::newRow("zero") << "0,0" << true << 0 << 0;
        // A single thousandth past the limit. The zeros in the refused rows are not compared with
        // anything.
        QTest::newRow("too far") << "0.501,0" << false << 0 << 0;
        QTest::newRow("one value") << "0.1" << false << 0 << 0;
        QTest::newRow("three") << "0.1,0.1,0.1" << false << 0 << 0;
        QTest::newRow("words") << "left,up" << false << 0 << 0;
        // "nan" can be read as a number, and every comparison with it is false, so a test for "too
        // large" alone would let it through.
        QTest::newRow("nan") << "nan,0" << false << 0 << 0;
    }

    void offsetsAndCodesParsed()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const auto offset = reports::parseLabelOffset(text);
        QCOMPARE(offset.has_value(), ok);
        // A refused text has no pair to look into; reading it would be undefined.
        if (ok) {
            QFETCH(int, across);
            QFETCH(int, down);
            QCOMPARE(offset->first, across);
            QCOMPARE(offset->second, down);
        }
        QCOMPARE(reports::parseLabelCode(QStringLiteral("QR")), LabelCode::QrCode);
        QCOMPARE(reports::parseLabelCode(QStringLiteral("none")), LabelCode::None);
        // An unknown name gives no value at all, which differs from "none", a valid choice that
        // gives LabelCode::None.
        QVERIFY(!reports::parseLabelCode(QStringLiteral("ean13")));
    }

    // Every box edited, then Cancel: the settings file is byte for byte what it was.
    void cancelChangesNothing()
    {
        // Gives the file some content, so the comparison after Cancel is not between two empty
        // ones.
        QVERIFY(reports::writeLabelOptions(QStringLiteral("AVERY5160"),
                                           {20, 30, LabelCode::QrCode, 1}));
        const QByteArray before = contents(m_ini);
        runWindow([](LabelOptionsWindow *w) {
            typeInto(w->acrossBox(), QStringLiteral("0.25"));
            typeInto(w->downBox(), QStringLiteral("-0.125"));
            ZT_STEP(chooseIn(w->codeBox(), QStringLiteral("Code 128")));
            ZT_STEP(chooseIn(w->fieldBox(), QStringLiteral("Location")));
            // Clicks near the left edge, on the button's circle. A radio button can be wider than
            // its text, and a click in the empty part of it does nothing.
            QTest::mouseClick(w->millimetresButton(), Qt::LeftButton, {},
                              QPoint(6, w->millimetresButton()->height() / 2));
            ZT_STEP(chooseIn(w->stockBox(), kStocks[1].menuText));
            typeInto(w->acrossBox(), QStringLiteral("3"));
            // The first stock's edits are kept by the window after switching to the other: 0.25
            // inch is 250, and "Location" is field 4. The 3 typed afterwards, in millimetres,
            // belongs to L7160 only.
            QCOMPARE(w->options(QStringLiteral("AVERY5160")),
                     (LabelOptions{250, -125, LabelCode::Code128, 4}));
            QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
        });
        QCOMPARE(contents(m_ini), before);
    }

    // The field list offers the labels it is given, in label order: a renamed one under its
    // new name, which the code field keeps by number.
    void fieldListShowsTheLabelsGiven()
    {
        catalogue::FieldLabels labels;
        // Fields count from 1 and list items from 0, so field 4 is item 3 below. Its usual name,
        // "Location", must be gone from the list.
        labels.setLabel(4, QStringLiteral("Room"));
        runWindow(
            [](LabelOptionsWindow *w) {
                QCOMPARE(w->fieldBox()->count(), catalogue::FieldLabels::Count);
                QCOMPARE(w->fieldBox()->itemText(3), QStringLiteral("Room"));
                QCOMPARE(w->fieldBox()->findText(QStringLiteral("Location")), -1);
                ZT_STEP(chooseIn(w->fieldBox(), QStringLiteral("Room")));
                QTest::mouseClick(w->okButton(), Qt::LeftButton);
            },
            {}, labels);
        // Item 3 is saved as field number 4, so a later change of the label would not change the
        // field meant.
        QCOMPARE(reports::readLabelOptions(QStringLiteral("AVERY5160")).codeField, 4);
    }

    // OK writes what the boxes hold, per stock; millimetres are converted to the inches kept.
    void okWritesEveryStock()
    {
        runWindow([](LabelOptionsWindow *w) {
            QCOMPARE(w->acrossBox()->suffix(), QStringLiteral(" in"));
            typeInto(w->acrossBox(), QStringLiteral("0.1"));
            typeInto(w->downBox(), QStringLiteral("-0.05"));
            ZT_STEP(chooseIn(w->codeBox(), QStringLiteral("QR Code")));
            QTest::mouseClick(w->millimetresButton(), Qt::LeftButton, {},
                              QPoint(6, w->millimetresButton()->height() / 2));
            QCOMPARE(w->acrossBox()->suffix(), QStringLiteral(" mm"));
            // 0.1 inch times 25.4 is 2.54, and -0.05 gives -1.27. Switching units changes the
            // figures shown and not the offset.
            QCOMPARE(w->acrossBox()->value(), 2.54); // the same offset, shown in millimetres
            QCOMPARE(w->downBox()->value(), -1.27);
            ZT_STEP(chooseIn(w->stockBox(), kStocks[1].menuText));
            QCOMPARE(w->acrossBox()->value(), 0.0); // the other stock's own
            // 12.7 mm is exactly half an inch, so these are the limits, and they must come back as
            // -500 and 500 without a rounding error pushing them over.
            typeInto(w->acrossBox(), QStringLiteral("-12.7"));
            typeInto(w->downBox(), QStringLiteral("12.7"));
            ZT_STEP(chooseIn(w->codeBox(), QStringLiteral("Code 128")));
            ZT_STEP(chooseIn(w->fieldBox(), QStringLiteral("User")));
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        });
        // The field was never touched for this stock, so it is still the default, 5. Both stocks
        // are written by one OK, not just the one on show.
        QCOMPARE(reports::readLabelOptions(QStringLiteral("AVERY5160")),
                 (LabelOptions{100, -50, LabelCode::QrCode, 5}));
        QCOMPARE(reports::readLabelOptions(QStringLiteral("L7160")),
                 (LabelOptions{-500, 500, LabelCode::Code128, 15}));
        QVERIFY(reports::labelOffsetsInMillimetres());
        // Opened again: shown in millimetres, as left.
        runWindow([](LabelOptionsWindow *w) {
            QVERIFY(w->millimetresButton()->isChecked());
            QCOMPARE(w->acrossBox()->value(), 2.54);
            QCOMPARE(w->codeBox()->currentText(), QStringLiteral("QR Code"));
        });
    }

    // The test sheet is printed for the stock shown, with the offset as the boxes hold it.
    void testSheetTakesTheBoxes()
    {
        // Declared out here because the callback fills them while the window is open and they are
        // checked after it has closed.
        QString printedStock;
        LabelOptions printedWith;
        runWindow(
            [](LabelOptionsWindow *w) {
                ZT_STEP(chooseIn(w->stockBox(), kStocks[1].menuText));
                typeInto(w->acrossBox(), QStringLiteral("0.03"));
                // The callback runs within this click and gets the values straight from the boxes;
                // nothing has been saved at this point.
                QTest::mouseClick(w->testSheetButton(), Qt::LeftButton);
                QVERIFY(w->isVisible()); // back in the window afterwards
                QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
            },
            [&](const QString &stock, const LabelOptions &o) {
                printedStock = stock;
                printedWith = o;
            });
        QCOMPARE(printedStock, QStringLiteral("L7160"));
        // 0.03 inch, in thousandths.
        QCOMPARE(printedWith.offsetAcross, 30);
        QVERIFY(!QFile::exists(m_ini)); // nothing written on Cancel
    }

    void pageRangeAsksLabelStocksForTheFirstLabel()
    {
        reports::PageRange labels;
        // This count is what makes the window show the box for the first label, and it sets the
        // box's maximum.
        labels.labelsPerSheet = 30;
        const reports::PageRange answer = askPages(labels, [](reports::PrintPagesWindow *w) {
            QSpinBox *start = w->startLabelBox();
            QVERIFY(start);
            QCOMPARE(start->value(), 1);
            QCOMPARE(start->maximum(), 30);
            typeInto(start, QStringLiteral("5"));
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        });
        QVERIFY(answer.ok);
        // Choosing a first label leaves the page range alone: from is still -1.
        QCOMPARE(answer.from, -1);
        QCOMPARE(answer.startLabel, 5);
        // Past the sheet: the box holds at its last label.
        const reports::PageRange last = askPages(labels, [](reports::PrintPagesWindow *w) {
            // A spin box may refuse the second 9 rather than turn 99 into 30, so the check below
            // asks only for some label that is on the sheet.
            typeInto(w->startLabelBox(), QStringLiteral("99"));
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        });
        QVERIFY(last.startLabel >= 1 && last.startLabel <= 30);
        // A report is not asked.
        const reports::PageRange report = askPages({}, [](reports::PrintPagesWindow *w) {
            // With the default page range there is no such box, and the pointer is null; code that
            // uses it has to check first.
            QVERIFY(!w->startLabelBox());
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        });
        QCOMPARE(report.startLabel, 1);
    }
};

// The tests open real widgets, which need the QApplication that this macro creates.
QTEST_MAIN(TestLabelOptions)
#include "tst_labeloptions.moc"
