#include "mainwindow/session.h"

#include "catalogue/isolate.h"

#include "catalogue/dates.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/entrylist.h"
#include "mainwindow/finder.h"
#include "mainwindow/mainview.h"
#include "mainwindow/picklists.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/storedtexts.h"
#include "mainwindow/undostack.h"
#include "platform/settings/inifile.h"
#include "platform/ui/messagebox.h"
#include "windows/checkerror.h"
#include "windows/checkopen.h"
#include "windows/createcatalogue.h"
#include "windows/standardwarning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace mainwindow {

using catalogue::AssetRecord;
using catalogue::isBlank;
using catalogue::rtrim;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("mainwindow::Session", text);
}

const QString kAll = QStringLiteral("ALL");

QString catalogueFilter()
{
    return QStringLiteral("Zentory|*.zty|ALL|*.*");
}

QString pictureFilter()
{
    return QStringLiteral("Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows "
                          "Metafile|*.WMF|Icon|*.ICO|ALL|*.*");
}

/// The title's fixed prefix, used at its full 40 characters.
QString titleString()
{
    return QStringLiteral("'Zentory'").leftJustified(40, QLatin1Char(' '));
}

} // namespace

struct Session::Impl {
    Impl(MainView &v, Dialogs &dl) : view(v), dialogs(dl) {}

    enum class View { All, Category, Find };

    MainView &view;
    Dialogs &dialogs;
    platform::RecordFile file;
    AssetRecord record;        // the buffer the form edits
    AssetRecord currentRecord; // the shown record as fetched

    QString catalogueName; // as given: what the title and the settings show
    QString changeFile;
    QString baseFolder; // relative names resolve against the folder of the start

    bool sortBySupplier = false;
    int currentTab = 0; // tab position, 0 being ALL
    int sheetTab = 0;   // the tab the sheet shows as chosen
    QString currentText = kAll;
    bool pendingFind = false;
    int tabBeforeFind = 0;
    qint64 currentPointer = 0;
    QString currentSortKey;
    QString newSortKey;
    qint64 newPointer = 0; // the line clicked while the shown entry is saved
    quint8 currentKeyType = 0;
    int letter = 0;
    int total = 0;
    qint64 pendingAdd = 0;
    qint64 shownBeforeAdd = 0; // the entry shown when New or Duplicate was chosen
    bool recordChanged = false;
    int line = 0; // selected line, 1-based; 0 none

    EntryList all;
    View active = View::All;
    int tabCategory = -1;
    std::vector<qint64> tabPending; // blank lines appended to a category tab
    std::vector<FindMatch> findRows;
    qsizetype findSorted = 0;
    QString findTab;

    PickList categories;
    PickList suppliers;
    UndoStack undoStack; // positions in the current file: emptied when another becomes current

    QString findString;
    bool ignoreCase = false;

    bool postedTabChange = false;
    int depth = 0;
    bool settingsFailShown = false;
    bool ending = false; // ended from outside: nothing is asked or shown, nothing written more

    // ---- names and files

    QString resolved(const QString &name) const
    {
        const QString n = rtrim(name);
        if (n.isEmpty() || QDir::isAbsolutePath(n))
            return n;
        return QDir(baseFolder).absoluteFilePath(n);
    }

    void reportError(const QString &caption)
    {
        if (!ending)
            windows::checkError(caption);
    }

    // ---- the active list (ACTQUEUE)

    qsizetype activeCount() const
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

    qsizetype activeSorted() const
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

    qint64 activePointer(qsizetype row) const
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

    QStringView activeText(qsizetype row) const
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

    quint8 activeKeyType(qsizetype row) const
    {
        return active == View::Find ? quint8(findRows[size_t(row)].keyType) : 0;
    }

    qsizetype activeRowOf(const QString &text) const
    {
        return rowOfText(
            activeSorted(), activeCount(), [this](qsizetype row) { return activeText(row); },
            rtrim(text));
    }

    bool validLine(int l) const { return l >= 1 && l <= activeCount(); }

    void selectLine(int l)
    {
        line = l;
        view.selectLine(validLine(l) ? l : 0);
    }

    // ---- tabs

    QString tabTextAt(int index) const
    {
        if (index == 0)
            return kAll;
        if (index >= 1 && index <= categories.count())
            return categories.at(index - 1);
        if (pendingFind && index == categories.count() + 1)
            return findTab;
        return QString();
    }

    void chooseTab(int index)
    {
        sheetTab = index;
        view.setCurrentTab(index);
    }

    /// A tab change the program asks for runs once the current command is done, as the user's
    /// would.
    void chooseAllLater()
    {
        chooseTab(0);
        postedTabChange = true;
    }

    /// RENAMECATEGORIES, from category index first on (the tabs before keep their texts).
    void renameCategories(qsizetype first = 0)
    {
        QStringList texts = categories.values().mid(first);
        if (pendingFind)
            texts.append(findTab);
        view.setTabTexts(int(first) + 1, texts);
    }

    // ---- command states

