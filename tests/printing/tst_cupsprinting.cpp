// Printing through a real print system: a CUPS server of the test's own (its own folders and
// socket, reached through CUPS_SERVER, never the machine's) with a PDF queue whose paper is
// A4. The queue is paused, so each job stays in the server's spool as the PDF the program
// sent, to be measured.
#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "reports/reportdefinitions.h"
#include "reports/titlelist.h"
#include "reports/ui/desktopreportwindows.h"
#include "reports/ui/reportrun.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/pdftext.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Looks only in these three folders, not in PATH, since the sbin ones are often missing from an
// ordinary user's PATH. An absent tool gives an empty string, which initTestCase() turns into a
// skip.
QString findTool(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
}

// The run's windows: every page, the preview's Print at once, the real print dialog answered
// by answer() once it is up.
class PrintingWindows final : public reports::ReportWindows {
public:
    explicit PrintingWindows(platform::MessageBox &messages) : m_desktop(messages) {}

    reports::PageRange printPages(const reports::PageRange &) override { return {true, -1, -1}; }
    bool reportPreview(const QStringList &, int, const std::function<bool()> &print,
                       const QString &) override
    {
        // Prints before returning, and hands back the result of print() as the preview's own, so a
        // run goes through without anyone at the screen.
        return print();
    }
    reports::PrinterChoice choosePrinter(const reports::PrintRequest &request) override
    {
        asked = request;
        // Queued before the dialog exists: choosePrinter() below blocks in the dialog's own event
        // loop, and that loop fires the timer, when the dialog is the active modal widget. Queued
        // after the call, it would come too late and the test would hang.
        QTimer::singleShot(0, [this] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Runs before accept(), so what a test changes in the dialog is part of the choice.
            // Without an answer the dialog is accepted as it came up.
            if (answer)
                answer(dialog);
            dialog->accept();
        });
        return m_desktop.choosePrinter(request);
    }

    std::function<void(QPrintDialog *)> answer;
    reports::PrintRequest asked;

private:
    reports::DesktopReportWindows m_desktop;
};

} // namespace

class TestCupsPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_cupsd;
    platform::RecordFile m_file;
    testsupport::FakeMessageBox m_box;
    // Members are built in the order they are declared: m_box has to stand before m_windows, and
    // both of them, with m_file and m_labels, before m_context, which is built from them all.
    PrintingWindows m_windows{m_box};
    catalogue::FieldLabels m_labels;
    reports::RunContext m_context{m_labels, m_box, &m_file, &m_windows};
    QStringList m_spooled; // job files already measured

    bool writeConfig()
    {
        const QString d = m_dir.path();
        // mkpath() makes the parents too, so "spool/tmp" also gives the spool folder that
        // lastJob() reads.
        for (const char *sub : {"root", "spool/tmp", "cache", "state", "log"})
            if (!QDir(d).mkpath(QLatin1String(sub)))
                return false;
        QFile conf(d + QStringLiteral("/cupsd.conf"));
        QFile files(d + QStringLiteral("/cups-files.conf"));
        if (!conf.open(QIODevice::WriteOnly) || !files.open(QIODevice::WriteOnly))
            return false;
        // The policy sets no login for any operation, so admin() can add and pause the queue
        // without a password. The server listens on the socket alone, with no network port.
        conf.write(QStringLiteral("Listen %1\nBrowsing No\nDefaultShared No\nWebInterface No\n"
                                  "LogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n"
                                  "</Location>\n<Policy default>\n  <Limit All>\n"
                                  "    Order deny,allow\n  </Limit>\n</Policy>\n")
                       .arg(m_socket)
                       .toUtf8());
        // Each %1 is replaced by the one arg(d), which keeps spool, cache, state and logs inside
        // the temporary folder. Both files are flushed and closed when their QFile objects go out
        // of scope, before cupsd is started on them.
        files.write(
            QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\n"
                           "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                           "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                .arg(d)
                .toUtf8());
        return true;
    }

    bool serverRunning()
    {
        // Asks over the socket by -h, because CUPS_SERVER is not set yet while the server is
        // coming up. A stopped one answers "scheduler is not running", which does not contain the
        // words looked for.
        QProcess lpstat;
        lpstat.start(findTool(QStringLiteral("lpstat")),
                     {QStringLiteral("-h"), m_socket, QStringLiteral("-r")});
        return lpstat.waitForFinished() &&
               lpstat.readAllStandardOutput().contains("scheduler is running");
    }

    void admin(const QString &tool, const QStringList &arguments)
    {
        QProcess p;
        // The -h pair goes first so that the tool talks to the test's server from its first option
        // on.
        p.start(findTool(tool), QStringList{QStringLiteral("-h"), m_socket} + arguments);
        QVERIFY(p.waitForFinished());
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

    // The PDF of the job printed last, from the server's spool; none when no new job came.
    QString lastJob()
    {
        QDir spool(m_dir.filePath(QStringLiteral("spool")));
        // CUPS names a job's document d, the job number padded with zeros, then the document
        // number, as in d00001-001. Sorted by name, the newest job is therefore last.
        const QStringList jobs = spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
        if (jobs.isEmpty() || m_spooled.contains(jobs.constLast()))
            return QString();
        // Marks the job as measured, so a second call for the same job returns an empty string. A
        // test that needs the path twice has to keep it.
        m_spooled << jobs.constLast();
        return spool.filePath(jobs.constLast());
    }

    static QString pageSize(const QString &pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        // A line such as "Page size:   612 x 792 pts (letter)" loses its 10-character label, and
        // simplified() removes the padding. With an empty path or an unreadable PDF no line
        // matches, and the empty result fails the caller's comparison.
        for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QLatin1String("Page size:")))
                return line.mid(10).simplified();
        return QString();
    }

    void openCatalogue(int assets)
    {
        QList<catalogue::AssetRecord> records{catalogue::headerRecord(80000, 1)};
        for (int i = 1; i <= assets; ++i) {
            catalogue::AssetRecord r;
            // Padded to two digits, 1 becomes "Asset 01". Unpadded, a search for "Asset 1" would
            // also be met by "Asset 10".
            r.title = QStringLiteral("Asset %1").arg(i, 2, 10, QLatin1Char('0'));
            catalogue::buildKeys(r);
            records << r;
        }
        // The same RecordFile is closed and opened again on the new path, since m_context holds a
        // pointer to it. Closing comes first because two tests ask for 3 assets and so write the
        // same labels-3.zty.
        m_file.close();
        const QString path = m_dir.filePath(QStringLiteral("labels-%1.zty").arg(assets));
        QVERIFY(testsupport::makeCatalogue(path, records));
        m_file.setName(path);
        QVERIFY(m_file.open());
    }

