// The active list, the tabs' texts, the command states and the lists' upkeep.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

// Trailing blanks are dropped on every path, so an absolute name also comes back trimmed.
QString Session::Impl::resolved(const QString &name) const
{
    const QString n = rtrim(name);
    // An empty name stays empty; joined to baseFolder it would turn into the folder itself.
    if (n.isEmpty() || QDir::isAbsolutePath(n))
        return n;
    return QDir(baseFolder).absoluteFilePath(n);
}

void Session::Impl::reportError(const QString &caption)
{
    if (!ending)
        windows::checkError(messages, caption, file.error());
}

// A category tab has two parts: the sorted rows of its category, then the positions in tabPending.
// With 5 sorted and 2 pending rows this gives 7, activeSorted() gives 5, and row 5 is
// tabPending[0].
qsizetype Session::Impl::activeCount() const
{
    switch (active) {
    case View::All:
        return all.count();
    case View::Category:
        return all.categoryCount(tabCategory) + qsizetype(tabPending.size());
    case View::Find:
        return qsizetype(findRows.size());
    }
    return 0;
}

// Rows below this number are in sort key order and may be searched by halving; those from here up
// to activeCount() are not, and have to be scanned.
qsizetype Session::Impl::activeSorted() const
{
    switch (active) {
    case View::All:
        return all.sortedCount();
    case View::Category:
        return all.categoryCount(tabCategory);
    case View::Find:
        return findSorted;
    }
    return 0;
}

// Rows count from 0 and lines from 1, so callers pass line - 1. The row is not checked here: it
// must be below activeCount().
qint64 Session::Impl::activePointer(qsizetype row) const
{
    switch (active) {
    case View::All:
        return all.at(row).pointer;
    case View::Category: {
        const qsizetype n = all.categoryCount(tabCategory);
        return row < n ? all.categoryAt(tabCategory, row).pointer : tabPending[size_t(row - n)];
    }
    case View::Find:
        return findRows[size_t(row)].position;
    }
    return 0;
}

// Pending rows of a category tab have no sort text here and give an empty view. The result is a
// view and not a copy, so it must not be held across a change to the lists.
QStringView Session::Impl::activeText(qsizetype row) const
{
    switch (active) {
    case View::All:
        return all.sortText(row);
    case View::Category: {
        const qsizetype n = all.categoryCount(tabCategory);
        return row < n ? all.categorySortText(tabCategory, row) : QStringView();
    }
    case View::Find:
        return findRows[size_t(row)].sortKey;
    }
    return {};
}

quint8 Session::Impl::activeKeyType(qsizetype row) const
{
    return active == View::Find ? quint8(findRows[size_t(row)].keyType) : 0;
}

// Searches by text alone, so it can't tell apart entries with equal sort texts; rowOfRecord() does
// that by position.
qsizetype Session::Impl::activeRowOf(const QString &text) const
{
    return rowOfText(
        activeSorted(), activeCount(), [this](qsizetype row) { return activeText(row); },
        rtrim(text));
}

bool Session::Impl::validLine(int l) const
{
    return l >= 1 && l <= activeCount();
}

// line keeps the number asked for even when no such row exists, while the view gets 0. On an empty
// list selectLine(1) leaves line at 1, so users of line check validLine() again.
void Session::Impl::selectLine(int l)
{
    line = l;
    view.selectLine(validLine(l) ? l : 0);
}

// Tab 0 is ALL, tabs 1 to n are the n categories, and tab n + 1 is the find tab while there is
// one. With 3 categories the find tab is 4; any other index gives a null string.
QString Session::Impl::tabTextAt(int index) const
{
    if (index == 0)
        return kAll;
    if (index >= 1 && index <= categories.count())
        return categories.at(index - 1);
    if (pendingFind && index == categories.count() + 1)
        return findTab;
    return QString();
}

// Moves only the sheet: currentTab and currentText go on describing the list shown until
// tabChosen() takes the change over.
void Session::Impl::chooseTab(int index)
{
    sheetTab = index;
    view.setCurrentTab(index);
}

// The switch to ALL is only noted here. runPostedTabChange() carries it out through tabChosen(),
// so the caller can finish its step on the present lists.
void Session::Impl::chooseAllLater()
{
    chooseTab(0);
    postedTabChange = true;
}

void Session::Impl::renameCategories(qsizetype first)
{
    QStringList texts = categories.values().mid(first);
    if (pendingFind)
        texts.append(findTab);
    // Category index 0 is tab 1, hence the 1 added. The find tab's text goes last because its tab
    // stands behind the categories.
    view.setTabTexts(int(first) + 1, texts);
}

void Session::Impl::enableNewDuplicate(bool buttons, bool menus)
{
    view.setCommandEnabled(Command::NewButton, buttons);
    view.setCommandEnabled(Command::DuplicateButton, buttons);
    view.setCommandEnabled(Command::NewMenu, menus);
    view.setCommandEnabled(Command::DuplicateMenu, menus);
}

void Session::Impl::enableSave(bool on)
{
    view.setCommandEnabled(Command::SaveButton, on);
    view.setCommandEnabled(Command::SaveMenu, on);
}

