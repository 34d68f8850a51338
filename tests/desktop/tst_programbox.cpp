// The program hands its one message box to every part that has something to say: the window,
// its session, its form and its dialogs. Driven through the real program offscreen; a part
// given another box would put up a real message window here and stop the test.
#include "app/program.h"
#include "catalogue/assetrecord.h"
#include "exchange/catalogues.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/shell/shell.h"
#include "support/fakemessagebox.h"
#include "support/menumodal.h"
#include "support/startfolder.h"
#include "support/step.h"
#include "windows/ui/aboutbox.h"
#include "windows/ui/getfindstring.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testsupport::onModal;

// init() builds a new program on m_box for each test and cleanup() closes and destroys it, so a
// test finds in m_box just what its own steps caused. The folder and the catalogue file are made
// once and shared.
class TestProgramBox : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before m_program, so it is destroyed after the program that reports to it.
    testsupport::FakeMessageBox m_box;
    std::unique_ptr<app::Program> m_program;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    mainwindow::MainWindow &window() { return m_program->window(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::startIn(m_dir.path());
        catalogue::AssetRecord laser;
        laser.title = QStringLiteral("Laser");
        catalogue::buildKeys(laser);
        // The empty first record becomes the catalogue's header, which leaves Laser as the one
        // asset.
        QVERIFY(testsupport::makeCatalogue(path("Example.zty"), {catalogue::AssetRecord(), laser}));
        // No browser starts here.
        platform::setUrlOpener([](const QUrl &) { return false; });
    }
    void cleanupTestCase()
    {
        platform::setUrlOpener({});
        // Leaves the temporary folder before QTemporaryDir deletes it; some systems refuse to
        // remove a process's current folder.
        QDir::setCurrent(QDir::tempPath());
    }
    void init()
    {
        // Assigning to the same object drops what the last test recorded while its address stays
        // the same.
        m_box = testsupport::FakeMessageBox();
        m_program = std::make_unique<app::Program>(m_box);
        m_program->start(false, path("Example.zty"));
        window().activateWindow();
        QCoreApplication::processEvents();
        // A message during the start fails here, so the exact comparisons in the tests count from
        // zero.
        QVERIFY(m_box.shown.isEmpty());
    }
    void cleanup()
    {
        window().close();
        m_program.reset();
    }

    void theSessionSaysNothingWasFound()
    {
        ZT_STEP(onModal<windows::GetFindStringDialog>(window(), "FILMFIND", [](auto *d) {
            d->findStringEdit()->setText(QStringLiteral("zzz"));
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        }));
        // The two literals join into one string: the list has one entry, and a second message
        // would fail the comparison.
        QCOMPARE(m_box.lines(), QStringList{"Find Matching Asset Entries: No Matching Assets Were "
                                            "Found"});
    }

    void theWindowAndTheAboutBoxSayNoBrowserStarted()
    {
        // Triggered directly because no dialog is awaited. Its message comes first, at index 0,
        // and the one from the about box's link follows at index 1.
        window().action(QStringLiteral("ZENTORY"))->trigger();
        ZT_STEP(onModal<windows::AboutBox>(window(), "HELPABOUT", [](auto *about) {
            QTest::mouseClick(about->linkButton(), Qt::LeftButton);
            QTest::mouseClick(about->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(m_box.captions(), (QStringList{"Can't Open Web Page", "Can't Open Web Page"}));
        QVERIFY(m_box.shown.at(0).text.contains(platform::productHomePage().toString()));
        QVERIFY(m_box.shown.at(1).text.contains(platform::makerHomePage().toString()));
    }

    void theFormBeepsAtADateItCannotRead()
    {
        auto *date = qobject_cast<QLineEdit *>(window().control(QStringLiteral("MOV:LENDDATE")));
        QVERIFY(date);
        QTest::mouseClick(date, Qt::LeftButton);
        date->selectAll();
        // Well formed but no date, as February 2020 ends on the 29th. The selection made before
        // lets the typing replace whatever the field held.
        QTest::keyClicks(date, QStringLiteral("02/30/2020"));
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(m_box.beeps, 1);
        QVERIFY(m_box.shown.isEmpty());
    }
};

QTEST_MAIN(TestProgramBox)

#include "tst_programbox.moc"
