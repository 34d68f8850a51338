// The session's state and the steps its commands are made of, shared by the files that
// hold them: lists and tabs, showing entries, loading, editing, undo, the sheet, find.
#pragma once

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
#include "platform/recordfile/transaction.h"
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

inline QString tr(const char *text)
{
    return QCoreApplication::translate("mainwindow::Session", text);
}

inline const QString kAll = QStringLiteral("ALL");

inline QString catalogueFilter()
{
    return QStringLiteral("Zentory|*.zty|ALL|*.*");
}

inline QString pictureFilter()
{
    return QStringLiteral("Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows "
                          "Metafile|*.WMF|Icon|*.ICO|ALL|*.*");
}

/// The title's fixed prefix, used at its full 40 characters.
inline QString titleString()
{
    return QStringLiteral("'Zentory'").leftJustified(40, QLatin1Char(' '));
}

} // namespace

struct Session::Impl {
    Q_DECLARE_TR_FUNCTIONS(mainwindow::Session::Impl)
public:
    Impl(MainView &v, Dialogs &dl, catalogue::FieldLabels &l, platform::MessageBox &m)
        : view(v), dialogs(dl), labels(l), messages(m)
    {
    }

    enum class View { All, Category, Find };

    MainView &view;
    Dialogs &dialogs;
    catalogue::FieldLabels &labels;
    platform::MessageBox &messages;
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
    bool pagesDamaged = false; // the last load failed on the open's check of the pages

    // ---- names and files
    QString resolved(const QString &name) const;
    /// Shows the catalogue file's error from its last operation under caption (none when it
    /// succeeded).
    void reportError(const QString &caption);

    // ---- the active list (ACTQUEUE)
    qsizetype activeCount() const;
    qsizetype activeSorted() const;
    qint64 activePointer(qsizetype row) const;
    QStringView activeText(qsizetype row) const;
    quint8 activeKeyType(qsizetype row) const;
    qsizetype activeRowOf(const QString &text) const;
    bool validLine(int l) const;
    void selectLine(int l);

    // ---- tabs
    QString tabTextAt(int index) const;
    void chooseTab(int index);
    /// A tab change the program asks for runs once the current command is done, as the user's
    /// would.
    void chooseAllLater();
    /// RENAMECATEGORIES, from category index first on (the tabs before keep their texts).
    void renameCategories(qsizetype first = 0);

    // ---- command states
    void enableNewDuplicate(bool buttons, bool menus);
    void enableSave(bool on);
    void enableUndo(bool on);
    /// Undo is available while the stack holds entries and no find tab shows.
    void updateUndo();

    // ---- list upkeep
    /// INSERTQUEUE: the buffer's record at position.
    void insertQueue(qint64 position);
    /// DELETEQUEUE for the record at position; the category tab is rebuilt unless rebuild is
    /// false (a save or an undo rebuilds it once, after it re-inserts).
    void deleteQueue(qint64 position, bool rebuild = true);
    /// BUILDTABQUEUE. The find tab's list is not a category's: it keeps its rows, and only
    /// when it has none left does the sheet go back to ALL. Once the find tab is gone (the
    /// user is leaving it) there is nothing to rebuild: the chosen tab is built next.
    void buildTabQueue();
    /// The find tab keeps a saved entry: its new version takes the old one's place.
    void insertFindRow(qint64 position);
    /// INSERTCATEGORY: the index it got, or -1 when it was not new.
    qsizetype insertCategory();
    void insertSupplier();
    /// After a category went in before the current tab, the choice moves on with it. The find
    /// tab is followed by its place behind the categories: a category may have its text.
    void followCurrentTab();
    /// DELETECATEGORY: the current tab's category leaves the list and the sheet.
    void deleteCategory();

    // ---- showing entries
    void refreshPicture();
    void clearShown();
    /// Shows the selected line's entry: fetched into the form, its letter and the total set;
    /// an emptied category tab goes back to ALL.
    void displaySelection();
    /// Line (1-based) of the entry at position in the active list, 0 when it is not there.
    int lineOf(qint64 position) const;
    /// After a new entry was discarded: the entry shown before it comes back, or the last
    /// line when that is gone; with an empty list the form stays blank.
    void showEntryBefore();
    /// SELECTCURRENTENTRY: the shown entry's line (or the clicked one's, while a save is
    /// caused by the click), found by its record: sort texts may repeat.
    void selectCurrentEntry();
    /// Row of the entry at position whose sort text is text: among the rows of that text, or
    /// the blank lines at the end; else the first row of that text. -1 when there is none.
    qsizetype activeRowOf(qint64 position, const QString &text) const;
    /// Row of the entry at position whose sort text is text, -1 when it is not listed there.
    qsizetype rowOfRecord(qint64 position, const QString &text) const;

