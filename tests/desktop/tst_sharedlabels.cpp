// The program's one set of field labels: a label renamed in Set Field Names, through the real
// windows of the program as main() starts it, shows at once in the form, the menus, the
// custom report's and the label options' windows and the CSV import, and the next start and
// a report without a window read it from the settings.
#include "app/commandline.h"
#include "app/program.h"
#include "exchange/catalogues.h"
#include "mainwindow/ui/mainwindow.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/labeloptionswindow.h"
#include "support/fakemessagebox.h"
#include "support/files.h"
#include "support/menumodal.h"
#include "support/pdftext.h"
#include "support/startfolder.h"
#include "support/step.h"
#include "windows/ui/customnames.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

catalogue::AssetRecord named(const char *name, const char *location)
{
    catalogue::AssetRecord r;
    r.title = QString::fromLatin1(name);
    r.location = QString::fromLatin1(location);
    catalogue::buildKeys(r);
    return r;
}

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

using testsupport::onModal;

class TestSharedLabels : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<app::Program> start()
    {
        auto program = std::make_unique<app::Program>(m_box);
        program->start(false, path("Example.zty"));
        program->window().activateWindow();
        QCoreApplication::processEvents();
        return program;
    }

    static QString prompt(mainwindow::MainWindow &window, const char *name)
    {
        return qobject_cast<QLabel *>(window.control(QString::fromLatin1(name)))->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::startIn(m_dir.path());
        QVERIFY(testsupport::makeCatalogue(
            path("Example.zty"),
            {catalogue::AssetRecord(), named("Laser", "Hall"), named("Scope", "Lab")}));
    }
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    void renamedLabelReachesEveryPart()
    {
        auto program = start();
        mainwindow::MainWindow &w = program->window();
        QCOMPARE(prompt(w, "FC4"), QStringLiteral("Location:"));

        ZT_STEP(onModal<windows::CustomNamesDialog>(w, "CUSTOMFIELDS", [](auto *d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            QLineEdit *edit = d->entry(4);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Room"));
            QTest::keyClick(edit, Qt::Key_Tab);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        }));
        // At once in the form and the Reports menu.
        QCOMPARE(prompt(w, "FC4"), QStringLiteral("Room:"));
        QCOMPARE(w.action(QStringLiteral("JUSTLOCATIONREPORT"))->text(),
                 QStringLiteral("Print Sorted by Room - Short Report"));

        // The report runs read the same labels: the custom report sorts by the new name...
        ZT_STEP(onModal<reports::custom::CustomOptionsWindow>(w, "CUSTOMREPORT", [](auto *o) {
            QVERIFY(items(o->sortBy()).contains(QStringLiteral("Room")));
            QVERIFY(!items(o->sortBy()).contains(QStringLiteral("Location")));
            QTest::mouseClick(o->cancelButton(), Qt::LeftButton);
        }));
        // ... and the label options offer it for the code.
        ZT_STEP(onModal<reports::LabelOptionsWindow>(w, "LABELOPTIONS", [](auto *o) {
            QCOMPARE(o->fieldBox()->itemText(3), QStringLiteral("Room"));
            QTest::mouseClick(o->cancelButton(), Qt::LeftButton);
        }));

        // The CSV import takes a column named by the new label into that field.
        QVERIFY(testsupport::writeFile(path("rooms.CSV"), "Asset,Room\r\nDesk,Annex\r\n"));
        m_box.shown.clear();
        ZT_STEP(onModal<QFileDialog>(w, "CONVERTFROMCSV", [this](auto *d) {
            d->selectFile(path("rooms.CSV"));
            static_cast<QDialog *>(d)->accept();
        }));
        QCOMPARE(m_box.shown.size(), 1); // the summary, no question about the columns
        const QList<catalogue::AssetRecord> imported =
            testsupport::readCatalogue(path("rooms.ZTY"));
        QCOMPARE(imported.size(), qsizetype(2));
        QCOMPARE(imported.at(1).title.trimmed(), QStringLiteral("Desk"));
        QCOMPARE(imported.at(1).location.trimmed(), QStringLiteral("Annex"));
        w.close();
    }

    // Stored by OK, the label is what the next start and a report without a window use.
    void renamedLabelSurvivesARestart()
    {
        {
            auto program = start();
            QCOMPARE(prompt(program->window(), "FC4"), QStringLiteral("Room:"));
            QCOMPARE(program->window().action(QStringLiteral("JUSTLOCATIONREPORT"))->text(),
                     QStringLiteral("Print Sorted by Room - Short Report"));
            program->window().close();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const QString pdf = path("rooms.pdf");
        const app::CommandLine command =
            app::parseCommandLine({QStringLiteral("--report"), QStringLiteral("justlocationreport"),
                                   QStringLiteral("--pdf"), pdf, path("Example.zty")});
        QCOMPARE(app::runWithoutWindow(command), 0);
        const QStringList pages = testsupport::pdfPageTexts(pdf);
        QCOMPARE(pages.size(), qsizetype(1));
        QVERIFY2(pages.first().contains(QStringLiteral("Room")), qPrintable(pages.first()));
        QVERIFY2(!pages.first().contains(QStringLiteral("Location")), qPrintable(pages.first()));
    }
};

QTEST_MAIN(TestSharedLabels)
#include "tst_sharedlabels.moc"