    void enableNewDuplicate(bool buttons, bool menus)
    {
        view.setCommandEnabled(Command::NewButton, buttons);
        view.setCommandEnabled(Command::DuplicateButton, buttons);
        view.setCommandEnabled(Command::NewMenu, menus);
        view.setCommandEnabled(Command::DuplicateMenu, menus);
    }

    void enableSave(bool on)
    {
        view.setCommandEnabled(Command::SaveButton, on);
        view.setCommandEnabled(Command::SaveMenu, on);
    }

    void enableUndo(bool on)
    {
        view.setCommandEnabled(Command::UndoButton, on);
        view.setCommandEnabled(Command::UndoMenu, on);
    }

    /// Undo is available while the stack holds entries and no find tab shows.
    void updateUndo() { enableUndo(!undoStack.isEmpty() && !pendingFind); }

    // ---- list upkeep

    /// INSERTQUEUE: the buffer's record at position.
    void insertQueue(qint64 position)
    {
        const qsizetype row = all.insert(position, rtrim(record.titleSortText), rtrim(record.supplierSortText),
                                         rtrim(record.category));
        if (active == View::All)
            view.rowsInserted(int(row) + 1, 1);
    }

    /// DELETEQUEUE for the record at position; the category tab is rebuilt unless rebuild is
    /// false (a save or an undo rebuilds it once, after it re-inserts).
    void deleteQueue(qint64 position, bool rebuild = true)
    {
        const qsizetype row = all.remove(position);
        if (row >= 0 && active == View::All)
            view.rowsRemoved(int(row) + 1, 1);
        if (active == View::Find) {
            for (size_t i = 0; i < findRows.size(); ++i)
                if (findRows[i].position == position) {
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

    /// BUILDTABQUEUE. The find tab's list is not a category's: it keeps its rows, and only
    /// when it has none left does the sheet go back to ALL. Once the find tab is gone (the
    /// user is leaving it) there is nothing to rebuild: the chosen tab is built next.
    void buildTabQueue()
    {
        if (active == View::Find) {
            if (pendingFind && findRows.empty())
                chooseAllLater();
            return;
        }
        tabCategory = all.categoryId(currentText);
        tabPending.clear();
        if (active == View::Category)
            view.refreshList();
        if (all.categoryCount(tabCategory) == 0)
            chooseAllLater();
    }

    /// The find tab keeps a saved entry: its new version takes the old one's place.
    void insertFindRow(qint64 position)
    {
        const FindMatch row = findMatchOf(position, record.titleSortText, record.supplierSortText);
        const qsizetype at = upperBoundRow(
            findSorted, [this](qsizetype r) -> QStringView { return findRows[size_t(r)].sortKey; },
            row.sortKey);
        findRows.insert(findRows.begin() + at, row);
        ++findSorted;
        view.rowsInserted(int(at) + 1, 1);
    }

    /// INSERTCATEGORY: the index it got, or -1 when it was not new.
    qsizetype insertCategory()
    {
        const qsizetype at = categories.insert(record.category);
        if (at < 0) {
            if (!isBlank(record.category) && categories.indexOf(record.category) < 0)
                reportError(tr("Can't Add Category"));
            return -1;
        }
        // The new tab goes behind the last category tab, before the find tab.
        view.addTab(pendingFind ? findTab : categories.at(categories.count() - 1));
        renameCategories(at);
        if (!view.insertCategoryChoice(int(at), categories.at(at)))
            view.setCategoryChoices(categories.values());
        return at;
    }

    void insertSupplier()
    {
        const qsizetype at = suppliers.insert(record.supplier);
        if (at >= 0 && !view.insertSupplierChoice(int(at), suppliers.at(at)))
            view.setSupplierChoices(suppliers.values());
    }

    /// After a category went in before the current tab, the choice moves on with it. The find
    /// tab is followed by its place behind the categories: a category may have its text.
    void followCurrentTab()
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

    /// DELETECATEGORY: the current tab's category leaves the list and the sheet.
    void deleteCategory()
    {
        const qsizetype index = currentTab - 1;
        if (index < 0 || index >= categories.count())
            return;
        const int lastCategoryTab = int(categories.count());
        categories.removeAt(index);
        view.removeTab(lastCategoryTab);
        renameCategories(index);
        if (!view.removeCategoryChoice(int(index)))
            view.setCategoryChoices(categories.values());
    }

    // ---- showing entries

    void refreshPicture() { view.showPicture(rtrim(record.graphicFile)); }

    void clearShown()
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

    /// DISPLAYSELECTION.
    void displaySelection()
    {
        if (all.count() == 0)
            return;
        total = int(all.count());
        view.setTotal(total);
        QStringView text;
        if (validLine(line)) {
            currentPointer = activePointer(line - 1);
            text = activeText(line - 1);
            currentKeyType = activeKeyType(line - 1);
        }
        letter = letterOf(text);
        view.setLetter(letter);
        if (activeCount() == 0 && currentText != kAll) {
            if (active == View::Category)
                deleteCategory();
            chooseAllLater();
        }
        AssetRecord fetched;
        if (file.fetch(currentPointer, fetched))
            record = fetched;
        else
            reportError(tr("Can't Select Zentory"));
        view.showRecord(record);
        view.setFormEditable(true);
        currentRecord = record;
        currentSortKey = sortBySupplier ? rtrim(record.supplierSortText) : rtrim(record.titleSortText);
        recordChanged = false;
        enableSave(false);
        if (pendingFind)
            for (const Highlight &h : highlights(record, rtrim(findString), ignoreCase))
                view.selectInField(h.column, h.start, h.length);
        refreshPicture();
    }

    /// Line (1-based) of the entry at position in the active list, 0 when it is not there.
    int lineOf(qint64 position) const
    {
        for (qsizetype row = 0; row < activeCount(); ++row)
            if (activePointer(row) == position)
                return int(row) + 1;
        return 0;
    }

    /// After a new entry was discarded: the entry shown before it comes back, or the last
    /// line when that is gone; with an empty list the form stays blank.
    void showEntryBefore()
    {
        if (all.count() == 0)
            return;
        const int l = lineOf(shownBeforeAdd);
        selectLine(l > 0 ? l : int(activeCount()));
        displaySelection();
        selectLine(line);
    }

    /// SELECTCURRENTENTRY: the shown entry's line (or the clicked one's, while a save is
    /// caused by the click), found by its record: sort texts may repeat.
    void selectCurrentEntry()
    {
        const bool clicked = newPointer != 0;
        if (clicked && !isBlank(newSortKey))
            currentSortKey = newSortKey;
        const qsizetype row =
            activeRowOf(clicked ? newPointer : currentPointer, clicked ? newSortKey : currentSortKey);
        if (row >= 0)
            selectLine(int(row) + 1);
        refreshPicture();
    }

    /// Row of the entry at position whose sort text is text: among the rows of that text, or
    /// the blank lines at the end; else the first row of that text. -1 when there is none.
    qsizetype activeRowOf(qint64 position, const QString &text) const
    {
        const qsizetype row = rowOfRecord(position, text);
        return row >= 0 ? row : activeRowOf(rtrim(text));
    }

    /// Row of the entry at position whose sort text is text, -1 when it is not listed there.
    qsizetype rowOfRecord(qint64 position, const QString &text) const
    {
        const QString key = rtrim(text);
        const auto textAt = [this](qsizetype row) { return activeText(row); };
        const qsizetype sorted = activeSorted();
        for (qsizetype row = lowerBoundRow(sorted, textAt, key);
             row < sorted && compareText(activeText(row), key) == 0; ++row)
            if (activePointer(row) == position)
                return row;
        for (qsizetype row = sorted; row < activeCount(); ++row)
            if (activePointer(row) == position)
                return row;
        return -1;
    }

    // ---- loading

    /// Walks the file once: passes the header, purges deleted and nameless records, lists the
    /// others (and collects the pick lists when asked). One transaction. When a record cannot
    /// be read, the purge is undone, the file closed and the lists left empty, and the read's
    /// error is returned.
    platform::ErrorState loadList(bool pickLists)
    {
        all.reset(sortBySupplier);
        const qint64 n = file.records();
        if (n > 0)
            all.reserve(n);
        if (!file.isOpen())
            return {};
        const bool inTransaction = file.begin(1);
        // What Undo may still bring back stays until the stack lets go of it.
        const QSet<qint64> kept = undoStack.positions();
        std::vector<qint64> purge;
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
                RecordFile::decodeText(row.sortKey, sortBySupplier ? starKeyWidth : keyWidth,
                                       sortKey);
                all.append(file.position(), rtrim(QStringView(sortKey)),
                           categoryIds[size_t(category)]);
            }
        }
        if (file.error().code != platform::Error::NoRecord)
            return loadFailed(inTransaction);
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
        // What could not be removed stays marked for the next load; the transaction must
        // not stay open for the saves that follow.
        if (inTransaction && !(purged && file.commit()))
            file.rollback();
        if (pickLists) {
            categories.finish();
            suppliers.finish();
        }
        return {};
    }

    /// A walk that stopped short of the end shows nothing of the file and writes nothing to it.
    platform::ErrorState loadFailed(bool inTransaction)
    {
        const platform::ErrorState error = file.error();
        if (inTransaction)
            file.rollback();
        file.close();
        all.reset(sortBySupplier);
        categories.clear();
        suppliers.clear();
        return error;
    }

    void removeFindTab()
    {
        if (!pendingFind)
            return;
        view.removeTab(int(categories.count()) + 1);
        pendingFind = false;
        findRows.clear();
        findSorted = 0;
    }

    /// New and Open: the chosen name becomes the current one; the old file is closed and its
    /// undo entries go.
    void leaveFileFor(const QString &name)
    {
        catalogueName = name;
        if (file.isOpen())
            file.close();
        undoStack.clear();
    }

    /// OPENDORVANE.
    void openCatalogue()
    {
        if (ending)
            return; // a report that was open when the end came reloads nothing
        view.setTitle(titleString() + QStringLiteral(" (") +
                      catalogue::isolated(rtrim(catalogueName)) + QLatin1Char(')'));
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
        windows::openCatalogue(file);
        platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"),
                                  rtrim(catalogueName));
        tabPending.clear();
        // Pending and shown positions belonged to the file as it was before the load.
        pendingAdd = 0;
        const platform::ErrorState loadError = loadList(true);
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
        if (!loadError.ok()) {
            platform::setLastError(loadError);
            windows::standardWarning(30, file.name());
        }
    }

