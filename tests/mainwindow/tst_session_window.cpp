// The main editing paths through the real window, offscreen, checked in the file afterwards.
#include "mainwindow/mainwindow.h"
#include "mainwindow/session.h"
#include "mainwindow/sessionfakes.h"

#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using catalogue::AssetRecord;
using mainwindow::MainWindow;

class TestSessionWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeMessages m_messages;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

    QString catalogue() const { return m_dir->filePath("cat.zty"); }

    void start(const QList<AssetRecord> &records)
    {
        QVERIFY(writeCatalogue(catalogue(), records));
        platform::IniFile().write("CurrentFile", "DorvaneFile", catalogue());
        m_window = std::make_unique<MainWindow>(*m_dialogs);
        m_window->startUp();
        m_window->activateWindow();
        // The activation comes back as a window system event: deliver it now.
        QCoreApplication::processEvents();
        QVERIFY(m_window->isActiveWindow());
    }

    QListView *list() const { return qobject_cast<QListView *>(m_window->control("FILMLIST")); }
    QLineEdit *field(const char *name) const
    {
        return qobject_cast<QLineEdit *>(m_window->control(QString::fromLatin1(name)));
    }
    QAbstractButton *button(const char *name) const
    {
        return qobject_cast<QAbstractButton *>(m_window->control(QString::fromLatin1(name)));
    }

    QStringList lines() const
    {
        QStringList out;
        const auto *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data().toString();
        return out;
    }

    int selectedRow() const
    {
        const QModelIndexList rows = list()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    void clickLine(const QString &text)
    {
        const int row = int(lines().indexOf(text));
        QVERIFY2(row >= 0, qPrintable(text));
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(index).center());
    }

    void typeInto(const char *name, const QString &text)
    {
        QLineEdit *f = field(name);
        QTest::mouseClick(f, Qt::LeftButton);
        f->selectAll();
        QTest::keyClicks(f, text);
    }

    void clickTab(int index)
    {
        auto *sheet = qobject_cast<QTabWidget *>(m_window->control("SHEET"));
        QTabBar *bar = sheet->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    QStringList liveNames() const
    {
        QStringList out;
        const auto recs = readCatalogue(catalogue());
        for (qsizetype i = 1; i < recs.size(); ++i)
            if (recs[i].second.deleted == 0)
                out << recs[i].second.title;
        out.sort();
        return out;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir::setCurrent(m_dir->path());
        platform::IniFile::setConfigFolder(m_dir->path());
        platform::setMessageBox(&m_messages);
        m_messages.shown.clear();
        catalogue::labels().load();
        catalogue::labels().fieldComma();
        m_dialogs = std::make_unique<FakeDialogs>();
    }

    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        platform::setMessageBox(nullptr);
        QDir::setCurrent(QDir::tempPath());
        m_dir.reset();
    }

    void editingThenClickingAnotherLineSavesFirst()
    {
        start({asset("Alpha"), asset("Bravo"), asset("Charlie")});
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()", "Charlie ()"}));
        QVERIFY(!button("SAVE")->isEnabled());
        typeInto("MOV:TITLE", "Zulu");
        QVERIFY(button("SAVE")->isEnabled());
        clickLine("Bravo ()");
        QCOMPARE(lines(), (QStringList{"Bravo ()", "Charlie ()", "Zulu ()"}));
        QCOMPARE(list()->currentIndex().row(), 0);
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        QCOMPARE(liveNames(), (QStringList{"Bravo", "Charlie", "Zulu"}));
        const auto recs = readCatalogue(catalogue());
        QCOMPARE(recs[1].second.deleted, quint8(1));
        QCOMPARE(recs.last().second.titleKey, QStringLiteral("Zulu ()"));
    }

    void editingThenArrowingToAnotherLineSavesFirst()
    {
        start({asset("Alpha"), asset("Bravo"), asset("Charlie")});
        typeInto("MOV:TITLE", "Zulu");
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(lines(), (QStringList{"Bravo ()", "Charlie ()", "Zulu ()"}));
        QCOMPARE(list()->currentIndex().row(), 0);
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Bravo"));
        QCOMPARE(liveNames(), (QStringList{"Bravo", "Charlie", "Zulu"}));
    }

    void newOnACategoryTabThenSave()
    {
        start({asset("Laser", "", "Printers"), asset("Desk", "", "Furniture")});
        clickTab(2);
        QCOMPARE(lines(), QStringList{"Laser ()"});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList{"Laser ()", ""}));
        QCOMPARE(QApplication::focusWidget(), field("MOV:TITLE"));
        QVERIFY(!button("NEW")->isEnabled());
        QTest::keyClicks(field("MOV:TITLE"), "Inkjet");
        QTest::mouseClick(button("SAVE"), Qt::LeftButton);
        QCOMPARE(lines(), (QStringList{"Inkjet ()", "Laser ()"}));
        QVERIFY(button("NEW")->isEnabled());
        const auto recs = readCatalogue(catalogue());
        QCOMPARE(recs.last().second.title, QStringLiteral("Inkjet"));
        QCOMPARE(recs.last().second.category, QStringLiteral("Printers"));
        QCOMPARE(recs.last().second.deleted, quint8(0));
        QCOMPARE(qobject_cast<QLabel *>(m_window->control("TOTALENTRIES"))->text().trimmed(),
                 QStringLiteral("3"));
    }

    void deleteKeyThenUndoButton()
    {
        start({asset("Desk", "", "Furniture"), asset("Laptop", "", "Computers")});
        clickTab(2);
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Delete);
        // The key posts the menu command; run it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_window->tabCount(), 2);
        QCOMPARE(m_window->currentTab(), 0);
        QCOMPARE(lines(), QStringList{"Laptop ()"});
        QCOMPARE(liveNames(), QStringList{"Laptop"});
        QVERIFY(button("UNDO")->isEnabled());
        QTest::mouseClick(button("UNDO"), Qt::LeftButton);
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->tabText(2), QStringLiteral("Furniture"));
        QCOMPARE(lines(), (QStringList{"Desk ()", "Laptop ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Desk"));
        QCOMPARE(liveNames(), (QStringList{"Desk", "Laptop"}));
        QVERIFY(!button("UNDO")->isEnabled());
    }

    void sortBySupplierAndLetters()
    {
        start({asset("Mouse", "Zeta"), asset("Router"), asset("Laptop", "Acme"),
               asset("Keyboard", "Acme")});
        QTest::mouseClick(m_window->control("LISTBYSTARS"), Qt::LeftButton, {},
                          QPoint(5, m_window->control("LISTBYSTARS")->height() / 2));
        QCOMPARE(lines(), (QStringList{"", "Acme (Keyboard)", "Acme (Laptop)", "Zeta (Mouse)"}));
        QTest::mouseClick(qobject_cast<QCheckBox *>(m_window->control("LISTBYSTARS")),
                          Qt::LeftButton, {},
                          QPoint(5, m_window->control("LISTBYSTARS")->height() / 2));
        QCOMPARE(lines(),
                 (QStringList{"Keyboard (Acme)", "Laptop (Acme)", "Mouse (Zeta)", "Router ()"}));
        QTest::mouseClick(button("M"), Qt::LeftButton);
        QCOMPARE(selectedRow(), 2);
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Mouse"));
    }

    void findTabThroughTheWindow()
    {
        start({asset("Dell laptop", "", "Computers"), asset("HP printer", "", "Printers")});
        m_dialogs->findText = QStringLiteral("Dell");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(m_window->tabCount(), 4);
        QCOMPARE(m_window->tabText(3), QStringLiteral("Has \"Dell\""));
        QCOMPARE(m_window->currentTab(), 3);
        QCOMPARE(lines(), QStringList{"Dell laptop ()"});
        QVERIFY(!button("SAVE")->isEnabled());
        QVERIFY(!m_window->action("FILMUNDO")->isEnabled());
        QCOMPARE(field("MOV:TITLE")->selectedText(), QStringLiteral("Dell"));
        clickTab(0);
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->currentTab(), 0);
        QCOMPARE(lines().size(), qsizetype(2));
    }

    void foundAmountSelectedInTheShownPicture()
    {
        AssetRecord r = asset("Laptop");
        r.value = 123450;
        start({r});
        QCOMPARE(field("MOV:VALUE")->text(), QStringLiteral("$1,234.50"));
        m_dialogs->findText = QStringLiteral("34.5");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(field("MOV:VALUE")->selectedText(), QStringLiteral("34.5"));
        // Digits the picture splits select the whole amount.
        m_dialogs->findText = QStringLiteral("1234");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QCOMPARE(field("MOV:VALUE")->selectedText(), QStringLiteral("$1,234.50"));
    }

    void categoryMadeOnTheFindTabShowsWhenChosen()
    {
        start({asset("Dell laptop"), asset("Dell monitor")});
        m_dialogs->findText = QStringLiteral("Dell");
        QTest::mouseClick(button("FIND"), Qt::LeftButton);
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        QTest::keyClicks(field("MOV:TITLE"), "Dell dock");
        clickLine("Dell monitor ()");
        QCOMPARE(m_window->tabCount(), 3);
        QCOMPARE(m_window->tabText(1), QStringLiteral("Has \"Dell\""));
        QCOMPARE(m_window->currentTab(), 2);
        QCOMPARE(lines().size(), qsizetype(3));
        clickTab(1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_window->tabCount(), 2);
        QCOMPARE(m_window->currentTab(), 1);
        QCOMPARE(lines(), QStringList{"Dell dock ()"});
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Dell dock"));
        QCOMPARE(liveNames(), (QStringList{"Dell dock", "Dell laptop", "Dell monitor"}));
    }

    void saveAsFromTheMenuThenAdd()
    {
        start({asset("Laptop")});
        const QString copy = m_dir->filePath("copy.zty");
        m_dialogs->fileAnswers = {copy};
        m_window->action("FILESAVEAS")->trigger();
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" (%1)").arg(copy)));
        m_window->action("FILMNEW")->trigger();
        QTest::keyClicks(field("MOV:TITLE"), "Scanner");
        m_window->action("FILMSAVE")->trigger();
        QCOMPARE(lines(), (QStringList{"Laptop ()", "Scanner ()"}));
        QCOMPARE(liveNames(), QStringList{"Laptop"});
        const auto recs = readCatalogue(copy);
        QCOMPARE(recs.last().second.title, QStringLiteral("Scanner"));
        QCOMPARE(recs.last().second.deleted, quint8(0));
    }

    void pendingEntryWithANameSavedByLeavingIt()
    {
        start({asset("Alpha"), asset("Bravo")});
        QTest::mouseClick(button("NEW"), Qt::LeftButton);
        QTest::keyClicks(field("MOV:TITLE"), "Charlie");
        clickLine("Alpha ()");
        QCOMPARE(lines(), (QStringList{"Alpha ()", "Bravo ()", "Charlie ()"}));
        QCOMPARE(field("MOV:TITLE")->text(), QStringLiteral("Alpha"));
        QCOMPARE(liveNames(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    }
};

QTEST_MAIN(TestSessionWindow)
#include "tst_session_window.moc"
