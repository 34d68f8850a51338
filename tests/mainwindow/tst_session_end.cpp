// The end from outside (TERM, HUP, the session manager): handled as Exit without asking.
// The handler is called on the real window offscreen, and a child process running the real
// program is sent the signals.
#include "mainwindow/windowdriver.h"

#include "support/filesizelimit.h"

#include <QProcess>

#include <csignal>

using catalogue::AssetRecord;

class TestSessionEnd : public WindowDriver {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void handlerSavesWithoutAsking_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("typing") << "typing" << QStringList{"Alpha", "Quill"};
        QTest::newRow("named new entry") << "new" << QStringList{"Alpha", "Bravo", "Quill"};
        QTest::newRow("blank new entry") << "blank" << QStringList{"Alpha", "Quill"};
    }
    void handlerSavesWithoutAsking()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, names);
        start({asset("Alpha"), asset("Quill")});
        if (entry == "typing") {
            typeInto("MOV:LOCATION", "Shelf 9");
        } else {
            click("NEW");
            if (entry == "new")
                keys("Bravo");
        }
        m_window->endSession();
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(liveNames(), names);
        if (entry == "typing")
            QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 9"));
        // A blank new entry is gone; a named one was saved (its pending record goes at the next
        // load). The file is closed: another program may write to it.
        const qsizetype stored = entry == "typing" ? 4 : entry == "new" ? 5 : 3;
        QCOMPARE(readCatalogue(catalogue()).size(), stored);
        platform::RecordFile other(catalogue());
        QVERIFY(other.open());
        other.close();
    }

    void handlerWhoseSaveFailsEndsWithTheFileAsItWas()
    {
        start({asset("Alpha"), asset("Quill")});
        typeInto("MOV:LOCATION", "Shelf 9");
        const auto before = readCatalogue(catalogue());
        {
            const testsupport::FileSizeLimit full(0);
            m_window->endSession();
        }
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(readCatalogue(catalogue()), before);
        // Whatever comes after it writes nothing more.
        m_window->session().pressSave();
        m_window->session().openCatalogue();
        QCOMPARE(readCatalogue(catalogue()), before);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The purge of a load lets the window paint, so the end may come meanwhile: the load
    // finishes first.
    void endDuringAPurgeLetsItFinish()
    {
        start({asset("Alpha")});
        const QString other = m_dir->filePath("other.zty");
        QVERIFY(writeCatalogueToPurge(other));
        m_dialogs->fileAnswers = {other};
        QMetaObject::invokeMethod(
            m_window.get(), [this] { m_window->endSession(); }, Qt::QueuedConnection);
        m_window->action("FILEOPEN")->trigger();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(readCatalogue(other).size(), qsizetype(2));
        QCOMPARE(lines(), QStringList{"Other ()"});
    }

    void signalEndsTheProgramAsExitDoes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("modal");
        QTest::newRow("TERM, typing") << "typing" << SIGTERM << "-";
        QTest::newRow("HUP, typing") << "typing" << SIGHUP << "-";
        QTest::newRow("TERM, named new entry") << "new" << SIGTERM << "-";
        QTest::newRow("TERM, notes window open") << "notes" << SIGTERM << "windows::NoteDialog";
        QTest::newRow("TERM, message open") << "message" << SIGTERM << "QMessageBox";
    }
    void signalEndsTheProgramAsExitDoes()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, modal);
        QVERIFY(writeCatalogue(catalogue(), {asset("Alpha"), asset("Quill")}));
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(ZT_ENDSESSION_HELPER), {mode, catalogue(), m_dir->path()});
        QByteArray out;
        while (!out.contains('\n')) {
            QVERIFY2(program.waitForReadyRead(60000), out.constData());
            out += program.readAllStandardOutput();
        }
        QCOMPARE(out.trimmed(), QByteArray("ready ") + modal.toLatin1());
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        if (mode == "new") {
            QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo", "Quill"}));
        } else {
            QCOMPARE(liveNames(), (QStringList{"Alpha", "Quill"}));
            QCOMPARE(live("Alpha").location, QStringLiteral("Shelf 9"));
        }
        // Saved once: the old version and the new one, nothing more.
        QCOMPARE(readCatalogue(catalogue()).size(), qsizetype(4 + (mode == "new")));
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