    // ---- editing

    void readForm() { view.readForm(record); }

    /// The focus rule of the form. On the find tab the focus alone marks nothing, but what
    /// was typed there stays marked.
    void fieldFocused()
    {
        if (pendingFind) {
            enableSave(recordChanged);
        } else if (all.count() > 0) {
            enableSave(true);
            recordChanged = true;
        } else {
            dialogs.pressAdd();
        }
    }

    /// An edit counts as the visit the focus rule marks: the focus may have stayed in the field
    /// while another entry was shown. On the find tab too, or what was typed there would be
    /// lost. A form with nothing to edit takes no typing.
    void fieldEdited()
    {
        if (all.count() > 0) {
            enableSave(true);
            recordChanged = true;
            // Undo takes back what was typed.
            if (!pendingFind)
                enableUndo(true);
        }
    }

    /// ADDRECORD. False when the file refused the record: nothing is pending then.
    bool addRecord()
    {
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

    /// New and Duplicate: the buffer becomes a pending record.
    void addEntry(bool clearFirst)
    {
        UndoEntry undo;
        undo.action = UndoEntry::NewOrDuplicate;
        undo.sortKey = currentSortKey;
        undo.keyType = currentKeyType;
        undo.oldPointer = currentPointer;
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

    /// Delete's write: the shown entry, as the form shows it, stored marked deleted, in one
    /// transaction. False when the file refused it: that is said, and the file is unchanged.
    bool storeDeleted()
    {
        const auto fail = [this] {
            reportError(tr("Can't Delete Asset"));
            if (file.inTransaction())
                file.rollback();
            return false;
        };
        AssetRecord stored;
        if (!file.begin(1) || !file.fetch(currentPointer, stored))
            return fail();
        AssetRecord gone = record;
        gone.deleted = 1;
        if (!file.put(gone) || !file.commit())
            return fail();
        return true;
    }

    /// DELETEPENDINGADD.
    void deletePendingAdd()
    {
        if (pendingAdd == 0)
            return;
        const bool inTransaction = file.begin(1);
        AssetRecord r;
        const bool fetched = file.fetch(pendingAdd, r);
        deleteQueue(pendingAdd);
        if (active == View::Find)
            buildTabQueue();
        // A pending record left in the file is marked deleted all the same: the next load
        // purges it.
        if (fetched)
            file.remove();
        if (inTransaction && !file.commit())
            file.rollback();
        const qint64 discarded = std::exchange(pendingAdd, 0);
        enableNewDuplicate(true, true);
        // With nothing left to show, the form must not go on editing a record that is gone.
        if (all.count() == 0 && currentPointer == discarded)
            clearShown();
    }

    /// An amount or date the form cannot read is never saved as something else: the user is
    /// told, and the focus goes back to it, the text as typed. False then.
    bool formReadable()
    {
        const char *column = view.unreadableField();
        if (!column)
            return true;
        if (ending)
            return false;
        const QString typed = view.typedText(column);
        const QString text = catalogue::column(column)->money
                                 ? tr("\"%1\" is not an amount.").arg(typed)
                                 : tr("\"%1\" is not a date (month/day/year, 1801 to 9999).")
                                       .arg(typed);
        platform::messageBox().show(text, tr("Can't Save Asset"), platform::Icon::Exclamation,
                                    platform::Button::Ok, platform::Button::Ok);
        view.focusField(column);
        recordChanged = true;
        enableSave(true);
        return false;
    }

    /// SAVERECORD: the buffer becomes the shown entry's new version. The file work is one
    /// transaction; when any of it fails the transaction is rolled back, so the stored version
    /// stays live and the lists stay as they were, and the buffer keeps what was typed, still
    /// to be saved. False then.
    bool saveRecord()
    {
        if (currentPointer == 0)
            return true; // nothing is shown that could be saved
        if (!formReadable())
            return false;
        const AssetRecord edited = record;
        const auto fail = [&](const QString &caption) {
            reportError(caption);
            if (file.inTransaction())
                file.rollback();
            record = edited;
            recordChanged = true;
            enableSave(true);
            return false;
        };
        if (!file.begin(1))
            return fail(tr("Can't Save Asset"));
        AssetRecord stored;
        AssetRecord old = currentRecord;
        old.deleted = 1;
        if (!file.fetch(currentPointer, stored) || !file.put(old))
            return fail(tr("Can't Save Asset"));
        UndoEntry undo;
        undo.action = UndoEntry::Save;
        undo.oldPointer = currentPointer;
        undo.sortKey = currentSortKey;
        undo.keyType = currentKeyType;
        undo.firstSave = pendingAdd != 0 && pendingAdd == currentPointer;
        catalogue::buildKeys(record);
        record.deleted = 0;
        record.changedDate = catalogue::today();
        record.changedTime = catalogue::now();
        if (!file.add(record))
            return fail(tr("Can't Add Saved Record"));
        const qint64 position = file.position();
        if (!file.commit())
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

    /// Before the shown entry goes (another line, tab, letter, sort order or file, a report,
    /// the end): a changed entry or a new one with a name is saved, a blank new one discarded.
    /// False when the save failed: the entry stays as typed.
    bool leaveShown()
    {
        readForm();
        if (pendingAdd != 0 && isBlank(record.title)) {
            deletePendingAdd();
            return true;
        }
        // A named new entry is saved even where the focus did not mark it (the find tab).
        return (pendingAdd == 0 && !recordChanged) || saveRecord();
    }

    /// New and Duplicate leave the shown entry first. False when its save failed: it stays.
    bool leaveForAdd()
    {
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

    /// After leaveShown() where the list stays: the entry as saved, or the one shown before a
    /// blank new entry that went.
    void showLeft()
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

    /// After a failed save the entry stays shown as typed: its line is selected again.
    void stayOnShown() { selectLine(lineOf(currentPointer)); }

    /// Every undo ends on the entry that was shown when its action was taken: the record at
    /// position, which its sort text helps find.
    void reselect(const UndoEntry &entry, qint64 position)
    {
        currentPointer = position;
        currentSortKey = entry.sortKey;
        currentKeyType = entry.keyType;
        selectCurrentEntry();
        displaySelection();
    }

    bool fetchForUndo(qint64 position, AssetRecord &into)
    {
        return position > 0 && file.fetch(position, into);
    }

    /// The buffer's record, now live again at position, goes back into the lists.
    void restoreEntry(qint64 position)
    {
        insertQueue(position);
        insertCategory();
        insertSupplier();
        followCurrentTab();
        if (currentText != kAll)
            buildTabQueue();
    }

    /// The form holds typing not yet saved when it reads otherwise than the entry as shown.
    bool hasTyping()
    {
        readForm();
        return record != currentRecord;
    }

    /// Undo of typing: the entry as it was shown comes back; the stack stays as it is.
    void takeBackTyping()
    {
        record = currentRecord;
        view.showRecord(record);
        refreshPicture();
        recordChanged = false;
        enableSave(pendingAdd != 0);
        updateUndo();
    }

    /// Undo writes in one transaction: all of its steps reach the file or none does. False
    /// after a failure, which is said under the failing step's caption.
    bool undoFailed(const QString &caption)
    {
        reportError(caption);
        if (file.inTransaction())
            file.rollback();
        return false;
    }

    bool undoAdd(const UndoEntry &entry)
    {
        AssetRecord r;
        deletePendingAdd();
        // Nothing was shown before the first entry of an empty catalogue.
        if (entry.oldPointer != 0) {
            if (!fetchForUndo(entry.oldPointer, r))
                return undoFailed(tr("Can't Undo"));
            reselect(entry, entry.oldPointer);
        }
        undoStack.pop();
        return true;
    }

    /// The saved version goes; the one it replaced comes back, unless the save made a new
    /// entry live: then the entry goes with its New or Duplicate.
    bool undoSave(const UndoEntry &entry)
    {
        AssetRecord saved, old;
        if (!file.begin(1))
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
        if (!file.commit())
            return undoFailed(tr("Can't Undo"));
        deleteQueue(entry.pointer, entry.firstSave);
        undoStack.pop();
        if (!entry.firstSave) {
            record = old;
            restoreEntry(entry.oldPointer);
            reselect(entry, entry.oldPointer);
            return true;
        }
        UndoEntry shownBefore = entry;
        if (!undoStack.isEmpty() && undoStack.top().action == UndoEntry::NewOrDuplicate &&
            undoStack.top().pointer == entry.oldPointer) {
            shownBefore = undoStack.top();
            undoStack.pop();
        }
        showAfterUndo(shownBefore);
        return true;
    }

    /// After a new entry was taken back: the entry shown before it, or the last line when
    /// that is gone; with an empty list the form is blank.
    void showAfterUndo(const UndoEntry &shownBefore)
    {
        if (all.count() == 0) {
            total = 0;
            view.setTotal(0);
            clearShown();
            return;
        }
        if (rowOfRecord(shownBefore.oldPointer, shownBefore.sortKey) >= 0) {
            reselect(shownBefore, shownBefore.oldPointer);
            return;
        }
        selectLine(int(activeCount()));
        displaySelection();
    }

    bool undoDelete(const UndoEntry &entry)
    {
        AssetRecord r;
        if (!file.begin(1))
            return undoFailed(tr("Can't Undo"));
        if (!fetchForUndo(entry.pointer, r))
            return undoFailed(tr("Can't Undo"));
        r.deleted = 0;
        if (!file.put(r) || !file.commit())
            return undoFailed(tr("Can't Undo"));
        record = r;
        restoreEntry(entry.pointer);
        reselect(entry, entry.pointer);
        undoStack.pop();
        return true;
    }

    /// Undo: typing not yet saved first, else the last step. A step whose write fails stays
    /// on the stack, and the lists and the form stay as the file is.
    void undo()
    {
        if (pendingFind)
            return;
        if (hasTyping()) {
            takeBackTyping();
            return;
        }
        if (undoStack.isEmpty())
            return;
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

    // ---- the sheet

    /// The shown entry is left first when another tab is chosen. A category its save inserted
    /// may move the chosen tab on; false when the save failed and the sheet went back.
    bool leaveForTab(int &index)
    {
        const bool findTab = pendingFind && index == categories.count() + 1;
        const QString text = tabTextAt(index);
        if ((pendingAdd == 0 && !recordChanged) ||
            ((findTab || !pendingFind) && text == currentText))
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

    void tabChosen(int index)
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

    void runPostedTabChange()
    {
        // A posted change may post another one (an empty category tab sends it on to ALL).
        for (int guard = 0; postedTabChange && guard < 4; ++guard) {
            postedTabChange = false;
            tabChosen(sheetTab);
        }
    }

    void lineSelected(int l)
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

    void letterChosen(int l)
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

    void sortBySupplierChanged(bool ticked)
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
            currentSortKey = sortBySupplier ? rtrim(record.supplierSortText) : rtrim(record.titleSortText);
        }
        recordChanged = false;
        enableNewDuplicate(true, true);
        view.setCommandEnabled(Command::SortBySupplier, true);
        refreshPicture();
    }

    // ---- find

    void find()
    {
        dialogs.getFindString(findString, ignoreCase);
        if (isBlank(findString))
            return;
        // The search reads the file: what was typed is in it first.
        if (!leaveShown())
            return;
        const QString text = findTabText(rtrim(findString));
        if (ignoreCase)
            findString = findString.toUpper();
        const FindResults results = findMatches(file, rtrim(findString), ignoreCase);
        if (results.isEmpty()) {
            platform::messageBox().show(tr("No Matching Assets Were Found"),
                                        tr("Find Matching Asset Entries"), platform::Icon::None,
                                        platform::Button::Ok, platform::Button::Ok);
            if (pendingFind) {
                removeFindTab();
                updateUndo();
                chooseTab(qMin(tabBeforeFind, int(categories.count())));
                postedTabChange = true;
            } else {
                showLeft();
            }
            return;
        }
        findTab = text;
        const int index = int(categories.count()) + 1;
        if (pendingFind) {
            view.setTabText(index, findTab);
        } else {
            tabBeforeFind = currentTab;
            view.addTab(findTab);
        }
        pendingFind = true;
        enableSave(false);
        enableUndo(false);
        currentTab = index;
        chooseTab(index);
        currentText = findTab;
        active = View::Find;
        findRows.assign(results.begin(), results.end());
        findSorted = qsizetype(findRows.size());
        view.refreshList();
        selectLine(1);
        displaySelection();
        selectLine(line);
    }
};

/// Every command runs inside one of these: a tab change the command asked for follows it.
class Session::Guard {
public:
    /// One step of the session run as a command of its own.
    template <typename... Params, typename... Args>
    static void run(Impl *d, void (Impl::*step)(Params...), Args &&...args)
    {
        Guard g(d);
        (d->*step)(std::forward<Args>(args)...);
    }

    explicit Guard(Impl *d) : m_d(d) { ++m_d->depth; }
    ~Guard()
    {
        if (--m_d->depth == 0) {
            ++m_d->depth;
            m_d->runPostedTabChange();
            --m_d->depth;
        }
    }

private:
    Impl *m_d;
};

Session::Session(MainView &view, Dialogs &dialogs) : d(new Impl(view, dialogs))
{
    d->baseFolder = QDir::currentPath();
    // The next start reads the catalogue's name there: the user is told once when it cannot
    // be written, and where it is.
    platform::IniFile::setWriteFailureHandler([this](const QString &path) {
        if (d->ending || std::exchange(d->settingsFailShown, true))
            return;
        platform::messageBox().show(
            tr("The settings cannot be saved in %1.").arg(QDir::toNativeSeparators(path)),
            tr("Settings"), platform::Icon::Exclamation, platform::Button::Ok,
            platform::Button::Ok);
    });
}

Session::~Session()
{
    platform::IniFile::setWriteFailureHandler({});
}

void Session::startupOpen(const QString &named)
{
    Guard g(d.get());
    d->baseFolder = QDir::currentPath();
    d->enableUndo(false);
    d->view.setRecentFiles(RecentFiles::load());
    bool newFile = false;
    d->catalogueName =
        named.isEmpty()
            ? platform::IniFile().read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"))
            : QFileInfo(named).absoluteFilePath();
    if (named.isEmpty() && isBlank(d->catalogueName)) {
        d->catalogueName = QStringLiteral("Example.zty");
        if (d->file.isOpen())
            d->file.close();
        d->file.setName(d->resolved(d->catalogueName));
        if (!d->file.open()) {
            d->catalogueName = QStringLiteral("Newfile.zty");
            d->file.setName(d->resolved(d->catalogueName));
            // A file already under that name is kept, not replaced: only a missing one is
            // created.
            if (d->file.open())
                d->file.close();
            else if (d->file.error().code == platform::Error::NotFound)
                newFile = windows::createCatalogue(d->file);
        }
    }
    d->openCatalogue();
    // A name the user gave that is not there is said, not shown as an empty catalogue.
    if (!named.isEmpty() && !d->file.isOpen() && !QFileInfo::exists(d->file.name())) {
        platform::makeError(platform::Error::NotFound);
        windows::standardWarning(30, d->file.name());
    }
    d->view.focusNew();
    d->view.redraw();
    // Only a catalogue made here, and opened, is the new file the notice speaks of.
    if (newFile && d->file.isOpen())
        d->dialogs.newFileOpened();
}

void Session::openCatalogue()
{
    Guard::run(d.get(), &Impl::openCatalogue);
}

void Session::fileNew()
{
    Guard g(d.get());
    const auto name =
        d->dialogs.saveFile(tr("Create a New Zentory File"), catalogueFilter(), d->catalogueName);
    if (!name || !d->leaveShown())
        return;
    if (d->file.isOpen())
        d->file.close();
    d->file.setName(d->resolved(*name));
    // A catalogue that could not be made is not gone on with: the window stays on the one it
    // had (reopened) and the settings keep naming it.
    if (windows::createCatalogue(d->file))
        d->leaveFileFor(*name);
    d->enableNewDuplicate(true, true);
    d->openCatalogue();
}

void Session::fileOpen()
{
    Guard g(d.get());
    const auto name =
        d->dialogs.openFile(tr("Open a Different Zentory File"), catalogueFilter(), d->catalogueName);
    if (!name || !d->leaveShown())
        return;
    d->leaveFileFor(*name);
    d->openCatalogue();
}

void Session::openRecent(const QString &path)
{
    Guard g(d.get());
    if (!QFileInfo::exists(path)) {
        d->view.setRecentFiles(RecentFiles::remove(path));
        platform::messageBox().show(tr("%1 is not there any more. It was taken off the list.")
                                        .arg(QDir::toNativeSeparators(path)),
                                    tr("File Not Found"), platform::Icon::Exclamation,
                                    platform::Button::Ok, platform::Button::Ok);
        return;
    }
    if (!d->leaveShown())
        return;
    d->leaveFileFor(path);
    d->openCatalogue();
}

void Session::fileSaveAs()
{
    Guard g(d.get());
    const auto name =
        d->dialogs.saveFile(tr("Save Zentory File As ..."), catalogueFilter(), d->changeFile);
    // The copy holds what the form shows.
    if (!name || !d->leaveShown())
        return;
    d->changeFile = *name;
    if (d->file.isOpen()) {
        d->file.close();
        d->reportError(tr("Can't Close Zentory"));
    }
    // A byte-for-byte copy holds the same records at the same positions, so the undo entries
    // go on naming them. After a failed copy the window stays on the catalogue it had.
    if (d->file.copyTo(d->resolved(d->changeFile)))
        d->catalogueName = d->changeFile;
    else
        d->reportError(tr("Can't Copy Zentory"));
    d->openCatalogue();
}

bool Session::leaveForExit()
{
    Guard g(d.get());
    if (d->leaveShown())
        return true;
    // A disk that stays full must not keep the user in.
    return platform::messageBox().show(tr("The asset could not be saved. Exit and lose the "
                                          "changes?"),
                                       tr("Exit"), platform::Icon::Question,
                                       platform::Button::Yes | platform::Button::No,
                                       platform::Button::No) == platform::Button::Yes;
}

bool Session::saveShown()
{
    Guard g(d.get());
    d->readForm();
    // A blank new entry stays: the reload after a run purges it, a cancelled one keeps it.
    if (d->pendingAdd != 0 && isBlank(d->record.title))
        return true;
    if (!d->leaveShown())
        return false;
    // Saved, the entry shown is no longer changed: nothing is saved again when it is left.
    d->recordChanged = false;
    d->enableSave(false);
    return true;
}

void Session::close()
{
    if (d->file.isOpen())
        d->file.close();
}

void Session::endWithoutAsking()
{
    if (d->ending)
        return;
    d->ending = true;
    // Saved if it can be; a save that fails leaves the file as it was.
    d->leaveShown();
    close();
}

QString Session::catalogueName() const
{
    return d->catalogueName;
}

void Session::tabChosen(int index)
{
    Guard::run(d.get(), &Impl::tabChosen, index);
}

void Session::letterChosen(int letter)
{
    Guard::run(d.get(), &Impl::letterChosen, letter);
}

void Session::lineSelected(int line)
{
    Guard::run(d.get(), &Impl::lineSelected, line);
}

void Session::sortBySupplierChanged(bool ticked)
{
    Guard::run(d.get(), &Impl::sortBySupplierChanged, ticked);
}

void Session::fieldFocused()
{
    Guard::run(d.get(), &Impl::fieldFocused);
}

void Session::fieldEdited()
{
    Guard::run(d.get(), &Impl::fieldEdited);
}

void Session::pressNew()
{
    Guard g(d.get());
    // What was typed into the shown entry is saved first, as by every command that leaves it.
    if (!d->leaveForAdd())
        return;
    d->addEntry(true);
}

void Session::pressDuplicate()
{
    Guard g(d.get());
    d->readForm();
    // A copy shown is an entry like any other: it is saved before it is copied. An entry
    // already stored is copied with what was typed, which the copy takes.
    if ((d->pendingAdd != 0 && !d->leaveForAdd()) || !d->formReadable())
        return;
    d->addEntry(false);
    if (d->pendingAdd != 0)
        d->enableNewDuplicate(false, true);
}

void Session::pressDelete()
{
    Guard g(d.get());
    d->readForm();
    if (d->pendingAdd != 0) {
        d->deletePendingAdd();
        d->showEntryBefore();
        return;
    }
    if (d->all.count() == 0 || d->currentPointer == 0)
        return; // nothing shown that could be deleted
    // The file first: the entry leaves the lists only once it is deleted there.
    if (!d->storeDeleted())
        return;
    UndoEntry undo;
    undo.action = UndoEntry::Delete;
    undo.pointer = d->currentPointer;
    undo.sortKey = d->currentSortKey;
    undo.keyType = d->currentKeyType;
    d->undoStack.push(undo);
    d->deleteQueue(d->currentPointer);
    d->updateUndo();
    if (!d->validLine(d->line))
        d->selectLine(int(d->activeCount()));
    d->total = int(d->all.count());
    d->view.setTotal(d->total);
    d->displaySelection();
    if (d->all.count() == 0)
        d->clearShown(); // the last asset went: nothing is left to edit or save
    d->selectLine(d->line);
    d->view.focusList();
}

void Session::pressSave()
{
    Guard g(d.get());
    d->readForm();
    if (d->pendingAdd != 0 && isBlank(d->record.title)) {
        d->deletePendingAdd();
        d->total = int(d->all.count());
        d->view.setTotal(d->total);
        d->showEntryBefore();
        return;
    }
    if (!d->saveRecord())
        return; // the form keeps what was typed, to be saved again
    d->total = int(d->all.count());
    d->view.setTotal(d->total);
    d->recordChanged = false;
    if (d->all.sortPending()) {
        if (d->active == Impl::View::All)
            d->view.refreshList();
        d->selectCurrentEntry();
    }
    d->displaySelection();
    d->selectLine(d->line);
}

void Session::undo()
{
    Guard::run(d.get(), &Impl::undo);
}

void Session::find()
{
    Guard::run(d.get(), &Impl::find);
}

void Session::comment()
{
    Guard g(d.get());
    d->readForm();
    if (d->all.count() == 0) {
        d->dialogs.pressAdd();
        return;
    }
    d->dialogs.commentWindow(d->record);
    d->saveRecord();
}

void Session::peripherals()
{
    Guard g(d.get());
    d->readForm();
    if (d->all.count() == 0) {
        d->dialogs.pressAdd();
        return;
    }
    d->dialogs.peripheralsWindow(d->record);
    d->saveRecord();
}

void Session::viewGraphic(bool save)
{
    Guard g(d.get());
    d->readForm();
    d->dialogs.viewGraphic(rtrim(d->record.graphicFile));
    if (save)
        d->saveRecord();
}

void Session::newGraphic()
{
    Guard g(d.get());
    d->readForm();
    const auto name = d->dialogs.openFile(tr("Pick a Graphic File"), pictureFilter(),
                                          rtrim(d->record.graphicFile));
    if (!name)
        return;
    const QString path = rtrim(*name);
    const int width = catalogue::column(catalogue::ColumnId::GraphicFile).width;
    if (catalogue::leftChars(path, width) != path) {
        // Cut to its column the name would name no picture: the old one stays.
        platform::messageBox().show(
            tr("The picture file's name is longer than %1 characters.").arg(width),
                                    tr("Pick a Graphic File"), platform::Icon::Exclamation,
                                    platform::Button::Ok, platform::Button::Ok);
        return;
    }
    d->record.graphicFile = *name;
    d->view.showRecord(d->record);
    d->refreshPicture();
    d->saveRecord();
}

void Session::customNames()
{
    Guard g(d.get());
    d->dialogs.customNames();
    catalogue::labels().fieldComma();
    d->view.labelsChanged(); // the Reports menu texts, then the prompts shown
    catalogue::labels().buildFieldQueue();
}

int Session::activeCount() const
{
    return int(d->activeCount());
}

QString Session::activeText(int line) const
{
    if (!d->validLine(line))
        return QString();
    return d->activeText(line - 1).toString();
}

catalogue::AssetRecord &Session::record()
{
    return d->record;
}
platform::RecordFile &Session::file()
{
    return d->file;
}

} // namespace mainwindow
