// The Labels menu of the real window: the A4 stocks, "Label Options..." with its test sheet,
// and a run that starts on label 5 of a used sheet, printed to a PDF file and measured.
#include "support/fakemessagebox.h"
#include "support/pdftext.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"
#include "reports/labeloptions.h"
#include "reports/labelsheets.h"
#include "reports/ui/labeloptionswindow.h"
#include "reports/ui/reportrun.h"
#include "support/startfolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers the page range window with a first label, and prints what the preview shows into
// a PDF file.
class PdfWindows final : public reports::ReportWindows {
public:
    // Keeps the number of labels the run offers, then accepts at once with startLabel as the first
    // label. No window opens, so a run started from the menu does not wait for a user.
    reports::PageRange printPages(const reports::PageRange &previous) override
    {
        askedLabels = previous.labelsPerSheet;
        reports::PageRange answer{true, -1, -1};
        answer.startLabel = startLabel;
        return answer;
    }
    // Goes straight on to printing and hands its result back, as if the user had pressed Print in
    // the preview. The page count is taken first, so it is known even when printing fails.
    bool reportPreview(const QStringList &pageFiles, int, const std::function<bool()> &print,
                       const QString &) override
    {
        previewed = int(pageFiles.size());
        return print();
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &request) override
    {
        // The writer passes to the caller, which decides when the PDF is finished by destroying
        // it. Margins are cleared so that positions count from the edge of the paper, as the label
        // grid does. A test has to set pdf and paper before its run.
        auto writer = std::make_unique<QPdfWriter>(pdf);
        writer->setPageSize(QPageSize(paper));
        writer->setPageMargins({});
        return {std::move(writer), request.firstPage, request.lastPage};
    }

    int startLabel = 1;
    // -1 means not asked yet, and the same holds for previewed below. The object is shared by the
    // tests, so values from an earlier run stay until the next one replaces them.
    int askedLabels = -1;
    int previewed = -1;
    QString pdf;
    QPageSize::PageSizeId paper = QPageSize::Letter;
};

// Where poppler finds each word of the first page.
QHash<QString, QPointF> firstPageWords(const QString &pdf)
{
    QHash<QString, QPointF> words;
    // value(0) gives an empty list when the PDF has no page, so the tests fail on a missing word
    // and not on an index out of range. A word found twice keeps its last position.
    for (const testsupport::PdfWord &w : testsupport::pdfWords(pdf).value(0))
        words.insert(w.text, QPointF(w.x, w.y));
    return words;
}

} // namespace

// Runs the menu actions on a real MainWindow, with the message box, dialogs and report windows
// replaced by fakes. The fakes and the folder belong to the class and outlive each window and
// context, which are built anew in a test and refer to them. What a test changes in them or in the
// label settings is seen by the tests after it.
class TestLabelMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    RecordingDialogs m_dialogs;
    PdfWindows m_windows;

