// Showing entries: the form, the selected line and finding a line again.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

void Session::Impl::refreshPicture()
{
    view.showPicture(rtrim(record.graphicFile));
}

// record and currentRecord are emptied together, so the blank form doesn't count as typing.
void Session::Impl::clearShown()
{
    record.clear();
    currentRecord.clear();
    currentPointer = 0;
    currentSortKey.clear();
    currentKeyType = 0;
    recordChanged = false;
    view.showRecord(record);
    view.setFormEditable(false);
    enableSave(false);
    refreshPicture();
}

void Session::Impl::displaySelection()
{
    if (all.count() == 0)
        return;
    total = int(all.count());
    view.setTotal(total);
    QStringView text;
    // With no valid line, currentPointer keeps its value and the entry shown last is fetched
    // again, while the letter comes from an empty text.
    if (validLine(line)) {
        currentPointer = activePointer(line - 1);
        text = activeText(line - 1);
        currentKeyType = activeKeyType(line - 1);
    }
    letter = letterOf(text);
    view.setLetter(letter);
    // The category's last entry is gone: its tab is removed now, and the change to ALL follows
    // once this entry is shown.
    if (activeCount() == 0 && currentText != kAll) {
        if (active == View::Category)
            deleteCategory();
        chooseAllLater();
    }
    // Read into a record of its own, so a failed fetch leaves record as it was.
    AssetRecord fetched;
    if (file.fetch(currentPointer, fetched))
        record = fetched;
    else
        reportError(tr("Can't Select Zentory"));
    view.showRecord(record);
    view.setFormEditable(true);
    // This copy is what hasTyping() compares the form with and what takeBackTyping() restores.
    currentRecord = record;
    currentSortKey = sortBySupplier ? rtrim(record.supplierSortText) : rtrim(record.titleSortText);
    recordChanged = false;
    enableSave(false);
    if (pendingFind)
        for (const Highlight &h : highlights(record, rtrim(findString), ignoreCase))
            view.selectInField(h.column, h.start, h.length);
    refreshPicture();
}

// Scans every row, pending ones too, and needs no sort key. 0 means not listed, as lines start at
// 1.
int Session::Impl::lineOf(qint64 position) const
{
    for (qsizetype row = 0; row < activeCount(); ++row)
        if (activePointer(row) == position)
            return int(row) + 1;
    return 0;
}

void Session::Impl::showEntryBefore()
{
    if (all.count() == 0)
        return;
    const int l = lineOf(shownBeforeAdd);
    // An entry that isn't in the active list gives way to the last line.
    selectLine(l > 0 ? l : int(activeCount()));
    displaySelection();
    selectLine(line);
}

void Session::Impl::selectCurrentEntry()
{
    // lineSelected() sets newPointer while the shown entry is being left. The clicked entry is
    // then looked up again, since a save may have moved its line.
    const bool clicked = newPointer != 0;
    if (clicked && !isBlank(newSortKey))
        currentSortKey = newSortKey;
    const qsizetype row =
        activeRowOf(clicked ? newPointer : currentPointer, clicked ? newSortKey : currentSortKey);
    if (row >= 0)
        selectLine(int(row) + 1);
    refreshPicture();
}

qsizetype Session::Impl::activeRowOf(qint64 position, const QString &text) const
{
    const qsizetype row = rowOfRecord(position, text);
    // The entry itself is preferred; failing that, a row found by the text alone, which may be
    // another entry.
    return row >= 0 ? row : activeRowOf(rtrim(text));
}

qsizetype Session::Impl::rowOfRecord(qint64 position, const QString &text) const
{
    const QString key = rtrim(text);
    const auto textAt = [this](qsizetype row) { return activeText(row); };
    const qsizetype sorted = activeSorted();
    // Halving finds the first row with the key, then only the run of equal keys is compared by
    // position. For Alpha, Beta, Beta, Delta and the key Beta, rows 1 and 2 are tried. A sorted
    // entry is therefore missed if the text is not its present key.
    for (qsizetype row = lowerBoundRow(sorted, textAt, key);
         row < sorted && compareText(activeText(row), key) == 0; ++row)
        if (activePointer(row) == position)
            return row;
    // Rows behind the sorted part are in no key order, so each is compared.
    for (qsizetype row = sorted; row < activeCount(); ++row)
        if (activePointer(row) == position)
            return row;
    return -1;
}

} // namespace mainwindow
