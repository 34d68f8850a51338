// "Set Custom Report Options" through its real widgets offscreen, over a real catalogue file;
// and the whole custom report from the window's Print button to the preview.
#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "platform/ui/dialogunits.h"
#include "report/customfixtures.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/customreport.h"
#include "reports/ui/reportrun.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/step.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using catalogue::AssetRecord;
using catalogue::FieldLabels;
using namespace reports::custom;
using testsupport::asset;

namespace {

// Drives the custom report options window with simulated mouse and keyboard input and checks its
// layout, its value lists and the state it leaves behind. Each test starts from a fresh catalogue
// and state made by init; open then shows a window over them, and cleanup compares the file's
// bytes with those taken at the start. The window works on m_state, so a second window in the same
// test sees what the first one left there. The last test goes through customOptions instead, which
// brings its own window and state.
AssetRecord installed(AssetRecord r, const QString &installDate)
{
    r.installDate = installDate;
    return r;
}

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

void clickOn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Replaces the box's text as a user would. Giving it the focus takes the focus from the box
// before, so that box's leaving handlers run too; selecting all makes the first key overwrite the
// old text.
void typeInto(QComboBox *box, const QString &text)
{
    box->setFocus();
    QCoreApplication::processEvents();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

// Opens the drop list and clicks the row showing text.
void choose(QComboBox *box, const QString &text)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    // The list is a window of its own and has to be on screen before a click can land in it. A
    // failing QVERIFY returns from this helper alone, not from the test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // findText gives -1 when no row has the text, which makes the index invalid and fails the next
    // check.
    const QModelIndex row = view->model()->index(box->findText(text), 0);
    QVERIFY(row.isValid());
    // A row outside the visible part would have its rectangle outside the viewport, and the click
    // would miss it.
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    QCoreApplication::processEvents();
    QVERIFY(!view->window()->isVisible());
}

} // namespace

class TestCustomOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsSitAtTheirWindowUnits_data();
    void controlsSitAtTheirWindowUnits();
    void choicesAreKeptAndBoundsStartBlank();
    void sortByEventsRebuildTheValueLists();
    void printConvertsDateBoundsAndRunsTheReport();
    void cancelAndCloseSetCancelPrintApart_data();
    void cancelAndCloseSetCancelPrintApart();
    void printFromTheWindowPreviewsTheReport();

private:
    // Shows a window over m_state, m_labels and m_file, which must outlive it. The callback is
    // what the window runs for Print.
    std::unique_ptr<CustomOptionsWindow> open(std::function<void()> print = {});

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<platform::RecordFile> m_file;
    FieldLabels m_labels;
    CustomOptions m_state;
    QByteArray m_bytes;
};

// Runs before each test and each data row. The records are a header, two live ones whose
// categories differ in case, a deleted one that must not turn up in the lists, and a live one
// without an install date. Install dates are day numbers as text: 73052 is 2000/12/31 and 73060 is
// 2001/01/08.
void TestCustomOptions::init()
{
    m_path = m_dir.filePath(QStringLiteral("options.zty"));
    QVERIFY(testsupport::makeCatalogue(
        m_path, {AssetRecord(), installed(asset("Laser", "Printer"), "73052"),
                 installed(asset("Ink", "printer"), "73060"),
                 installed(asset("Old", "Gone", 0, 1), "73000"), asset("Flatbed", "Scanner")}));
    m_bytes = testsupport::readFile(m_path);
    m_file = std::make_unique<platform::RecordFile>(m_path);
    QVERIFY(m_file->open());
    m_labels = FieldLabels();
    // Fills the label list that the Sort By box is expected to offer.
    m_labels.buildTempFieldQueue();
    m_state = CustomOptions();
}

void TestCustomOptions::cleanup()
{
    // Lets go of the file before its bytes are read again. QtTest calls cleanup after a failed
    // test as well, so the comparison is made there too.
    m_file.reset();
    // The options window only reads.
    QCOMPARE(testsupport::readFile(m_path), m_bytes);
}

std::unique_ptr<CustomOptionsWindow> TestCustomOptions::open(std::function<void()> print)
{
    auto w = std::make_unique<CustomOptionsWindow>(m_state, m_labels, *m_file, std::move(print));
    w->show();
    // QVERIFY expands to a plain return, which does not fit a function returning a pointer, so it
    // sits in a lambda. A failure is recorded and the window is still returned.
    [&] { QVERIFY(QTest::qWaitForWindowActive(w.get())); }();
    return w;
}