    // ---- loading
    /// Walks the file once: passes the header, purges deleted and nameless records, lists the
    /// others (and collects the pick lists when asked). One transaction. When a record cannot
    /// be read, or the open's check of the pages (which runs beside the walk) finds damage,
    /// the purge is undone, the file closed and the lists left empty, and the read's or the
    /// check's error is returned (the check's with pagesDamaged set).
    platform::ErrorState loadList(bool pickLists);
    /// A walk that stopped short of the end shows nothing of the file and writes nothing to it.
    void walkListing(bool pickLists, std::vector<qint64> &purge);
    /// Closes the file and empties the lists; error is taken by value, as the close clears
    /// the file's own.
    platform::ErrorState loadFailed(platform::ErrorState error);
    void removeFindTab();
    /// New and Open: the chosen name becomes the current one; the old file is closed and its
    /// undo entries go.
    void leaveFileFor(const QString &name);
    /// (Re)opens the current catalogue and loads it: title, tabs, pick lists, the list and the
    /// first entry shown; remembered as the current file.
    void openCatalogue();

    // ---- editing
    void readForm();
    /// The focus rule of the form. On the find tab the focus alone marks nothing, but what
    /// was typed there stays marked.
    void fieldFocused();
    /// An edit counts as the visit the focus rule marks: the focus may have stayed in the field
    /// while another entry was shown. On the find tab too, or what was typed there would be
    /// lost. A form with nothing to edit takes no typing.
    void fieldEdited();
    /// ADDRECORD. False when the file refused the record: nothing is pending then.
    bool addRecord();
    /// New and Duplicate: the buffer becomes a pending record.
    void addEntry(bool clearFirst);
    /// Delete's write: the shown entry, as the form shows it, stored marked deleted, in one
    /// transaction. False when the file refused it: that is said, and the file is unchanged.
    bool storeDeleted();
    /// Drops the new entry not yet saved: its line goes and its record is removed.
    void deletePendingAdd();
    /// An amount or date the form cannot read is never saved as something else: the user is
    /// told, and the focus goes back to it, the text as typed. False then.
    bool formReadable();
    /// SAVERECORD: the buffer becomes the shown entry's new version. The file work is one
    /// transaction; when any of it fails the transaction is rolled back, so the stored version
    /// stays live and the lists stay as they were, and the buffer keeps what was typed, still
    /// to be saved. False then.
    bool saveRecord();
    /// Before the shown entry goes (another line, tab, letter, sort order or file, a report,
    /// the end): a changed entry or a new one with a name is saved, a blank new one discarded.
    /// False when the save failed: the entry stays as typed.
    bool leaveShown();
    /// New and Duplicate leave the shown entry first. False when its save failed: it stays.
    bool leaveForAdd();
    /// After leaveShown() where the list stays: the entry as saved, or the one shown before a
    /// blank new entry that went.
    void showLeft();
    /// After a failed save the entry stays shown as typed: its line is selected again.
    void stayOnShown();
    /// Every undo ends on the entry that was shown when its action was taken: the record at
    /// position, which its sort text helps find.
    void reselect(const UndoEntry &entry, qint64 position);
    bool fetchForUndo(qint64 position, AssetRecord &into);
    /// The buffer's record, now live again at position, goes back into the lists.
    void restoreEntry(qint64 position);
    /// The form holds typing not yet saved when it reads otherwise than the entry as shown.
    bool hasTyping();
    /// Undo of typing: the entry as it was shown comes back; the stack stays as it is.
    void takeBackTyping();
    /// Undo writes in one transaction: all of its steps reach the file or none does. False
    /// after a failure, which is said under the failing step's caption.
    bool undoFailed(const QString &caption);
    bool undoAdd(const UndoEntry &entry);
    /// The saved version goes; the one it replaced comes back, unless the save made a new
    /// entry live: then the entry goes with its New or Duplicate.
    bool undoSave(const UndoEntry &entry);
    /// After a new entry was taken back: the entry shown before it, or the last line when
    /// that is gone; with an empty list the form is blank.
    void showAfterUndo(const UndoEntry &shownBefore);
    bool undoDelete(const UndoEntry &entry);
    /// Undo: typing not yet saved first, else the last step. A step whose write fails stays
    /// on the stack, and the lists and the form stay as the file is.
    void undo();

    // ---- the sheet
    /// The shown entry is left first when another tab is chosen. A category its save inserted
    /// may move the chosen tab on; false when the save failed and the sheet went back.
    bool leaveForTab(int &index);
    void tabChosen(int index);
    void runPostedTabChange();
    void lineSelected(int l);
    void letterChosen(int l);
    void sortBySupplierChanged(bool ticked);

    // ---- find
    void find();
};

} // namespace mainwindow
