/*
 * Stands in for the window and the dialogs of a mainwindow::Session, so that a test can drive the
 * session without widgets, and writes and reads back the catalogue files it works on. What the
 * session sends ends in plain fields of FakeView for the test to inspect; what the test puts into
 * form, current and selected goes back through the getters and readForm(). ScriptedDialogs works
 * from answers set beforehand and records the requests. The free functions use
 * platform::RecordFile directly, so a file can be prepared or checked with no session.
 */
#pragma once

#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/mainview.h"
#include "mainwindow/session.h"
#include "platform/recordfile/recordfile.h"
#include "support/fakemessagebox.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

/// A main window without widgets: it keeps what the session tells it, and the form is a
/// record the test edits.
class FakeView : public mainwindow::MainView {
public:
    // Not owned. The test must set it before calling lines(), which uses it without a check.
    mainwindow::Session *session = nullptr;

    QString title;
    // Holds just the commands the session has spoken about; on() counts the others as enabled.
    QMap<mainwindow::Command, bool> enabled;
    bool sortBySupplier = false;
    // One tab exists from the start, so current = 0 is a valid index before addTab() is called.
    QStringList tabs{QStringLiteral("ALL")};
    int current = 0;
    int selected = 0;
    catalogue::AssetRecord form;
    // Starts at -1 so that a total of 0 sent by the session differs from none sent.
    int total = -1;
    int letter = 0;
    QStringList categoryChoices;
    QStringList supplierChoices;
    QString picture;
    QString focused;
    // Column, then start and length, in the order made since the last showRecord().
    QList<QPair<QString, QPair<int, int>>> selections;
    int refreshes = 0;
    QList<QPair<qint64, qint64>> purgeSteps;

    void setTitle(const QString &t) override { title = t; }
    void setCommandEnabled(mainwindow::Command c, bool on) override { enabled[c] = on; }
    void setSortBySupplier(bool t) override { sortBySupplier = t; }
    int tabCount() const override { return int(tabs.size()); }
    void addTab(const QString &text) override { tabs.append(text); }
    void removeTab(int index) override
    {
        tabs.removeAt(index);
        // Keeps current in range: with three tabs and current 2, removing one leaves two and
        // current becomes 1. A smaller current keeps its number, even when the tab under it has
        // changed. Removing the last remaining tab gives -1.
        if (current >= tabs.size())
            current = int(tabs.size()) - 1;
    }
    void setTabText(int index, const QString &text) override { tabs[index] = text; }
    // An index out of range gives an empty text here, while setTabText() needs an existing one.
    QString tabText(int index) const override { return tabs.value(index); }
    void setCurrentTab(int index) override { current = index; }
    int currentTab() const override { return current; }
    void refreshList() override { ++refreshes; }
    void purgeProgress(qint64 done, qint64 total) override { purgeSteps.append({done, total}); }
    int selectedLine() const override { return selected; }
    void selectLine(int line) override { selected = line; }
    void showRecord(const catalogue::AssetRecord &r) override
    {
        form = r;
        // The recorded selections were in the fields of the record shown before.
        selections.clear();
    }
    /// The form holds the eighteen columns only; the rest of the buffer stays.
    void readForm(catalogue::AssetRecord &r) const override
    {
        // Fields not copied, such as notes, peripherals, deleted and the created and changed
        // stamps, keep what the caller's record held.
        r.title = form.title;
        r.category = form.category;
        r.supplier = form.supplier;
        r.contact = form.contact;
        r.location = form.location;
        r.support = form.support;
        r.serialNumber = form.serialNumber;
        r.value = form.value;
        r.email = form.email;
        r.installDate = form.installDate;
        r.phone = form.phone;
        r.custom1 = form.custom1;
        r.warranty = form.warranty;
        r.custom2 = form.custom2;
        r.condition = form.condition;
        r.buyPrice = form.buyPrice;
        r.user = form.user;
        r.buyDate = form.buyDate;
    }
    void setTotal(int t) override { total = t; }
    void setLetter(int l) override { letter = l; }
    bool choicesOneByOne = true; // false: a window that only takes whole lists
    // Counts category and supplier lists together, so a test can tell whole replacements from
    // single insertions and removals.
    int wholeChoiceLists = 0;
    void setCategoryChoices(const QStringList &c) override
    {
        categoryChoices = c;
        ++wholeChoiceLists;
    }
    void setSupplierChoices(const QStringList &s) override
    {
        supplierChoices = s;
        ++wholeChoiceLists;
    }
    bool insertCategoryChoice(int index, const QString &text) override
    {
        // With choicesOneByOne off, the list stays as it was and the false result says so; the
        // other single-choice methods do the same.
        if (choicesOneByOne)
            categoryChoices.insert(index, text);
        return choicesOneByOne;
    }
    bool insertSupplierChoice(int index, const QString &text) override
    {
        if (choicesOneByOne)
            supplierChoices.insert(index, text);
        return choicesOneByOne;
    }
    bool removeCategoryChoice(int index) override
    {
        if (choicesOneByOne)
            categoryChoices.removeAt(index);
        return choicesOneByOne;
    }
    void showPicture(const QString &path) override { picture = path; }
    void focusField(const char *column) override { focused = QString::fromLatin1(column); }
    void selectInField(const char *column, int start, int length) override
    {
        // A selection also moves the focus to its column, so focused changes with it.
        selections.append({QString::fromLatin1(column), {start, length}});
        focused = QString::fromLatin1(column);
    }
    // focused holds a column name or one of the two markers set here and in focusNew().
    void focusList() override { focused = QStringLiteral("FILMLIST"); }
    void focusNew() override { focused = QStringLiteral("NEW"); }
    void redraw() override {}
    // May stay null; labelsChanged() then just counts the call.
    const catalogue::FieldLabels *labels = nullptr; // the session's, as a window shows them
    int labelChanges = 0;
    QString promptAtLabelsChanged;         // label 4's prompt when the window was told
    QStringList fieldQueueAtLabelsChanged; // the sorted labels then
    void labelsChanged() override
    {
        ++labelChanges;
        if (!labels)
            return;
        // Copied at the moment of the call, so a test can see whether the labels already had their
        // new values when the window was told, not just at the end.
        promptAtLabelsChanged = labels->prompt(4);
        fieldQueueAtLabelsChanged = labels->fieldQueue();
    }

