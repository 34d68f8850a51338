/*
 * Triggers the title list report from the real main window's Reports menu over a catalogue of 40
 * titles, with the report's own windows replaced by a fake. The fake's page range step looks
 * through its two pointers to see whether the run works on the window's open file, and its preview
 * step counts the page files it is given. The test fills and closes the file, starts the window,
 * sets those pointers and only then triggers the action. Afterwards it checks that the run let go
 * of the file and left its bytes alone.
 */
#include "support/fakemessagebox.h"
#include "support/startfolder.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"
#include "reports/titlelist.h"
#include "reports/ui/reportrun.h"
#include "support/files.h"

#include <QAction>
#include <QListView>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

class FakeWindows final : public reports::ReportWindows {
public:
    reports::PageRange printPages(const reports::PageRange &) override
    {
        // Dereferences context, so the test must set it before the action is triggered. A use
        // count of 1 means the run holds the file at this moment; the test expects 0 again
        // afterwards.
        const reports::RunContext &d = *context;
        sharedFileOpen = d.file == windowFile && d.file->isOpen() && d.used == 1;
        return {true, -1, -1};
    }
    bool reportPreview(const QStringList &pageFiles, int, const std::function<bool()> &,
                       const QString &) override
    {
        pages = int(pageFiles.size());
        return false;
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &) override { return {}; }

    platform::RecordFile *windowFile = nullptr;
    const reports::RunContext *context = nullptr;
    bool sharedFileOpen = false;
    // Starts at -1 so that a preview that was never reached differs from one given no pages.
    int pages = -1;
};

} // namespace

/// PRINTTITLELIST from the Reports menu of the real window, over the catalogue it holds open.
class TestReportMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    RecordingDialogs m_dialogs;
    FakeWindows m_windows;

private slots:
    void initTestCase()
    {
        testsupport::startIn(m_dir.path(), m_labels);
        reports::registerTitleList();
    }
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    void titleListRunsFromTheMenu()
    {
        const QString path = m_dir.filePath(QStringLiteral("Example.zty"));
        platform::RecordFile f(path);
        QVERIFY(f.create() && f.open());
        catalogue::AssetRecord header;
        // This blank record goes in first and is not listed: 41 records are added, yet the list
        // shows 40 rows.
        QVERIFY(f.add(header));
        for (int i = 1; i <= 40; ++i) {
            catalogue::AssetRecord r;
            r.title = QStringLiteral("Printer %1").arg(i);
            catalogue::buildKeys(r);
            QVERIFY(f.add(r));
        }
        QVERIFY(f.close());

        mainwindow::MainWindow w(m_dialogs, m_labels, m_box);
        reports::RunContext context(m_labels, m_box, &w.session().file(), &m_windows);
        w.setReportContext(&context);
        w.startUp();
        m_windows.windowFile = &w.session().file();
        m_windows.context = &context;
        // Taken after start-up, so the comparison at the end covers the run and the closing of the
        // window.
        const QByteArray before = testsupport::readFile(path);

        QAction *item = w.action(QStringLiteral("PRINTTITLELIST"));
        QVERIFY(item);
        item->trigger();

        QVERIFY(m_windows.sharedFileOpen);
        QCOMPARE(m_windows.pages, 2);
        QVERIFY(m_box.shown.isEmpty());
        // The run gave its use back; the window reloaded the file as it was.
        QCOMPARE(context.used, 0);
        QVERIFY(w.session().file().isOpen());
        QCOMPARE(
            qobject_cast<QListView *>(w.control(QStringLiteral("FILMLIST")))->model()->rowCount(),
            40);
        w.close();
        QCOMPARE(testsupport::readFile(path), before);
    }
};

QTEST_MAIN(TestReportMenu)
#include "tst_reportmenu.moc"
