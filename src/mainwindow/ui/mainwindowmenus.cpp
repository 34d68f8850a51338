// The main window's menu bar: fixed menus from tables, the Labels and Reports menus from the
// report procedures, the recent catalogues in the File menu.
#include "mainwindow/ui/mainwindow.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/fieldprintmenu.h"
#include "catalogue/isolate.h"
#include "mainwindow/session.h"
#include "platform/shell/shell.h"
#include "platform/ui/literaltext.h"
#include "reports/ui/labeloptionswindow.h"
#include "reports/ui/reportprocedures.h"
#include "reports/ui/reportrun.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

namespace mainwindow {

// An item of a fixed menu; a null name stands for a separator.
struct MainWindow::MenuItem {
    // Also the item's key in m_actions and its object name.
    const char *name;
    // Untranslated source text; addItems() passes it through tr().
    const char *text;
    // kNone for an item without a shortcut.
    QKeyCombination keys;
    void (MainWindow::*handler)();
};

namespace {

// A default QKeyCombination holds Qt::Key_unknown, which does not make an empty QKeySequence.
// addItems() therefore compares with kNone and passes an empty sequence instead.
constexpr QKeyCombination kNone{};

} // namespace

// Wraps the member function in a lambda, so that both overloads create and register their items in
// one place.
QAction *MainWindow::addItem(QMenu *menu, const QString &name, const QString &text,
                             const QKeySequence &shortcut, void (MainWindow::*handler)())
{
    return addItem(
        menu, name, text, [this, handler] { (this->*handler)(); }, shortcut);
}

// The menu owns the new action; m_actions only refers to it by name. A name used twice would leave
// the first item in its menu but out of reach of action().
QAction *MainWindow::addItem(QMenu *menu, const QString &name, const QString &text,
                             std::function<void()> handler, const QKeySequence &shortcut)
{
    auto *a = menu->addAction(text);
    a->setObjectName(name);
    // On macOS Qt otherwise moves items by their text, such as those with About, Exit or Options,
    // into the application menu.
    a->setMenuRole(QAction::NoRole);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    // With the window as context, the connection ends when the window is destroyed, so the handler
    // cannot run on a dead one.
    connect(a, &QAction::triggered, this, std::move(handler));
    m_actions.insert(name, a);
    return a;
}

// The name goes to the menu and to the action that stands for it in the menu bar. Neither enters
// m_actions, so action() finds items but not menus.
QMenu *MainWindow::addMenu(const QString &name, const QString &text)
{
    QMenu *m = menuBar()->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    // Separators stay visible even when they are next to each other. With no recent files, the
    // File menu shows two in a row, as the six items between them are hidden.
    m->setSeparatorsCollapsible(false);
    return m;
}

void MainWindow::addItems(QMenu *menu, std::span<const MenuItem> items)
{
    for (const MenuItem &i : items) {
        if (!i.name)
            menu->addSeparator();
        else
            addItem(menu, QString::fromLatin1(i.name), tr(i.text),
                    i.keys == kNone ? QKeySequence() : QKeySequence(i.keys), i.handler);
    }
}

// The order of the calls is the order in the menu bar: File, Asset, Graphics, Labels, Reports,
// Custom Fields, Help.
void MainWindow::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("MENUBAR"));
    createFileMenu();
    // setCommandEnabled() looks up FILMNEW, FILMDUPLICATE, FILMSAVE and FILMUNDO by these names
    // and uses the result untested, so a name must change in both places.
    static const MenuItem asset[] = {
        {"FILMNEW", QT_TR_NOOP("&New"), Qt::CTRL | Qt::Key_N, &MainWindow::pressNew},
        {"FILMDUPLICATE", QT_TR_NOOP("Duplicate"), Qt::CTRL | Qt::Key_M,
         &MainWindow::pressDuplicate},
        {"FILMDELETE", QT_TR_NOOP("&Delete"), Qt::CTRL | Qt::Key_D, &MainWindow::pressDelete},
        {"FILMSAVE", QT_TR_NOOP("&Save"), Qt::CTRL | Qt::Key_S, &MainWindow::pressSave},
        {"FILMUNDO", QT_TR_NOOP("&Undo"), Qt::CTRL | Qt::Key_U, &MainWindow::pressUndo},
        {"FILMFIND", QT_TR_NOOP("&Find"), Qt::CTRL | Qt::Key_F, &MainWindow::pressFind},
    };
    addItems(addMenu(QStringLiteral("FILM"), tr("&Asset")), asset);
    static const MenuItem graphics[] = {
        {"GRAPHICVIEW", QT_TR_NOOP("View Graphic"), Qt::CTRL | Qt::Key_I, &MainWindow::graphicView},
        {nullptr, nullptr, kNone, nullptr},
        {"GRAPHICNEW", QT_TR_NOOP("New Graphic"), Qt::CTRL | Qt::Key_G, &MainWindow::graphicNew},
    };
    addItems(addMenu(QStringLiteral("GRAPHICS"), tr("&Graphics")), graphics);
    createReportMenus();
    static const MenuItem custom[] = {
        {"CUSTOMFIELDS", QT_TR_NOOP("Set up Custom Field Names"), kNone, &MainWindow::customFields},
    };
    addItems(addMenu(QStringLiteral("CUSTOM"), tr("&Custom Fields")), custom);
    static const MenuItem help[] = {
        {"HELPCONTENTS", QT_TR_NOOP("How to Use Zentory ..."), Qt::Key_F1,
         &MainWindow::helpContents},
        {"HELPSEARCH", QT_TR_NOOP("Search Zentory Help..."), kNone, &MainWindow::helpSearch},
        {nullptr, nullptr, kNone, nullptr},
        {"ZENTORY", QT_TR_NOOP("Go to Zentory Home Page..."), kNone, &MainWindow::homePage},
        {nullptr, nullptr, kNone, nullptr},
        {"QUENBRYSOFTWARE", QT_TR_NOOP("Go to Quenbry Software..."), kNone, &MainWindow::makerPage},
        {nullptr, nullptr, kNone, nullptr},
        {"HELPABOUT", QT_TR_NOOP("About Zentory ..."), kNone, &MainWindow::helpAbout},
    };
    addItems(addMenu(QStringLiteral("HELP"), tr("&Help")), help);
}

