// Editing: the focus rule, New, Duplicate, Delete and Save.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

void Session::Impl::readForm()
{
    view.readForm(record);
}

void Session::Impl::fieldFocused()
{
    if (pendingFind) {
        enableSave(recordChanged);
    } else if (all.count() > 0) {
        enableSave(true);
        recordChanged = true;
    } else {
        // With no entries in the list there is nothing to mark as changed, so entering a field
        // presses Add instead.
        dialogs.pressAdd();
    }
}

void Session::Impl::fieldEdited()
{
    if (all.count() > 0) {
        enableSave(true);
        recordChanged = true;
        // Undo takes back what was typed.
        if (!pendingFind)
            enableUndo(true);
    }
}

bool Session::Impl::addRecord()
{
    // The record goes into the file marked deleted; it becomes live when saveRecord adds a version
    // with deleted = 0.
    record.deleted = 1;
    record.createdDate = catalogue::today();
    record.createdTime = catalogue::now();
    record.changedDate = record.createdDate;
    record.changedTime = record.createdTime;
    if (!file.add(record)) {
        reportError(tr("Can't Add New Asset"));
        return false;
    }
    pendingAdd = file.position();
    enableNewDuplicate(false, false);
    switch (active) {
    case View::All:
        all.appendPending(pendingAdd);
        break;
    case View::Category:
        tabPending.push_back(pendingAdd);
        break;
    case View::Find:
        findRows.push_back(FindMatch{pendingAdd, {}, 0});
        break;
    }
    view.rowsInserted(int(activeCount()), 1);
    selectLine(int(activeCount()));
    displaySelection();
    view.focusField(catalogue::storedName(catalogue::ColumnId::Title));
    fieldFocused();
    return true;
}

void Session::Impl::addEntry(bool clearFirst)
{
    UndoEntry undo;
    undo.action = UndoEntry::NewOrDuplicate;
    undo.sortKey = currentSortKey;
    undo.keyType = currentKeyType;
    undo.oldPointer = currentPointer;
    // Kept before addRecord, whose displaySelection moves on to the new line; showEntryBefore
    // needs the earlier position.
    shownBeforeAdd = currentPointer;
    if (clearFirst) {
        record.clear();
        // A find tab's text names no category.
        if (currentText != kAll && active != View::Find)
            record.category = currentText;
    }
    if (!addRecord())
        return;
    currentPointer = pendingAdd;
    undo.pointer = currentPointer;
    undoStack.push(undo);
    updateUndo();
}

bool Session::Impl::storeDeleted()
{
    const auto fail = [this] {
        reportError(tr("Can't Delete Asset"));
        return false;
    };
    platform::Transaction t(file);
    AssetRecord stored;
    // The fetch is there to make the record at currentPointer the one that put rewrites; the
    // fetched content itself is not used.
    if (!t.begun() || !file.fetch(currentPointer, stored))
        return fail();
    // The mark is set on a copy, so the buffer keeps its own deleted value even when the write
    // fails.
    AssetRecord gone = record;
    gone.deleted = 1;
    if (!file.put(gone) || !t.commit())
        return fail();
    return true;
}

void Session::Impl::deletePendingAdd()
{
    if (pendingAdd == 0)
        return;
    platform::Transaction t(file);
    AssetRecord r;
    const bool fetched = file.fetch(pendingAdd, r);
    deleteQueue(pendingAdd);
    // Removing the line may have emptied the find tab, and this call then sends the sheet back to
    // ALL.
    if (active == View::Find)
        buildTabQueue();
    // A pending record is stored marked deleted: when this removal or its commit fails, the
    // next load purges it all the same.
    if (fetched)
        file.remove();
    (void)t.commit();
    // The position is kept past the reset, as the check below must still tell whether the shown
    // entry was the one discarded.
    const qint64 discarded = std::exchange(pendingAdd, 0);
    enableNewDuplicate(true, true);
    // With nothing left to show, the form must not go on editing a record that is gone.
    if (all.count() == 0 && currentPointer == discarded)
        clearShown();
}