// Positions and widths are in dialog units, not pixels. Most check boxes have an empty text
// because a separate label stands beside them; Notes and Extras carry their own.
void TestCustomOptions::controlsSitAtTheirWindowUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width"); // -1: what the content needs
    QTest::addColumn<QString>("text");

    QTest::newRow("first check box") << "PRINTTITLE" << 15 << 50 << -1 << "";
    QTest::newRow("its label") << "FIELD1" << 32 << 50 << -1 << "Asset";
    QTest::newRow("last of the left") << "PRINTPRODUCER" << 15 << 185 << -1 << "";
    QTest::newRow("its label, 12") << "FIELD12" << 32 << 185 << -1 << "Warranty";
    QTest::newRow("install date") << "PRINTDATE" << 80 << 80 << -1 << "";
    QTest::newRow("label 10 on 15") << "FIELD10" << 97 << 80 << -1 << "Install Date";
    QTest::newRow("buy date") << "FIELD16" << 97 << 155 << -1 << "Buy Date";
    QTest::newRow("notes") << "PRINTBIGREVIEW" << 80 << 170 << -1 << "Notes";
    QTest::newRow("extras") << "PRINTCAST" << 80 << 185 << -1 << "Extras";
    QTest::newRow("sort by") << "CUSTOMKEY" << 170 << 45 << 130 << "";
    QTest::newRow("from") << "RANGELOW" << 170 << 100 << 130 << "";
    QTest::newRow("to") << "RANGEHIGH" << 170 << 130 << 130 << "";
    QTest::newRow("print") << "PRINT2" << 180 << 165 << 40 << "Print";
    QTest::newRow("cancel") << "CANCEL" << 250 << 165 << 40 << "Cancel";
}

void TestCustomOptions::controlsSitAtTheirWindowUnits()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(QString, text);
    const auto w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Set Custom Report Options"));
    // Converts with the window font, so the expected pixels follow whatever font the test machine
    // provides.
    const platform::DialogUnits du(platform::windowFont());
    QCOMPARE(w->size(), QSize(du.x(320), du.y(215)));
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), du.point(x, y));
    if (width >= 0)
        QCOMPARE(control->width(), du.x(width));
    QVERIFY(control->font().bold());
    // Labels and buttons, check boxes included, have their text compared; for the combo boxes the
    // text column is not looked at.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), text);
}

void TestCustomOptions::choicesAreKeptAndBoundsStartBlank()
{
    {
        const auto w = open();
        QCOMPARE(w->findChildren<QCheckBox *>().size(), ChoiceCount);
        QCOMPARE(items(w->sortBy()), m_labels.tempFieldQueue());
        clickOn(w->checkBox(0));
        clickOn(w->checkBox(ChoiceCount - 1));
        typeInto(w->sortBy(), QStringLiteral("Category"));
        // Moving on to this box leaves Sort By, which builds the value lists for Category; the
        // second window below is expected to show them.
        typeInto(w->rangeLow(), QStringLiteral("P"));
        QTest::keyClick(w->rangeLow(), Qt::Key_Tab);
        QCOMPARE(m_state.rangeLow, QStringLiteral("P"));
        clickOn(w->cancelButton());
        QVERIFY(!w->isVisible());
    }
    QVERIFY(m_state.print[0] && m_state.print[ChoiceCount - 1]);
    // A second window over the same state: ticks, Sort By and the lists carry over, while the
    // lower bound "P" stored above is blank again.
    const auto w = open();
    QVERIFY(w->checkBox(0)->isChecked());
    QVERIFY(!w->checkBox(1)->isChecked());
    QVERIFY(w->checkBox(ChoiceCount - 1)->isChecked());
    QCOMPARE(w->sortBy()->currentText(), QStringLiteral("Category"));
    QVERIFY(m_state.rangeLow.isEmpty());
    QCOMPARE(w->rangeLow()->currentText(), QString());
    // The lists as they were last built.
    QCOMPARE(items(w->rangeHigh()), (QStringList{"Printer", "Scanner", "printer"}));
}