void MainWindow::createFileMenu()
{
    QMenu *file = addMenu(QStringLiteral("FILE"), tr("&File"));
    static const MenuItem items[] = {
        {"FILENEW", QT_TR_NOOP("&New Zentory File..."), kNone, &MainWindow::fileNew},
        {"FILEOPEN", QT_TR_NOOP("&Open Zentory File ..."), Qt::CTRL | Qt::Key_O,
         &MainWindow::fileOpen},
        {"FILESAVEAS", QT_TR_NOOP("&Save Zentory File As ..."), kNone, &MainWindow::fileSaveAs},
        {nullptr, nullptr, kNone, nullptr},
        {"CONVERTTOCSV", QT_TR_NOOP("Convert To .CSV (comma-delimited) File..."), kNone,
         &MainWindow::convertToCsv},
        {"CONVERTFROMCSV", QT_TR_NOOP("Convert From .CSV (comma-delimited) File..."), kNone,
         &MainWindow::convertFromCsv},
        {nullptr, nullptr, kNone, nullptr},
    };
    addItems(file, items);
    // All six items are made once and setRecentFiles() only fills, shows or hides them, which
    // keeps them between the separators. The handler reads the path when the item is chosen, so
    // RECENT3 opens whatever m_recent.at(2) holds by then.
    for (int n = 1; n <= 6; ++n) {
        QAction *a =
            addItem(file, QStringLiteral("RECENT") + QString::number(n), QString(),
                    [this, n] { m_session->openRecent(m_recent.at(n - 1)->data().toString()); });
        a->setVisible(false);
        m_recent << a;
    }
    file->addSeparator();
    addItem(file, QStringLiteral("FILEEXIT"), tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
            &MainWindow::fileExit);
}