bool Session::Impl::formReadable()
{
    const char *column = view.unreadableField();
    if (!column)
        return true;
    if (ending)
        return false;
    const QString typed = view.typedText(column);
    const QString text =
        catalogue::column(column)->money
            ? tr("\"%1\" is not an amount.").arg(typed)
            : tr("\"%1\" is not a date (month/day/year, 1801 to 9999).").arg(typed);
    messages.show(text, tr("Can't Save Asset"), platform::Icon::Exclamation, platform::Button::Ok,
                  platform::Button::Ok);
    view.focusField(column);
    // Marked again so that the next attempt to leave the entry tries the save once more instead of
    // treating it as unchanged.
    recordChanged = true;
    enableSave(true);
    return false;
}

bool Session::Impl::saveRecord()
{
    if (currentPointer == 0)
        return true; // nothing is shown that could be saved
    if (!formReadable())
        return false;
    // The steps below change the buffer's keys, deleted mark and change time, so a failure after
    // them puts this copy back.
    const AssetRecord edited = record;
    const auto fail = [&](const QString &caption) {
        reportError(caption);
        record = edited;
        recordChanged = true;
        enableSave(true);
        return false;
    };
    platform::Transaction t(file);
    if (!t.begun())
        return fail(tr("Can't Save Asset"));
    AssetRecord stored;
    // The old version is written from the record as fetched, not from the form, so undo brings
    // back the values from before the typing.
    AssetRecord old = currentRecord;
    old.deleted = 1;
    if (!file.fetch(currentPointer, stored) || !file.put(old))
        return fail(tr("Can't Save Asset"));
    UndoEntry undo;
    undo.action = UndoEntry::Save;
    undo.oldPointer = currentPointer;
    undo.sortKey = currentSortKey;
    undo.keyType = currentKeyType;
    // True when this save makes a new entry live: with pendingAdd and currentPointer both 40 it is
    // set, with pendingAdd 0 it is not. Undo reads it to decide whether an older version comes
    // back.
    undo.firstSave = pendingAdd != 0 && pendingAdd == currentPointer;
    catalogue::buildKeys(record);
    record.deleted = 0;
    record.changedDate = catalogue::today();
    record.changedTime = catalogue::now();
    // A save adds a second record instead of overwriting the first. The old one stays in the file
    // marked deleted, which is what undo returns to, and the entry's position changes.
    if (!file.add(record))
        return fail(tr("Can't Add Saved Record"));
    const qint64 position = file.position();
    if (!t.commit())
        return fail(tr("Can't Save Asset"));
    // The file holds the new version: now the lists follow, and the next save replaces
    // exactly this version.
    currentRecord = record;
    deleteQueue(undo.oldPointer, false);
    insertQueue(position);
    insertCategory();
    insertSupplier();
    followCurrentTab();
    currentPointer = position;
    currentSortKey = sortBySupplier ? rtrim(record.supplierSortText) : rtrim(record.titleSortText);
    undo.pointer = currentPointer;
    undoStack.push(undo);
    // Cleared only after the commit, so a failed save leaves the new entry pending and it can
    // still be saved or discarded.
    pendingAdd = 0;
    if (active == View::Find)
        insertFindRow(position);
    else if (currentText != kAll)
        buildTabQueue();
    enableNewDuplicate(true, true);
    updateUndo();
    selectCurrentEntry();
    return true;
}

bool Session::Impl::leaveShown()
{
    readForm();
    // The title alone decides: a new entry with other fields filled in but no title is discarded
    // too.
    if (pendingAdd != 0 && isBlank(record.title)) {
        deletePendingAdd();
        return true;
    }
    // A named new entry is saved even where the focus did not mark it (the find tab).
    return (pendingAdd == 0 && !recordChanged) || saveRecord();
}

bool Session::Impl::leaveForAdd()
{
    // leaveShown resets pendingAdd both when it saves and when it discards, so currentPointer
    // tells them apart. If 40 was pending, a save moves currentPointer to the added record's
    // position, while a discard can leave it at 40, and then the earlier entry is shown.
    const qint64 pendingBefore = pendingAdd;
    if (!leaveShown()) {
        stayOnShown();
        return false;
    }
    // A blank new entry went: the new one follows the entry shown before it.
    if (pendingBefore != 0 && pendingAdd == 0 && currentPointer == pendingBefore)
        showEntryBefore();
    return true;
}

void Session::Impl::showLeft()
{
    const int l = lineOf(currentPointer);
    if (l == 0) {
        showEntryBefore();
        return;
    }
    selectLine(l);
    displaySelection();
    selectLine(line);
}

void Session::Impl::stayOnShown()
{
    selectLine(lineOf(currentPointer));
}

} // namespace mainwindow