void Session::Impl::enableUndo(bool on)
{
    view.setCommandEnabled(Command::UndoButton, on);
    view.setCommandEnabled(Command::UndoMenu, on);
}

void Session::Impl::updateUndo()
{
    enableUndo(!undoStack.isEmpty() && !pendingFind);
}

// The keys and the category come from record, which must already hold the entry stored at
// position. Only the ALL list is told of the row here; a category tab needs buildTabQueue()
// afterwards.
void Session::Impl::insertQueue(qint64 position)
{
    const qsizetype row = all.insert(position, rtrim(record.titleSortText),
                                     rtrim(record.supplierSortText), rtrim(record.category));
    if (active == View::All)
        view.rowsInserted(int(row) + 1, 1);
}

// Pass rebuild as false when the caller goes on to rebuild the tab itself, as undoSave() does
// through restoreEntry().
void Session::Impl::deleteQueue(qint64 position, bool rebuild)
{
    const qsizetype row = all.remove(position);
    if (row >= 0 && active == View::All)
        view.rowsRemoved(int(row) + 1, 1);
    if (active == View::Find) {
        for (size_t i = 0; i < findRows.size(); ++i)
            if (findRows[i].position == position) {
                // The sorted part shrinks only when the row lay in it. With findSorted at 4,
                // removing row 2 makes it 3, while removing row 5 leaves it at 4.
                if (qsizetype(i) < findSorted)
                    --findSorted;
                findRows.erase(findRows.begin() + qsizetype(i));
                view.rowsRemoved(int(i) + 1, 1);
                break;
            }
    }
    if (rebuild && currentText != kAll)
        buildTabQueue();
}

void Session::Impl::buildTabQueue()
{
    if (active == View::Find) {
        // A find list is not built from a category; once its last row is gone the sheet is sent to
        // ALL.
        if (pendingFind && findRows.empty())
            chooseAllLater();
        return;
    }
    tabCategory = all.categoryId(currentText);
    // The rows now come from the category's sorted list alone, so pending positions are dropped
    // before the view is refreshed and counts them.
    tabPending.clear();
    if (active == View::Category)
        view.refreshList();
    if (all.categoryCount(tabCategory) == 0)
        chooseAllLater();
}

void Session::Impl::insertFindRow(qint64 position)
{
    const FindMatch row = findMatchOf(position, record.titleSortText, record.supplierSortText);
    // The row goes behind those with an equal key and still inside the sorted part, which is why
    // findSorted grows with it.
    const qsizetype at = upperBoundRow(
        findSorted, [this](qsizetype r) -> QStringView { return findRows[size_t(r)].sortKey; },
        row.sortKey);
    findRows.insert(findRows.begin() + at, row);
    ++findSorted;
    view.rowsInserted(int(at) + 1, 1);
}

qsizetype Session::Impl::insertCategory()
{
    const qsizetype at = categories.insert(record.category);
    if (at < 0) {
        // A blank category or one already listed is no error, merely nothing to add. Only a
        // category that is still absent after the insert is reported.
        if (!isBlank(record.category) && categories.indexOf(record.category) < 0)
            reportError(tr("Can't Add Category"));
        return -1;
    }
    // The new tab goes behind the last category tab, before the find tab.
    view.addTab(pendingFind ? findTab : categories.at(categories.count() - 1));
    // The tab was added at the end, but the category may belong in the middle. When B joins A and
    // C, a second C tab is added first, then tabs 2 and 3 are renamed to B and C.
    renameCategories(at);
    // If the view doesn't take the single choice, the whole list is set again so that it matches
    // the categories.
    if (!view.insertCategoryChoice(int(at), categories.at(at)))
        view.setCategoryChoices(categories.values());
    return at;
}

void Session::Impl::insertSupplier()
{
    const qsizetype at = suppliers.insert(record.supplier);
    if (at >= 0 && !view.insertSupplierChoice(int(at), suppliers.at(at)))
        view.setSupplierChoices(suppliers.values());
}

// Call this after insertCategory(): a category put before the current one moves its tab one to the
// right. If Books is tab 2 and Audio is inserted there, tab 2 reads Audio, so currentTab becomes
// 3. One step is enough for one insertion.
void Session::Impl::followCurrentTab()
{
    if (active == View::Find && pendingFind) {
        const int findIndex = int(categories.count()) + 1;
        if (currentTab != findIndex) {
            currentTab = findIndex;
            chooseTab(currentTab);
        }
        return;
    }
    if (currentTab != 0 && tabTextAt(currentTab) != currentText) {
        ++currentTab;
        chooseTab(currentTab);
    }
}

void Session::Impl::deleteCategory()
{
    const qsizetype index = currentTab - 1;
    // The ALL tab gives -1 and the find tab gives the count, so neither is ever removed here.
    if (index < 0 || index >= categories.count())
        return;
    // Counted before the removal, as the last category tab is the one taken away and the texts
    // then move up. Deleting tab 2 of 3 removes tab 3 and gives tab 2 the text it had.
    const int lastCategoryTab = int(categories.count());
    categories.removeAt(index);
    view.removeTab(lastCategoryTab);
    renameCategories(index);
    if (!view.removeCategoryChoice(int(index)))
        view.setCategoryChoices(categories.values());
}

} // namespace mainwindow