// The Labels and Reports menus list the report procedures in the table's order.
void MainWindow::createReportMenus()
{
    reports::registerReports();
    QMenu *labelsMenu = addMenu(QStringLiteral("LABELS"), tr("&Labels"));
    QMenu *reportsMenu = addMenu(QStringLiteral("REPORTS"), tr("&Reports"));
    using Menu = reports::Procedure::Menu;
    for (const reports::Procedure &p : reports::procedures()) {
        // A procedure that belongs to neither menu gives null and is skipped together with its
        // separator.
        QMenu *m = p.menu == Menu::Labels    ? labelsMenu
                   : p.menu == Menu::Reports ? reportsMenu
                                             : nullptr;
        if (!m)
            continue;
        if (p.separatorBefore)
            m->addSeparator();
        // The lambda takes the procedure's name and not the loop's reference p, which is gone when
        // the item is chosen.
        addItem(m, p.menuItem, p.menuText(m_labels), [this, name = p.name] { reportRun(name); });
    }
    labelsMenu->addSeparator();
    // The context is tested on each click, because setReportContext() may set it after the menus
    // are built, or not at all.
    addItem(labelsMenu, QStringLiteral("LABELOPTIONS"), tr("Label Options..."), [this] {
        if (m_reports)
            reports::openLabelOptions(*m_reports, this);
    });
    // The texts of the definition, until FIELDPRINTMENU sets them from the labels.
    catalogue::FieldLabels defaults;
    // Labels are numbered from 1 up to and including Count.
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        defaults.setLabel(k, catalogue::FieldLabels::defaultLabel(k));
    // Runs after the loop above because it needs the items in m_actions: each t.item must name one
    // that exists, as the result is used untested. The ampersands are made literal so that one in
    // a label is shown and does not mark a shortcut letter.
    for (const catalogue::MenuText &t : catalogue::fieldPrintMenuTexts(defaults))
        m_actions.value(t.item)->setText(platform::literalAmpersands(t.text));
}

// Changes the texts only; the actions, their handlers and their names stay. It can be called again
// whenever the labels change, and a text whose item is not in the menus is passed over.
void MainWindow::fieldPrintMenu()
{
    for (const catalogue::MenuText &t : catalogue::fieldPrintMenuTexts(m_labels))
        if (QAction *a = m_actions.value(t.item))
            a->setText(platform::literalAmpersands(t.text));
}

void MainWindow::setRecentFiles(const QStringList &paths)
{
    // Names alone, unless two share one.
    QStringList names;
    // One name for each path, at the same index, as the loop below reads both lists with n.
    for (const QString &p : paths)
        names << QFileInfo(p).fileName();
    // Runs over the menu items and not the paths: with two paths, RECENT3 to RECENT6 are hidden,
    // and paths after the sixth are not shown.
    for (int n = 0; n < int(m_recent.size()); ++n) {
        QAction *a = m_recent.at(n);
        a->setVisible(n < paths.size());
        if (n >= paths.size())
            continue;
        // For a/x, b/x and c/y, the first two show their whole paths and the third only y.
        const QString shown =
            names.count(names.at(n)) > 1 ? QDir::toNativeSeparators(paths.at(n)) : names.at(n);
        // The number follows the ampersand and so becomes the item's access key: the first item
        // starts with &1. It is filled in before the name, so a percent sign and digit within a
        // file name are not taken for a place marker.
        a->setText(QStringLiteral("&%1 %2").arg(n + 1).arg(
            catalogue::isolated(platform::literalAmpersands(shown))));
        // The path is stored unchanged for openRecent(); the menu text and tips are altered for
        // display and cannot serve to open the file.
        a->setData(paths.at(n));
        a->setStatusTip(QDir::toNativeSeparators(paths.at(n)));
        a->setToolTip(QDir::toNativeSeparators(paths.at(n)));
    }
}

void MainWindow::helpContents()
{
    platform::showHelpContents(this);
}
void MainWindow::helpSearch()
{
    platform::showHelpSearch(this);
}
void MainWindow::homePage()
{
    // The window's message box goes along, so that anything openWebPage() has to tell the user can
    // go through it.
    platform::openWebPage(m_messages, platform::productHomePage());
}
void MainWindow::makerPage()
{
    platform::openWebPage(m_messages, platform::makerHomePage());
}

} // namespace mainwindow
