// The main window as the session's view: the form, the list, the tabs and the other controls
// as the session sets and reads them.
#include "mainwindow/ui/mainwindow.h"

#include "mainwindow/session.h"
#include "mainwindow/ui/editform.h"
#include "mainwindow/ui/entrylistmodel.h"
#include "platform/ui/literaltext.h"
#include "platform/ui/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace mainwindow {

namespace {

/// Counts a MainView call in progress: nothing the window does then reports to the session.
class Silent {
public:
    explicit Silent(int &depth) : m_depth(depth) { ++m_depth; }
    ~Silent() { --m_depth; }
    Silent(const Silent &) = delete;
    Silent &operator=(const Silent &) = delete;

private:
    int &m_depth;
};

} // namespace

void MainWindow::showRecord(const catalogue::AssetRecord &record)
{
    Silent s(m_silent);
    m_form->show(record);
}

void MainWindow::readForm(catalogue::AssetRecord &record) const
{
    m_form->read(record);
}

void MainWindow::setFormEditable(bool editable)
{
    m_form->setEditable(editable);
}

const char *MainWindow::unreadableField() const
{
    return m_form->unreadable();
}

QString MainWindow::typedText(const char *column) const
{
    return m_form->typedText(column);
}

void MainWindow::focusField(const char *column)
{
    Silent s(m_silent);
    m_form->focus(column);
}

void MainWindow::selectInField(const char *column, int start, int length)
{
    Silent s(m_silent);
    m_form->select(column, start, length);
}

// ---------------------------------------------------------------- the rest of MainView

void MainWindow::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void MainWindow::setCommandEnabled(Command command, bool enabled)
{
    // Buttons and the check box by control name, menu items by action name.
    struct Target {
        Command command;
        const char *control;
        const char *action;
    };
    static constexpr Target targets[] = {
        {Command::NewButton, "NEW", nullptr},
        {Command::DuplicateButton, "DUPLICATE", nullptr},
        {Command::NewMenu, nullptr, "FILMNEW"},
        {Command::DuplicateMenu, nullptr, "FILMDUPLICATE"},
        {Command::SaveButton, "SAVE", nullptr},
        {Command::SaveMenu, nullptr, "FILMSAVE"},
        {Command::UndoButton, "UNDO", nullptr},
        {Command::UndoMenu, nullptr, "FILMUNDO"},
        {Command::SortBySupplier, "LISTBYSTARS", nullptr},
    };
    Silent s(m_silent);
    for (const Target &t : targets) {
        if (t.command != command)
            continue;
        if (t.control)
            m_controls.value(QString::fromLatin1(t.control))->setEnabled(enabled);
        else
            m_actions.value(QString::fromLatin1(t.action))->setEnabled(enabled);
        return;
    }
}

void MainWindow::setSortBySupplier(bool ticked)
{
    Silent s(m_silent);
    const QSignalBlocker b(m_sortBySupplier);
    m_sortBySupplier->setChecked(ticked);
}

int MainWindow::tabCount() const
{
    return m_sheet->count();
}

void MainWindow::addTab(const QString &text)
{
    Silent s(m_silent);
    m_sheet->addTab(new QWidget, platform::literalAmpersands(text));
}

void MainWindow::removeTab(int index)
{
    // ALL stays.
    if (index <= 0 || index >= m_sheet->count())
        return;
    Silent s(m_silent);
    QWidget *page = m_sheet->widget(index);
    m_sheet->removeTab(index);
    delete page;
}

void MainWindow::setTabText(int index, const QString &text)
{
    m_sheet->setTabText(index, platform::literalAmpersands(text));
}