void TestCustomOptions::sortByEventsRebuildTheValueLists()
{
    // A marker no record could produce: finding it shows that the window opens with the kept list
    // and does not read the file at that point.
    m_state.customQueue = QStringList{"from before"};
    const auto w = open();
    QCOMPARE(items(w->rangeLow()), QStringList{"from before"});

    // Gaining the focus with a blank Sort By: no label, no values.
    w->sortBy()->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(items(w->rangeLow()).isEmpty());

    // Choosing from the list with the mouse; the first row is current while the box is blank.
    ZT_STEP(choose(w->sortBy(), QStringLiteral("Asset")));
    QCOMPARE(w->sortBy()->currentText(), QStringLiteral("Asset"));
    QCOMPARE(items(w->rangeLow()), (QStringList{"Flatbed", "Ink", "Laser"}));

    // Typing a label and leaving the box; dates as year/month/day, deleted ones left out.
    typeInto(w->sortBy(), QStringLiteral("Install Date"));
    QTest::keyClick(w->sortBy()->lineEdit(), Qt::Key_Tab);
    // Two of the four records after the header remain: the deleted one (73000) is left out, and so
    // is Flatbed, whose date is blank.
    QCOMPARE(items(w->rangeLow()), (QStringList{"2000/12/31", "2001/01/08"}));
    QCOMPARE(items(w->rangeHigh()), items(w->rangeLow()));
    QCOMPARE(m_state.customQueue, items(w->rangeLow()));
    QCOMPARE(m_state.customKey, QStringLiteral("Install Date"));

    // A value chosen in a range box stays when the lists are rebuilt.
    w->rangeHigh()->setCurrentIndex(1);
    typeInto(w->sortBy(), QStringLiteral("Category"));
    QTest::keyClick(w->sortBy()->lineEdit(), Qt::Key_Return);
    QCOMPARE(items(w->rangeLow()), (QStringList{"Printer", "Scanner", "printer"}));
    QCOMPARE(w->rangeHigh()->currentText(), QStringLiteral("2001/01/08"));
    QVERIFY(!m_file->inTransaction());
}

void TestCustomOptions::printConvertsDateBoundsAndRunsTheReport()
{
    CustomOptions seen;
    int runs = 0;
    // Copies the state while the callback runs, which shows that the bounds are converted before
    // the report starts and not after.
    const auto w = open([&] {
        seen = m_state;
        ++runs;
    });
    typeInto(w->sortBy(), QStringLiteral("Install Date"));
    // Leaving the box builds the date list; without that there would be no row 0 to pick below.
    QTest::keyClick(w->sortBy()->lineEdit(), Qt::Key_Tab);
    w->rangeLow()->setCurrentIndex(0);
    // Typed without leading zeros and still understood: one day after 2000/12/31, hence 73053
    // after 73052.
    typeInto(w->rangeHigh(), QStringLiteral("2001/1/1"));
    clickOn(w->printButton());
    QCOMPARE(runs, 1);
    QCOMPARE(seen.rangeLow, QStringLiteral("73052"));
    QCOMPARE(seen.rangeHigh, QStringLiteral("73053"));
    QVERIFY(!w->isVisible());
    QVERIFY(!m_state.cancelPrint);
}

void TestCustomOptions::cancelAndCloseSetCancelPrintApart_data()
{
    QTest::addColumn<bool>("cancel"); // else Escape closes the window
    QTest::newRow("Cancel") << true;
    QTest::newRow("Escape") << false;
}

// Both ways close the window without printing, but Cancel alone sets cancelPrint. With the flag
// true beforehand, the Escape row can end at false only if opening the window cleared it.
void TestCustomOptions::cancelAndCloseSetCancelPrintApart()
{
    QFETCH(bool, cancel);
    int runs = 0;
    m_state.cancelPrint = true; // left from an earlier use: the window starts at 0
    const auto w = open([&] { ++runs; });
    if (cancel)
        clickOn(w->cancelButton());
    else
        QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(runs, 0);
    QCOMPARE(m_state.cancelPrint, cancel);
}

void TestCustomOptions::printFromTheWindowPreviewsTheReport()
{
    testsupport::FakeReportWindows windows;
    testsupport::FakeMessageBox box;
    reports::RunContext context(m_labels, box, m_file.get(), &windows);
    bool acted = false;
    // customOptions blocks in the window's own event loop, so the input is queued beforehand and
    // delivered from that loop, when the window is the active modal one.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<CustomOptionsWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        acted = true;
        clickOn(w->checkBox(0));
        typeInto(w->sortBy(), QStringLiteral("Category"));
        typeInto(w->rangeLow(), QStringLiteral("printer"));
        typeInto(w->rangeHigh(), QStringLiteral("printer"));
        clickOn(w->printButton());
    });
    const bool cancelPrint = customOptions(context);
    // The lambda's QVERIFY cannot end this test, so the flag tells whether the input got as far as
    // the window.
    QVERIFY(acted);
    QVERIFY(!cancelPrint);
    // Printer and printer both lie within the bounds, as case does not count there, and the two
    // records fit on one page. The fake starts at -1, so 1 also proves that the preview was
    // reached.
    QCOMPARE(windows.previewedPages, 1);
    // The choices are in the context's own options here; m_state takes no part in this test.
    QVERIFY(context.customOptions.print[0]);
    // The run gave back its use of the file, which closed it for the window to reopen.
    QVERIFY(!m_file->isOpen());
}

// Widgets need a QApplication, which this main creates. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCustomOptions)
#include "tst_customoptions.moc"
