#pragma once
// Drives the real main window offscreen as a user would and reads the catalogue file back.
#include "mainwindow/ui/mainwindow.h"
#include "support/sessionfakes.h"

#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

class WindowDriver : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    testsupport::FakeMessageBox m_messages;
    catalogue::FieldLabels m_labels;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<mainwindow::MainWindow> m_window;

    /// For init(): a folder of its own for the catalogue and the settings.
    void setUp()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir::setCurrent(m_dir->path());
        platform::IniFile::setConfigFolder(m_dir->path());
        m_messages = testsupport::FakeMessageBox();
        m_labels.load();
        m_labels.fieldComma();
        m_dialogs = std::make_unique<ScriptedDialogs>();
    }
    /// For cleanup().
    void tearDown()
    {
        m_window.reset();
        m_dialogs.reset();
        QDir::setCurrent(QDir::tempPath());
        m_dir.reset();
    }

    QString catalogue() const { return m_dir->filePath("cat.zty"); }

    /// Opens the window on a catalogue of records: catalogue(), or file.
    void start(const QList<catalogue::AssetRecord> &records, const QString &file = {})
    {
        const QString name = file.isEmpty() ? catalogue() : file;
        QVERIFY(writeCatalogue(name, records));
        platform::IniFile().write("CurrentFile", "DorvaneFile", name);
        m_window = std::make_unique<mainwindow::MainWindow>(*m_dialogs, m_labels, m_messages);
        m_window->startUp();
        m_window->activateWindow();
        // The activation comes back as a window system event: deliver it now.
        QCoreApplication::processEvents();
        QVERIFY(m_window->isActiveWindow());
    }

    /// Alpha is shown first, of category Office like Quill; Zed has none.
    void startOnAlpha()
    {
        start({asset("Alpha", "Acme", "Office"), asset("Quill", "Zeta", "Office"),
               asset("Zed", "Beta")});
    }

    QListView *list() const { return qobject_cast<QListView *>(m_window->control("FILMLIST")); }
    /// The line edit of an entry field, the drop lists' too.
    QLineEdit *field(const char *name) const
    {
        QWidget *w = m_window->control(QString::fromLatin1(name));
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->lineEdit();
        return qobject_cast<QLineEdit *>(w);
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
    void clickRow(int row)
    {
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(index).center());
    }
    void clickLine(const QString &text)
    {
        const int row = int(lines().indexOf(text));
        QVERIFY2(row >= 0, qPrintable(text));
        clickRow(row);
    }
    /// Clicks into the field, selects all it holds and types text over it.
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
    static QWidget *keyTarget()
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }
    void keys(const QString &text) { QTest::keyClicks(keyTarget(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(keyTarget(), k, mods); }
    void clickSortBySupplier()
    {
        QWidget *box = m_window->control("LISTBYSTARS");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    /// The live records of catalogue() or file, in storage order, header left out.
    QList<catalogue::AssetRecord> liveRecords(const QString &file = {}) const
    {
        QList<catalogue::AssetRecord> out;
        const auto recs = readCatalogue(file.isEmpty() ? catalogue() : file);
        for (qsizetype i = 1; i < recs.size(); ++i)
            if (recs[i].second.deleted == 0)
                out << recs[i].second;
        return out;
    }
    QStringList liveNames(const QString &file = {}) const
    {
        QStringList out;
        for (const catalogue::AssetRecord &r : liveRecords(file))
            out << r.title;
        out.sort();
        return out;
    }
    /// The live record of that name (the first in storage order).
    catalogue::AssetRecord live(const QString &name, const QString &file = {}) const
    {
        for (const catalogue::AssetRecord &r : liveRecords(file))
            if (r.title == name)
                return r;
        return {};
    }
};

/// Another connection holds the catalogue: its write lock (BEGIN IMMEDIATE), or all of it
/// (BEGIN EXCLUSIVE: nobody else reads either), until it goes.
class HeldCatalogue {
public:
    HeldCatalogue(const QString &path, const char *begin)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) == SQLITE_OK)
            m_held = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldCatalogue()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    HeldCatalogue(const HeldCatalogue &) = delete;
    HeldCatalogue &operator=(const HeldCatalogue &) = delete;
    bool held() const { return m_held; }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};