    bool on(mainwindow::Command c) const { return enabled.value(c, true); }

    /// What the list box shows, line by line.
    QStringList lines() const
    {
        QStringList out;
        // Session lines count from 1, so the first line ends at index 0 of the result.
        for (int l = 1; l <= session->activeCount(); ++l)
            out << session->activeText(l);
        return out;
    }
};

/// Dialogs that answer what the test set up, and count how often they were shown.
class ScriptedDialogs : public mainwindow::Dialogs {
public:
    struct FileAsk {
        QString title, filter, initial;
    };
    // One queue for openFile() and saveFile(), used from the front in the order of the calls. An
    // empty optional in it answers like a cancelled dialog, and so does a queue that has run out.
    QList<std::optional<QString>> fileAnswers;
    QList<FileAsk> fileAsks;
    int newFileOpenedShown = 0;
    int pressAddShown = 0;
    QString notes;
    QString peripherals;
    QString findText;
    bool findIgnoreCase = false;
    QStringList viewed;

    std::optional<QString> answer(const QString &t, const QString &f, const QString &i)
    {
        fileAsks.append({t, f, i});
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
    std::optional<QString> openFile(const QString &t, const QString &f, const QString &i) override
    {
        return answer(t, f, i);
    }
    std::optional<QString> saveFile(const QString &t, const QString &f, const QString &i) override
    {
        return answer(t, f, i);
    }
    void newFileOpened() override { ++newFileOpenedShown; }
    void pressAdd() override { ++pressAddShown; }
    // Replaces the record's notes even when the test set none, which leaves them empty.
    void commentWindow(catalogue::AssetRecord &r) override { r.notes = notes; }
    void peripheralsWindow(catalogue::AssetRecord &r) override { r.peripherals = peripherals; }
    void viewGraphic(const QString &path) override { viewed << path; }
    QStringList findShown; // what the find window showed each time
    void getFindString(QString &text, bool &ignore) override
    {
        // The incoming text is kept before findText overwrites it, since both pass through the
        // same reference.
        findShown << text;
        text = findText;
        ignore = findIgnoreCase;
    }
    void customNames(catalogue::FieldLabels &) override {}
    void about() override {}
};

/// An asset as a test writes it into a catalogue.
inline catalogue::AssetRecord asset(const QString &name, const QString &supplier = {},
                                    const QString &category = {})
{
    catalogue::AssetRecord r;
    r.title = name;
    r.supplier = supplier;
    r.category = category;
    // Fixed stamps make two assets with the same arguments alike, whenever the test runs.
    r.createdDate = 80000;
    r.createdTime = 100;
    r.changedDate = 80000;
    r.changedTime = 100;
    // Comes last so that it works on the final field values.
    catalogue::buildKeys(r);
    return r;
}

/// Writes a catalogue: header first, then the records as given.
inline bool writeCatalogue(const QString &path, const QList<catalogue::AssetRecord> &records)
{
    // Stops with false at the first step that fails; records added before that are not taken back.
    platform::RecordFile file(path);
    if (!file.create() || !file.open())
        return false;
    catalogue::AssetRecord header;
    header.createdDate = 80000;
    header.changedDate = 80000;
    if (!file.add(header))
        return false;
    // Each record is copied, so whatever add() does to its argument leaves the caller's list
    // alone.
    for (catalogue::AssetRecord r : records)
        if (!file.add(r))
            return false;
    return file.close();
}

/// A catalogue of one live asset, "Other", and 600 deleted versions: its load has a purge long
/// enough for the window to paint and take events while it runs.
inline bool writeCatalogueToPurge(const QString &path)
{
    // Stored are the header, "Other" and "Old 0" to "Old 599", 602 records in all.
    QList<catalogue::AssetRecord> stored{asset(QStringLiteral("Other"))};
    for (int i = 0; i < 600; ++i) {
        catalogue::AssetRecord r = asset(QStringLiteral("Old %1").arg(i));
        r.deleted = 1;
        stored << r;
    }
    return writeCatalogue(path, stored);
}

/// Every record of a catalogue in storage order with its position, header included.
inline QList<QPair<qint64, catalogue::AssetRecord>> readCatalogue(const QString &path)
{
    QList<QPair<qint64, catalogue::AssetRecord>> out;
    platform::RecordFile file(path);
    if (!file.open(platform::OpenMode::ReadOnly))
        return out;
    catalogue::AssetRecord r;
    file.setStart();
    // position() is asked after next(), so it belongs to the record just read. A file that cannot
    // be opened gives an empty list, whereas one from writeCatalogue() gives at least its header.
    while (file.next(r))
        out.append({file.position(), r});
    file.close();
    return out;
}