void MainWindow::batchTabs(const std::function<void()> &change)
{
    Silent s(m_silent);
    // A visible tab widget lays out and measures its whole bar on each insert, removal or
    // new text; a hidden one waits until it shows again.
    const bool shown = !m_sheet->isHidden();
    QWidget *focus =
        m_sheet->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    if (shown)
        m_sheet->hide();
    change();
    if (shown)
        m_sheet->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void MainWindow::addTabs(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    batchTabs([&] {
        // Even hidden, the bar lays out the tabs that show on each insert: the new ones stay
        // out of it until all are in.
        QTabBar *bar = m_sheet->tabBar();
        const int first = m_sheet->count();
        for (const QString &t : texts)
            bar->setTabVisible(m_sheet->addTab(new QWidget, platform::literalAmpersands(t)), false);
        for (int i = first; i < m_sheet->count(); ++i)
            bar->setTabVisible(i, true);
    });
}

void MainWindow::removeTabsFrom(int index)
{
    // ALL stays.
    index = qMax(index, 1);
    if (index >= m_sheet->count())
        return;
    batchTabs([&] {
        for (int i = m_sheet->count() - 1; i >= index; --i) {
            QWidget *page = m_sheet->widget(i);
            m_sheet->removeTab(i);
            delete page;
        }
    });
}

void MainWindow::setTabTexts(int first, const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    batchTabs([&] {
        for (int i = 0; i < int(texts.size()); ++i)
            m_sheet->setTabText(first + i, platform::literalAmpersands(texts.at(i)));
    });
}

QString MainWindow::tabText(int index) const
{
    return platform::fromLiteralAmpersands(m_sheet->tabText(index));
}

void MainWindow::setCurrentTab(int index)
{
    Silent s(m_silent);
    m_sheet->setCurrentIndex(index);
}

int MainWindow::currentTab() const
{
    return m_sheet->currentIndex();
}

void MainWindow::refreshList()
{
    Silent s(m_silent);
    m_model->refresh();
}

void MainWindow::rowsInserted(int first, int count)
{
    Silent s(m_silent);
    m_model->inserted(first, count);
}

void MainWindow::rowsRemoved(int first, int count)
{
    Silent s(m_silent);
    m_model->removed(first, count);
}

int MainWindow::selectedLine() const
{
    const QModelIndex i = m_list->selectionModel()->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void MainWindow::selectLine(int line)
{
    Silent s(m_silent);
    if (line < 1 || line > m_model->rowCount()) {
        m_list->selectionModel()->clear();
        return;
    }
    const QModelIndex i = m_model->index(line - 1);
    m_list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(i);
}

void MainWindow::setTotal(int total)
{
    m_total->setText(QString::number(total).left(10));
    m_total->adjustSize();
}

void MainWindow::setLetter(int letter)
{
    Silent s(m_silent);
    if (letter >= 1 && letter <= 26) {
        m_letter->button(letter)->setChecked(true);
        return;
    }
    m_letter->setExclusive(false);
    for (QAbstractButton *b : m_letter->buttons())
        b->setChecked(false);
    m_letter->setExclusive(true);
}

void MainWindow::setCategoryChoices(const QStringList &categories)
{
    Silent s(m_silent);
    m_form->setChoices(catalogue::storedName(catalogue::ColumnId::Category), categories);
}

void MainWindow::setSupplierChoices(const QStringList &suppliers)
{
    Silent s(m_silent);
    m_form->setChoices(catalogue::storedName(catalogue::ColumnId::Supplier), suppliers);
}

bool MainWindow::insertCategoryChoice(int index, const QString &text)
{
    Silent s(m_silent);
    return m_form->insertChoice(catalogue::storedName(catalogue::ColumnId::Category), index, text);
}

bool MainWindow::insertSupplierChoice(int index, const QString &text)
{
    Silent s(m_silent);
    return m_form->insertChoice(catalogue::storedName(catalogue::ColumnId::Supplier), index, text);
}

bool MainWindow::removeCategoryChoice(int index)
{
    Silent s(m_silent);
    return m_form->removeChoice(catalogue::storedName(catalogue::ColumnId::Category), index);
}

void MainWindow::showPicture(const QString &path)
{
    // Hidden in the defined layout: no decoding for nothing; resolution() shows the current one.
    if (!m_enlarged)
        return;
    // The window's palette: on a change of palette the box has not yet taken the new one.
    platform::picturebox::refresh(*m_image, path, m_units, palette().color(QPalette::Base));
}

void MainWindow::focusList()
{
    Silent s(m_silent);
    m_list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusNew()
{
    Silent s(m_silent);
    m_controls.value(QStringLiteral("NEW"))->setFocus(Qt::OtherFocusReason);
}

void MainWindow::redraw()
{
    // Drawn with the next pass of the event loop, which comes before any input and before a
    // notice's own loop: the start-up asked for three full paints in a row otherwise.
    if (isVisible())
        centralWidget()->update();
}

void MainWindow::purgeProgress(qint64 done, qint64 total)
{
    if (done == 0 && !m_purgeProgress) {
        m_purgeProgress =
            new QProgressDialog(tr("Removing deleted assets ..."), QString(), 0, 100, this);
        m_purgeProgress->setObjectName(QStringLiteral("PURGEPROGRESS"));
        m_purgeProgress->setMinimumDuration(500);
        m_purgeProgress->setAutoClose(false);
    }
    if (done >= total) {
        delete m_purgeProgress;
        return;
    }
    if (m_purgeProgress)
        m_purgeProgress->setValue(total > 0 ? int(done * 100 / total) : 0);
    // The window is drawn and the progress moves, but no command runs in the middle of a load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace mainwindow
