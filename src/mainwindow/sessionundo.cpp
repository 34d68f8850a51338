// Undo: of typing, and of each kind of step on the stack.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

// The three fields are what selectCurrentEntry() searches by, so they are set first;
// displaySelection() then reads them anew from the line found.
void Session::Impl::reselect(const UndoEntry &entry, qint64 position)
{
    currentPointer = position;
    currentSortKey = entry.sortKey;
    currentKeyType = entry.keyType;
    selectCurrentEntry();
    displaySelection();
}

// Position 0 stands for no entry and is refused without a read.
bool Session::Impl::fetchForUndo(qint64 position, AssetRecord &into)
{
    return position > 0 && file.fetch(position, into);
}

// record must hold the entry already, as all three inserts read it. The tab is followed only after
// the category is in, and the list is rebuilt last so that it includes the entry.
void Session::Impl::restoreEntry(qint64 position)
{
    insertQueue(position);
    insertCategory();
    insertSupplier();
    followCurrentTab();
    if (currentText != kAll)
        buildTabQueue();
}

bool Session::Impl::hasTyping()
{
    // record takes over the form's texts here, so the call changes record as well as answering.
    readForm();
    return record != currentRecord;
}

void Session::Impl::takeBackTyping()
{
    record = currentRecord;
    view.showRecord(record);
    refreshPicture();
    recordChanged = false;
    // A pending new entry can still be saved without any typing, so Save stays on for it.
    enableSave(pendingAdd != 0);
    updateUndo();
}

// The false result makes the callers return before their pop, so the step stays on the stack and
// can be tried again.
bool Session::Impl::undoFailed(const QString &caption)
{
    reportError(caption); // the step's transaction rolls back as it ends
    return false;
}

bool Session::Impl::undoAdd(const UndoEntry &entry)
{
    AssetRecord r;
    deletePendingAdd();
    // Nothing was shown before the first entry of an empty catalogue.
    if (entry.oldPointer != 0) {
        // The fetch only makes sure the earlier entry can be read before it is selected;
        // displaySelection() reads it again.
        if (!fetchForUndo(entry.oldPointer, r))
            return undoFailed(tr("Can't Undo"));
        reselect(entry, entry.oldPointer);
    }
    undoStack.pop();
    return true;
}

// A save left the new version at pointer and, unless it was the first, the old one marked deleted
// at oldPointer. Undo swaps the two marks in one transaction, so the file never keeps just half of
// the swap.
bool Session::Impl::undoSave(const UndoEntry &entry)
{
    AssetRecord saved, old;
    platform::Transaction t(file);
    if (!t.begun())
        return undoFailed(tr("Can't Undo"));
    if (!fetchForUndo(entry.pointer, saved))
        return undoFailed(tr("Can't Undo"));
    saved.deleted = 1;
    if (!file.put(saved))
        return undoFailed(tr("Can't Put Undo Save Record"));
    if (!entry.firstSave) {
        if (!fetchForUndo(entry.oldPointer, old))
            return undoFailed(tr("Can't Get Undo Old Record"));
        old.deleted = 0;
        if (!file.put(old))
            return undoFailed(tr("Can't Undo"));
    }
    if (!t.commit())
        return undoFailed(tr("Can't Undo"));
    // The lists and the stack change only after the commit, so a failure leaves them matching the
    // file.
    deleteQueue(entry.pointer, entry.firstSave);
    undoStack.pop();
    if (!entry.firstSave) {
        // restoreEntry() takes the keys, category and supplier from record.
        record = old;
        restoreEntry(entry.oldPointer);
        reselect(entry, entry.oldPointer);
        return true;
    }
    // Undoing a first save also takes back the New or Duplicate beneath it. If that step has
    // pointer 40 and oldPointer 12, and the save has oldPointer 40, both are popped and entry 12
    // is selected.
    UndoEntry shownBefore = entry;
    if (!undoStack.isEmpty() && undoStack.top().action == UndoEntry::NewOrDuplicate &&
        undoStack.top().pointer == entry.oldPointer) {
        shownBefore = undoStack.top();
        undoStack.pop();
    }
    showAfterUndo(shownBefore);
    return true;
}

void Session::Impl::showAfterUndo(const UndoEntry &shownBefore)
{
    // displaySelection() does nothing on an empty list, so the form and the total are cleared
    // here.
    if (all.count() == 0) {
        total = 0;
        view.setTotal(0);
        clearShown();
        return;
    }
    // Only the very entry counts, not one with a similar text; if it isn't in the active list, the
    // last line is shown.
    if (rowOfRecord(shownBefore.oldPointer, shownBefore.sortKey) >= 0) {
        reselect(shownBefore, shownBefore.oldPointer);
        return;
    }
    selectLine(int(activeCount()));
    displaySelection();
}

bool Session::Impl::undoDelete(const UndoEntry &entry)
{
    AssetRecord r;
    platform::Transaction t(file);
    if (!t.begun())
        return undoFailed(tr("Can't Undo"));
    if (!fetchForUndo(entry.pointer, r))
        return undoFailed(tr("Can't Undo"));
    r.deleted = 0;
    // The commit is tried only if the put succeeded; otherwise the transaction ends without it.
    if (!file.put(r) || !t.commit())
        return undoFailed(tr("Can't Undo"));
    record = r;
    restoreEntry(entry.pointer);
    reselect(entry, entry.pointer);
    undoStack.pop();
    return true;
}

void Session::Impl::undo()
{
    if (pendingFind)
        return;
    // Typing goes first and leaves the stack alone, so it can be undone even when the stack is
    // empty; the next Undo takes the step on top.
    if (hasTyping()) {
        takeBackTyping();
        return;
    }
    if (undoStack.isEmpty())
        return;
    // A copy, because the handlers pop the stack and go on using the entry.
    const UndoEntry entry = undoStack.top();
    bool done = false;
    switch (entry.action) {
    case UndoEntry::NewOrDuplicate:
        done = undoAdd(entry);
        break;
    case UndoEntry::Save:
        done = undoSave(entry);
        break;
    case UndoEntry::Delete:
        done = undoDelete(entry);
        break;
    default:
        // An action not handled above is dropped, so that it doesn't block the steps beneath it.
        undoStack.pop();
        done = true;
        break;
    }
    if (!done)
        return;
    total = int(all.count());
    view.setTotal(total);
    updateUndo();
    view.focusList();
}

} // namespace mainwindow
