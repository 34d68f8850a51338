#pragma once

#include "catalogue/assetrecord.h"

#include <QString>
#include <QStringList>

namespace mainwindow {

/// Commands whose enabled state the session decides. Buttons and menu items are separate
/// because Duplicate re-enables the menu items only.
enum class Command {
    NewButton,
    DuplicateButton,
    NewMenu,
    DuplicateMenu,
    SaveButton,
    SaveMenu,
    UndoButton,
    UndoMenu,
    SortBySupplier
};

/// What the session needs of the main window. The window implements it; tests may too.
/// Every call is silent: none of them reports back into the session.
class MainView {
public:
    virtual ~MainView() = default;

    virtual void setTitle(const QString &title) = 0;
    virtual void setCommandEnabled(Command command, bool enabled) = 0;
    virtual void setSortBySupplier(bool ticked) = 0;

    /// Sheet tabs by position, 0 being "ALL".
    virtual int tabCount() const = 0;
    virtual void addTab(const QString &text) = 0;
    virtual void removeTab(int index) = 0;
    virtual void setTabText(int index, const QString &text) = 0;
    virtual QString tabText(int index) const = 0;
    virtual void setCurrentTab(int index) = 0;
    virtual int currentTab() const = 0;
    /// Batches of the calls above, for a sheet of thousands of categories: tabs appended
    /// behind the last one, tabs from index on removed, texts of tabs first, first + 1 ...
    virtual void addTabs(const QStringList &texts)
    {
        for (const QString &t : texts)
            addTab(t);
    }
    virtual void removeTabsFrom(int index)
    {
        for (int i = tabCount() - 1; i >= index; --i)
            removeTab(i);
    }
    virtual void setTabTexts(int first, const QStringList &texts)
    {
        for (int i = 0; i < int(texts.size()); ++i)
            setTabText(first + i, texts.at(i));
    }

    /// The list box shows the session's active list; refreshList() re-reads it.
    virtual void refreshList() = 0;
    /// Lines first .. first + count - 1 (1-based) were inserted or removed; the list already
    /// holds the new state. A window that cannot do better re-reads the list.
    virtual void rowsInserted(int first, int count)
    {
        (void)first;
        (void)count;
        refreshList();
    }
    virtual void rowsRemoved(int first, int count)
    {
        (void)first;
        (void)count;
        refreshList();
    }
    /// Selected line, 1-based; 0 when none.
    virtual int selectedLine() const = 0;
    virtual void selectLine(int line) = 0;

    /// The edit form: show a record, or copy what the form holds into the buffer.
    virtual void showRecord(const catalogue::AssetRecord &record) = 0;
    virtual void readForm(catalogue::AssetRecord &record) const = 0;
    /// A form with nothing to edit takes no typing (its fields still take the focus).
    virtual void setFormEditable(bool editable) { (void)editable; }
    /// The first amount or date field whose typed text reads as none (its column name), or
    /// nullptr; and what a field holds as typed.
    virtual const char *unreadableField() const { return nullptr; }
    virtual QString typedText(const char *column) const
    {
        (void)column;
        return QString();
    }
    virtual void setTotal(int total) = 0;
    /// 1 for A .. 26 for Z; anything else chooses no radio.
    virtual void setLetter(int letter) = 0;
    virtual void setCategoryChoices(const QStringList &categories) = 0;
    virtual void setSupplierChoices(const QStringList &suppliers) = 0;
    /// One choice went in at index (0-based, in the list's sorted place) or left, so the drop
    /// list need not be rebuilt. False when the window cannot do that: the session then gives
    /// the whole list through the set calls above.
    virtual bool insertCategoryChoice(int index, const QString &text)
    {
        (void)index;
        (void)text;
        return false;
    }
    virtual bool insertSupplierChoice(int index, const QString &text)
    {
        (void)index;
        (void)text;
        return false;
    }
    virtual bool removeCategoryChoice(int index)
    {
        (void)index;
        return false;
    }
    /// Shows the picture file (placeholder when blank or unreadable) in the picture box.
    virtual void showPicture(const QString &path) = 0;

    /// Focus and selection; column is an AssetRecord column name ("title", "location" ...).
    virtual void focusField(const char *column) = 0;
    virtual void selectInField(const char *column, int start, int length) = 0;
    virtual void focusList() = 0;
    virtual void focusNew() = 0;
    virtual void redraw() = 0;
    /// The field labels changed: the Reports menu texts and the prompts follow them. Called
    /// once the prompts are made and before the sorted field list is rebuilt.
    virtual void labelsChanged() {}
    /// A load removes deleted records: done of total are gone. Called with 0 first and with
    /// total last; the window stays drawn and shows how far it is meanwhile.
    virtual void purgeProgress(qint64 done, qint64 total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
    /// The recent catalogues for the File menu, newest first.
    virtual void setRecentFiles(const QStringList &paths) { Q_UNUSED(paths); }
};

} // namespace mainwindow