private slots:
    void initTestCase()
    {
        const QString cupsd = findTool(QStringLiteral("cupsd"));
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        // A skip here skips every test of the class, so a machine without CUPS does not report
        // failures.
        if (cupsd.isEmpty() || !QFile::exists(ppd) || findTool(QStringLiteral("lpadmin")).isEmpty())
            QSKIP("no CUPS here (apt-get install cups printer-driver-cups-pdf)");
        m_socket = m_dir.filePath(QStringLiteral("cups.sock"));
        QVERIFY(writeConfig());
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground, so m_cupsd follows the server itself and its
        // state tells whether it is still alive.
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                              m_dir.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                              m_dir.filePath(QStringLiteral("cups-files.conf"))});
        const bool up =
            m_cupsd.waitForStarted() &&
            QTest::qWaitFor(
                [this] { return m_cupsd.state() != QProcess::Running || serverRunning(); },
                20000) &&
            m_cupsd.state() == QProcess::Running;
        if (!up) {
            const QByteArray log =
                m_cupsd.readAll() +
                testsupport::readFile(m_dir.filePath(QStringLiteral("log/error_log")));
            QSKIP(qPrintable(QStringLiteral("cupsd could not start: ") + QString::fromUtf8(log)));
        }
        // Set before any printing call in this process, so that Qt's CUPS support finds the test's
        // queue and not the machine's.
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        admin(QStringLiteral("lpadmin"),
              {QStringLiteral("-p"), QStringLiteral("ZentoryPDF"), QStringLiteral("-E"),
               QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd,
               QStringLiteral("-o"), QStringLiteral("PageSize=A4")});
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("ZentoryPDF")});
        // Comes after -E, which enabled the queue and made it accept jobs. Disabling stops the
        // printing but not the accepting, so jobs wait in the spool.
        admin(QStringLiteral("cupsdisable"), {QStringLiteral("ZentoryPDF")});
        reports::registerLabelStocks();
        reports::registerTitleList();
    }

    void cleanupTestCase()
    {
        m_file.close();
        // The server may never have started, as after a skip in initTestCase(). Waiting for its
        // end lets it finish with its files before the temporary folder is removed.
        if (m_cupsd.state() == QProcess::Running) {
            m_cupsd.terminate();
            m_cupsd.waitForFinished();
        }
    }

    void init()
    {
        // Assigned in place, because m_windows and m_context were built on this very object.
        // Messages or an answer left from one test would otherwise reach the next.
        m_box = testsupport::FakeMessageBox();
        m_windows.answer = {};
    }

    // Ground for the tests below: as the queue's own paper is A4, a Letter page in the spool can
    // only come from the label sheet.
    void thePrinterIsA4()
    {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        QCOMPARE(printer.printerName(), QStringLiteral("ZentoryPDF"));
        QCOMPARE(printer.defaultPageSize().id(), QPageSize::A4);
    }

    // A label sheet asks the printer for its own paper: ten rows of 5160 on a Letter page.
    void labelsAskForTheirSheet()
    {
        openCatalogue(30);
        QCOMPARE(reports::runProcedure(m_context, QStringLiteral("avery5160")),
                 reports::Response::Completed);
        QVERIFY(m_windows.asked.sheet);
        // 8500 by 11000 is 8.5 by 11 inches in thousandths; at 72 points an inch that gives the
        // 612 x 792 of the PDF below.
        QCOMPARE(m_windows.asked.paper, (report::PaperSize{8500, 11000}));
        QVERIFY(m_box.shown.isEmpty());
        const QString job = lastJob();
        QVERIFY(!job.isEmpty());
        QCOMPARE(pageSize(job), QStringLiteral("612 x 792 pts (letter)"));
        const QStringList pages = testsupport::pdfPageTexts(job);
        // Thirty labels, ten rows of three, fill exactly one sheet; a second page would mean that
        // the layout had run over.
        QCOMPARE(pages.size(), 1);
        for (int i = 1; i <= 30; ++i)
            QVERIFY(
                pages.at(0).contains(QStringLiteral("Asset %1").arg(i, 2, 10, QLatin1Char('0'))));
    }

    // Another paper chosen for a label sheet: a word that the sheet is Letter, printed on it.
    void anotherPaperForASheetIsRefused()
    {
        openCatalogue(3);
        // Legal chosen in the dialog's printer properties, as a user chooses a paper. (The
        // printer's own A4 is what the dialog puts in by itself: that alone says nothing.)
        m_windows.answer = [](QPrintDialog *dialog) {
            // The button and the combo box below are found by the object names Qt gives them
            // inside its own print dialog, so a Qt that renames them fails here.
            auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
            QVERIFY(properties);
            bool chosen = false;
            // Captures by reference are sound because click() returns only once the properties
            // dialog is closed, and the timer fires inside that dialog's event loop.
            QTimer::singleShot(0, [&] {
                QWidget *page = QApplication::activeModalWidget();
                auto *paper = page->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
                QVERIFY(paper);
                const int legal = paper->findText(QStringLiteral("Legal"), Qt::MatchContains);
                QVERIFY(legal >= 0);
                paper->setCurrentIndex(legal);
                chosen = true;
                qobject_cast<QDialog *>(page)->accept();
            });
            properties->click();
            // Stays false unless the steps in the timer got as far as picking Legal, so the
            // refusal below is not tested on an unchanged paper.
            QVERIFY(chosen);
        };
        QCOMPARE(reports::runProcedure(m_context, QStringLiteral("avery5160")),
                 reports::Response::Completed);
        QCOMPARE(m_box.captions(), QStringList{QStringLiteral("Print")});
        QCOMPARE(m_box.shown.first().text,
                 QStringLiteral("The labels are laid out on a Letter sheet; they are printed on "
                                "Letter paper."));
        QCOMPARE(pageSize(lastJob()), QStringLiteral("612 x 792 pts (letter)"));
    }

    // A report is laid out for the printer's paper and asks for it: A4 here.
    void aReportAsksForItsPaper()
    {
        openCatalogue(3);
        QCOMPARE(reports::runProcedure(m_context, QStringLiteral("printtitlelist")),
                 reports::Response::Completed);
        QVERIFY(!m_windows.asked.sheet);
        // A4 is 210 x 297 mm, which is 595 x 842 in whole points. No message is expected, since
        // the paper laid out for is the printer's own.
        QCOMPARE(pageSize(lastJob()), QStringLiteral("595 x 842 pts (A4)"));
        QVERIFY(m_box.shown.isEmpty());
    }
};

// Makes a QApplication, which the print dialogs need. The moc file is included below it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