private slots:
    void initTestCase()
    {
        testsupport::startIn(m_dir.path(), m_labels);
        platform::RecordFile f(m_dir.filePath(QStringLiteral("Example.zty")));
        QVERIFY(f.create() && f.open());
        // The first record of the file is an empty header; the twelve assets come after it.
        catalogue::AssetRecord header;
        QVERIFY(f.add(header));
        for (int i = 1; i <= 12; ++i) {
            catalogue::AssetRecord r;
            // Padded to two digits, so Router02 comes before Router10 in text order as well. The
            // run test builds the same names to look them up on the page.
            r.title = QStringLiteral("Router%1").arg(i, 2, 10, QLatin1Char('0'));
            catalogue::buildKeys(r);
            QVERIFY(f.add(r));
        }
        QVERIFY(f.close());
    }
    // Moves the process out of the test folder before m_dir removes it; Windows, for one, will not
    // delete a current folder.
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    void labelsMenuEndsWithTheOptions()
    {
        mainwindow::MainWindow w(m_dialogs, m_labels, m_box);
        reports::RunContext context(m_labels, m_box, &w.session().file(), &m_windows);
        w.setReportContext(&context);
        QMenu *labels = nullptr;
        for (QMenu *m : w.findChildren<QMenu *>())
            if (m->objectName() == QLatin1String("LABELS"))
                labels = m;
        QVERIFY(labels);
        QStringList items;
        // Separators are listed as "-", so the comparison covers their place as well as the order
        // of the actions.
        for (QAction *a : labels->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(items, (QStringList{"AVERY5160", "BUSINESSCARDS5371", "DISKETTE5196",
                                     "NOTECARD5315", "RETURNADDRESS5167", "FILEFOLDER5066", "L7160",
                                     "L7163", "L7651", "-", "LABELOPTIONS"}));
        QCOMPARE(w.action(QStringLiteral("L7160"))->text(),
                 QStringLiteral("Print Address Labels A4 (63.5 x 38.1 mm)"));
        QCOMPARE(w.action(QStringLiteral("LABELOPTIONS"))->text(),
                 QStringLiteral("Label Options..."));
    }

    // The options window from the menu; its test sheet goes through the preview to the
    // printer, one sheet with every label's number.
    void optionsWindowPrintsTheTestSheet()
    {
        mainwindow::MainWindow w(m_dialogs, m_labels, m_box);
        reports::RunContext context(m_labels, m_box, &w.session().file(), &m_windows);
        w.setReportContext(&context);
        w.startUp();
        m_windows.pdf = m_dir.filePath(QStringLiteral("test.pdf"));
        m_windows.paper = QPageSize::A4;
        bool opened = false;
        // trigger() does not return while the options window is open, so the work on it is queued
        // beforehand and runs in the window's own event loop. A failed check in here leaves only
        // the lambda, which is why opened is checked again outside.
        QTimer::singleShot(0, [&] {
            auto *window =
                qobject_cast<reports::LabelOptionsWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            opened = true;
            const int l7163 = window->stockBox()->findData(QStringLiteral("L7163"));
            QVERIFY(l7163 >= 0);
            window->stockBox()->setCurrentIndex(l7163);
            // The test sheet is previewed and printed within this click. Cancel then closes the
            // window, which lets trigger() return.
            QTest::mouseClick(window->testSheetButton(), Qt::LeftButton);
            QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        });
        w.action(QStringLiteral("LABELOPTIONS"))->trigger();
        QVERIFY(opened);
        QCOMPARE(m_windows.previewed, 1);
        const auto words = firstPageWords(m_windows.pdf);
        // An L7163 sheet has 14 labels, so the numbers 1 to 14 must be there and 15 must not.
        for (int n = 1; n <= 14; ++n)
            QVERIFY2(words.contains(QString::number(n)), qPrintable(QString::number(n)));
        QVERIFY(!words.contains(QStringLiteral("15")));
        w.close();
    }

    // From the menu, with label 5 given in the page range window: the first asset lands on
    // label 5 of the sheet the printer gets.
    void menuRunStartsOnTheLabelChosen()
    {
        mainwindow::MainWindow w(m_dialogs, m_labels, m_box);
        reports::RunContext context(m_labels, m_box, &w.session().file(), &m_windows);
        w.setReportContext(&context);
        w.startUp();
        m_windows.pdf = m_dir.filePath(QStringLiteral("start.pdf"));
        m_windows.paper = QPageSize::Letter;
        m_windows.startLabel = 5;
        w.action(QStringLiteral("AVERY5160"))->trigger();
        // The run has to offer the 30 labels of the sheet, otherwise a first label could not be
        // chosen.
        QCOMPARE(m_windows.askedLabels, 30);
        QCOMPARE(m_windows.previewed, 1);
        const auto words = firstPageWords(m_windows.pdf);
        const report::LabelGrid &g = reports::labelSheet("5160")->grid;
        for (int i = 1; i <= 12; ++i) {
            const QString name = QStringLiteral("Router%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY2(words.contains(name), qPrintable(name));
            // label() counts from 0, so label 5 has index 4: Router01 gives 1 + 3 = 4, and
            // Router12 gives 15, the sixteenth label.
            const QRect label = g.label(i + 3);
            // Positions are in thousandths of an inch, so the 31.25 allowed either way is a
            // thirty-second of an inch.
            QVERIFY2(qAbs(words.value(name).x() - (label.left() + 73)) <= 1000.0 / 32 &&
                         qAbs(words.value(name).y() - (label.top() + 135)) <= 1000.0 / 32,
                     qPrintable(name));
        }
        w.close();
        // Later tests share m_windows, so the first label goes back to 1.
        m_windows.startLabel = 1;
    }

    // Codes as Label Options keeps them: a name a Code 128 cannot hold gets none, and the
    // run says so before the preview; every other label has its code.
    void menuRunNamesTheLabelsWithoutCode()
    {
        // No offset, and a Code 128 made from field 1, the one that holds the title. The option
        // lives in the settings and not in the context, so the end of the test writes the defaults
        // back.
        QVERIFY(reports::writeLabelOptions(QStringLiteral("AVERY5160"),
                                           {0, 0, reports::LabelCode::Code128, 1}));
        const QString path = m_dir.filePath(QStringLiteral("accents.zty"));
        {
            platform::RecordFile f(path);
            QVERIFY(f.create() && f.open());
            catalogue::AssetRecord header;
            QVERIFY(f.add(header));
            for (const char *name : {"Router", "Routeur réseau", "Switch"}) {
                catalogue::AssetRecord r;
                r.title = QString::fromUtf8(name);
                catalogue::buildKeys(r);
                QVERIFY(f.add(r));
            }
            QVERIFY(f.close());
        }
        // Read only is enough for a run. The procedure is started directly here, without a main
        // window, and by its lower-case name.
        platform::RecordFile file(path);
        QVERIFY(file.open(platform::OpenMode::ReadOnly));
        reports::RunContext context(m_labels, m_box, &file, &m_windows);
        m_windows.pdf = m_dir.filePath(QStringLiteral("codes.pdf"));
        // The box is shared with the earlier tests; emptied, it holds only what this run shows.
        m_box.shown.clear();
        QCOMPARE(reports::runProcedure(context, QStringLiteral("avery5160")),
                 reports::Response::Completed);
        QCOMPARE(m_box.shown.size(), 1);
        // Of the three titles only "Routeur réseau" has a character outside ASCII, hence 1 label.
        // The missing code is a notice, and the run still completes.
        QVERIFY2(m_box.lines().at(0).startsWith(QStringLiteral("Labels: 1 label has no code")),
                 qPrintable(m_box.lines().at(0)));
        QCOMPARE(m_windows.previewed, 1);
        QVERIFY(reports::writeLabelOptions(QStringLiteral("AVERY5160"), {}));
    }
};

QTEST_MAIN(TestLabelMenu)
#include "tst_labelmenu.moc"
