#include "mainwindow/sessionimpl.h"

#include "catalogue/isolate.h"

namespace mainwindow {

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

Session::Session(MainView &view, Dialogs &dialogs, catalogue::FieldLabels &labels,
                 platform::MessageBox &messages)
    : d(new Impl(view, dialogs, labels, messages))
{
    d->baseFolder = QDir::currentPath();
    // The next start reads the catalogue's name there: the user is told once when it cannot
    // be written, and where it is.
    platform::IniFile::setWriteFailureHandler([this](const QString &path) {
        if (d->ending || std::exchange(d->settingsFailShown, true))
            return;
        d->messages.show(tr("The settings cannot be saved in %1.")
                             .arg(catalogue::isolated(QDir::toNativeSeparators(path))),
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
    d->catalogueName = named.isEmpty() ? platform::IniFile().read(QStringLiteral("CurrentFile"),
                                                                  QStringLiteral("DorvaneFile"))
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
                newFile = windows::createCatalogue(d->messages, d->file);
        }
    }
    d->openCatalogue();
    // A name the user gave that is not there is said, not shown as an empty catalogue.
    if (!named.isEmpty() && !d->file.isOpen() && !QFileInfo::exists(d->file.name())) {
        windows::standardWarning(d->messages, 30, platform::codeError(platform::Error::NotFound),
                                 d->file.name());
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
    if (windows::createCatalogue(d->messages, d->file))
        d->leaveFileFor(*name);
    d->enableNewDuplicate(true, true);
    d->openCatalogue();
}

void Session::fileOpen()
{
    Guard g(d.get());
    const auto name = d->dialogs.openFile(tr("Open a Different Zentory File"), catalogueFilter(),
                                          d->catalogueName);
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
        d->messages.show(tr("%1 is not there any more. It was taken off the list.")
                             .arg(catalogue::isolated(QDir::toNativeSeparators(path))),
                         tr("File Not Found"), platform::Icon::Exclamation, platform::Button::Ok,
                         platform::Button::Ok);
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
    return d->messages.show(tr("The asset could not be saved. Exit and lose the "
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
        d->messages.show(tr("The picture file's name is longer than %1 characters.").arg(width),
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
    d->dialogs.customNames(d->labels);
    d->labels.fieldComma();
    d->view.labelsChanged(); // the Reports menu texts, then the prompts shown
    d->labels.buildFieldQueue();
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
