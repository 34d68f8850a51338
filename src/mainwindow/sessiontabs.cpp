// The sheet: tabs, letters and the sort order chosen.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

bool Session::Impl::leaveForTab(int &index)
{
    const bool findTab = pendingFind && index == categories.count() + 1;
    const QString text = tabTextAt(index);
    if ((pendingAdd == 0 && !recordChanged) || ((findTab || !pendingFind) && text == currentText))
        return true;
    if (!leaveShown()) {
        chooseTab(currentTab);
        return false;
    }
    if (findTab) {
        index = int(categories.count()) + 1;
    } else if (index != 0) {
        const qsizetype at = categories.indexOf(text);
        if (at >= 0)
            index = int(at) + 1;
    }
    chooseTab(index);
    return true;
}

void Session::Impl::tabChosen(int index)
{
    if (!leaveForTab(index))
        return;
    if (pendingFind && index != categories.count() + 1) {
        removeFindTab();
        if (index > categories.count())
            index = int(categories.count());
        chooseTab(index);
        updateUndo();
        // The find rows are gone: the chosen tab is built afresh, even one whose text is
        // the find tab's.
        currentText.clear();
    }
    sheetTab = index;
    currentTab = index;
    const QString text = tabTextAt(index);
    if (text == currentText)
        return;
    if (index == 0) {
        currentText = kAll;
        active = View::All;
        view.refreshList();
    } else {
        currentText = text;
        active = View::Category;
        buildTabQueue();
        if (all.categoryCount(tabCategory) == 0) {
            deleteCategory();
            chooseAllLater();
            return;
        }
    }
    selectLine(1);
    displaySelection();
    enableNewDuplicate(true, true);
    selectLine(line);
}

void Session::Impl::runPostedTabChange()
{
    // A posted change may post another one (an empty category tab sends it on to ALL).
    for (int guard = 0; postedTabChange && guard < 4; ++guard) {
        postedTabChange = false;
        tabChosen(sheetTab);
    }
}

void Session::Impl::lineSelected(int l)
{
    line = l;
    newSortKey = validLine(l) ? activeText(l - 1).toString() : QString();
    newPointer = validLine(l) ? activePointer(l - 1) : 0;
    const bool left = leaveShown();
    newSortKey.clear();
    newPointer = 0;
    if (!left) {
        stayOnShown();
        return;
    }
    displaySelection();
    selectLine(line);
}

void Session::Impl::letterChosen(int l)
{
    if (!leaveShown()) {
        view.setLetter(letter);
        return;
    }
    letter = l;
    const qsizetype row = rowForLetter(
        activeSorted(), activeCount(), [this](qsizetype r) { return activeText(r); }, l);
    if (row >= 0)
        selectLine(int(row) + 1);
    displaySelection();
}

void Session::Impl::sortBySupplierChanged(bool ticked)
{
    if (!leaveShown()) {
        view.setSortBySupplier(sortBySupplier);
        return;
    }
    sortBySupplier = ticked;
    if (!loadList(false).ok()) {
        // The file no longer reads through: it is opened afresh, which says why.
        openCatalogue();
        return;
    }
    currentTab = sheetTab;
    if (active == View::Find) {
        // No category list is built for the find tab's text: the sheet goes to ALL, whose
        // handler removes the find tab.
        findRows.clear();
        findSorted = 0;
        chooseAllLater();
    } else if (tabTextAt(currentTab) == kAll) {
        currentText = kAll;
        active = View::All;
    } else {
        currentText = tabTextAt(currentTab);
        active = View::Category;
        buildTabQueue();
    }
    view.refreshList();
    selectLine(1);
    if (validLine(1)) {
        currentPointer = activePointer(0);
        letter = letterOf(activeText(0));
        view.setLetter(letter);
        currentKeyType = activeKeyType(0);
        AssetRecord fetched;
        if (file.fetch(currentPointer, fetched))
            record = fetched;
        view.showRecord(record);
        currentRecord = record;
        currentSortKey =
            sortBySupplier ? rtrim(record.supplierSortText) : rtrim(record.titleSortText);
    }
    recordChanged = false;
    enableNewDuplicate(true, true);
    view.setCommandEnabled(Command::SortBySupplier, true);
    refreshPicture();
}

} // namespace mainwindow
