// The Reports item "Custom Report" from the main window, through the real options window:
// the window reloads the catalogue afterwards unless the options were left with Cancel.
#include "support/fakemessagebox.h"
#include "support/startfolder.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "exchange/catalogues.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"
#include "report/customfixtures.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/reportrun.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The keys are built from the record's fields, so buildKeys comes after the title is set.
catalogue::AssetRecord named(const QString &title)
{
    catalogue::AssetRecord r;
    r.title = title;
    catalogue::buildKeys(r);
    return r;
}

} // namespace

class TestCustomReportMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reloadUnlessCancelled_data();
    void reloadUnlessCancelled();

private:
    // Both fakes live as long as the test object and are shared by the rows, so what a row leaves
    // in them has to be reset at the start of the next.
    testsupport::FakeMessageBox m_box;
    testsupport::FakeReportWindows m_windows;
};

void TestCustomReportMainWindow::initTestCase() {}

void TestCustomReportMainWindow::cleanupTestCase() {}

void TestCustomReportMainWindow::reloadUnlessCancelled_data()
{
    QTest::addColumn<QString>("leaveBy"); // "PRINT2", "CANCEL" or "close"
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<int>("previewedPages");

    // A page count of -1 means that no preview was opened. Closing the window without a button
    // prints nothing but still reloads, which sets it apart from Cancel.
    QTest::newRow("Print") << "PRINT2" << true << 1;
    QTest::newRow("Cancel") << "CANCEL" << false << -1;
    QTest::newRow("closed otherwise") << "close" << true << -1;
}

void TestCustomReportMainWindow::reloadUnlessCancelled()
{
    QFETCH(QString, leaveBy);
    QTemporaryDir dir;
    catalogue::FieldLabels labels;
    testsupport::startIn(dir.path(), labels);
    QVERIFY(testsupport::makeCatalogue(dir.filePath(QStringLiteral("Example.zty")),
                                       {catalogue::AssetRecord(), named("Laser"), named("Ink")}));
    // Clears the count left by the row before; otherwise Cancel after Print would still see 1.
    m_windows.previewedPages = -1;

    RecordingDialogs dialogs;
    {
        mainwindow::MainWindow w(dialogs, labels, m_box);
        reports::RunContext context(labels, m_box, &w.session().file(), &m_windows);
        w.setReportContext(&context);
        w.startUp();
        w.session().pressNew(); // a pending entry, which only a reload drops
        QVERIFY(!w.control("NEW")->isEnabled());

        bool acted = false;
        // Has to be queued before the action is triggered, because trigger() does not return until
        // the modal options window is closed. The timer fires inside that window's event loop and
        // works it from there.
        QTimer::singleShot(0, [&] {
            auto *options = qobject_cast<reports::custom::CustomOptionsWindow *>(
                QApplication::activeModalWidget());
            QVERIFY(options);
            acted = true;
            QTest::mouseClick(options->checkBox(0), Qt::LeftButton, {},
                              options->checkBox(0)->rect().center());
            // The two buttons are found by object name, which is why the data rows hold names and
            // not captions.
            if (leaveBy == QLatin1String("close"))
                options->close();
            else
                options->findChild<QPushButton *>(leaveBy)->click();
        });
        w.action("CUSTOMREPORT")->trigger();
        // A failed QVERIFY in the lambda leaves just the lambda, so this flag confirms that the
        // window was really found.
        QVERIFY(acted);
        QTEST(m_windows.previewedPages, "previewedPages");
        QTEST(w.control("NEW")->isEnabled(), "reloaded");
        QVERIFY(w.session().file().isOpen());
        // Three records were written and pressNew added a fourth. Cancel leaves that one in place;
        // a reload brings the count back to 3.
        QCOMPARE(w.session().file().records(), qint64(leaveBy == QLatin1String("CANCEL") ? 4 : 3));
        w.close();
    }
    // The working directory must not be the row's folder any more when dir deletes it on return.
    QDir::setCurrent(QDir::tempPath());
}

QTEST_MAIN(TestCustomReportMainWindow)
#include "tst_customreport_mainwindow.moc"
