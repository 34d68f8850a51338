// Loading the list from the catalogue file, and opening a catalogue.
#include "mainwindow/sessionimpl.h"

namespace mainwindow {

platform::ErrorState Session::Impl::loadList(bool pickLists)
{
    all.reset(sortBySupplier);
    const qint64 n = file.records();
    if (n > 0)
        all.reserve(n);
    if (!file.isOpen())
        return {};
    platform::Transaction t(file);
    std::vector<qint64> purge;
    walkListing(pickLists, purge);
    const platform::ErrorState walked = file.error();
    // The open's check of the pages ran beside the walk: what it found is the open's failure,
    // and nothing was written before it ended.
    if (!file.pagesSound()) {
        pagesDamaged = true;
        return loadFailed(file.error());
    }
    if (walked.code != platform::Error::NoRecord)
        return loadFailed(walked);
    all.sortAll();
    // Removed after the walk, so the walk never steps back. Many take a while (every key
    // follows): meanwhile the list shows what stays and the window how far it is.
    bool purged = true;
    if (!purge.empty()) {
        const auto total = qint64(purge.size());
        view.refreshList();
        view.purgeProgress(0, total);
        purged = file.purge(purge, [this, total](qsizetype done) {
            if (done > 0 && done < total)
                view.purgeProgress(done, total);
        });
        view.purgeProgress(total, total);
    }
    // What could not be removed, or whose removal the commit lost, stays marked for the next
    // load; the transaction never stays open for the saves that follow.
    if (purged)
        (void)t.commit();
    if (pickLists) {
        categories.finish();
        suppliers.finish();
    }
    return {};
}

// The list walk: every record after the header listed, or kept for the purge when it is
// deleted or nameless (unless Undo may still bring it back). It ends with 33 at the end of the
// file, or with the error that stopped it.
void Session::Impl::walkListing(bool pickLists, std::vector<qint64> &purge)
{
    // What Undo may still bring back stays until the stack lets go of it.
    const QSet<qint64> kept = undoStack.positions();
    using platform::RecordFile;
    // Only the sort text of the list's order is decoded for each entry; categories and
    // suppliers repeat, so each distinct one is decoded once.
    using catalogue::ColumnId;
    static const int titleWidth = catalogue::column(ColumnId::Title).width;
    static const int keyWidth = catalogue::column(ColumnId::TitleSortText).width;
    static const int starKeyWidth = catalogue::column(ColumnId::SupplierSortText).width;
    StoredTexts categoryTexts(catalogue::column(ColumnId::Category).width);
    StoredTexts supplierTexts(catalogue::column(ColumnId::Supplier).width);
    std::vector<int> categoryIds; // by number in categoryTexts
    RecordFile::ListingRow row;
    QString sortKey;
    bool isNew = false;
    if (file.setStart(sortBySupplier ? RecordFile::Columns::ListingBySupplier
                                     : RecordFile::Columns::ListingByTitle) &&
        file.nextListing(row)) {
        while (file.nextListing(row)) {
            if (row.deleted != 0 || RecordFile::isBlankText(row.title, titleWidth)) {
                if (!kept.contains(file.position()))
                    purge.push_back(file.position());
                continue;
            }
            const qsizetype category = categoryTexts.indexOf(row.category, isNew);
            if (isNew) {
                categoryIds.push_back(all.categoryIdFor(categoryTexts.at(category)));
                if (pickLists)
                    categories.collect(categoryTexts.at(category));
            }
            if (pickLists) {
                const qsizetype supplier = supplierTexts.indexOf(row.supplier, isNew);
                if (isNew)
                    suppliers.collect(supplierTexts.at(supplier));
            }
            RecordFile::decodeText(row.sortKey, sortBySupplier ? starKeyWidth : keyWidth, sortKey);
            all.append(file.position(), rtrim(QStringView(sortKey)), categoryIds[size_t(category)]);
        }
    }
}

platform::ErrorState Session::Impl::loadFailed(platform::ErrorState error)
{
    file.close(); // and its transaction with it
    all.reset(sortBySupplier);
    categories.clear();
    suppliers.clear();
    return error;
}

void Session::Impl::removeFindTab()
{
    if (!pendingFind)
        return;
    view.removeTab(int(categories.count()) + 1);
    pendingFind = false;
    findRows.clear();
    findSorted = 0;
}

void Session::Impl::leaveFileFor(const QString &name)
{
    catalogueName = name;
    if (file.isOpen())
        file.close();
    undoStack.clear();
}

void Session::Impl::openCatalogue()
{
    if (ending)
        return; // a report that was open when the end came reloads nothing
    view.setTitle(titleString() + QStringLiteral(" (") + catalogue::isolated(rtrim(catalogueName)) +
                  QLatin1Char(')'));
    currentText = kAll;
    enableNewDuplicate(true, true);
    sortBySupplier = false;
    view.setSortBySupplier(false);
    active = View::All;
    // The find tab's rows name records of the file as it was: it goes with the load.
    removeFindTab();
    view.removeTabsFrom(1);
    categories.clear();
    suppliers.clear();
    if (file.isOpen())
        file.close();
    file.setName(resolved(catalogueName));
    windows::openCatalogue(messages, file);
    platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"),
                              rtrim(catalogueName));
    tabPending.clear();
    // Pending and shown positions belonged to the file as it was before the load.
    pendingAdd = 0;
    pagesDamaged = false;
    platform::ErrorState loadError = loadList(true);
    if (std::exchange(pagesDamaged, false)) {
        const bool reopened = windows::refuseOpened(messages, file, loadError);
        loadError = reopened ? loadList(true) : platform::ErrorState();
    }
    if (file.isOpen() && loadError.ok())
        view.setRecentFiles(RecentFiles::add(file.name()));
    view.addTabs(categories.values());
    view.setCategoryChoices(categories.values());
    view.setSupplierChoices(suppliers.values());
    currentTab = 0;
    chooseTab(0);
    view.refreshList();
    selectLine(1);
    total = int(all.count());
    view.setTotal(total);
    updateUndo();
    if (all.count() == 0) {
        letter = 0;
        view.setLetter(0);
        clearShown();
    } else {
        displaySelection();
    }
    view.redraw();
    if (!loadError.ok())
        windows::standardWarning(messages, 30, loadError, file.name());
}

} // namespace mainwindow
