#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"
#include "platform/ui/messagebox.h"

#include <QString>

#include <memory>

namespace catalogue {
class FieldLabels;
}

namespace mainwindow {

class MainView;
class Dialogs;

/// The main window's state and routines, without widgets: the open catalogue, the record
/// buffer, the entry lists, pick lists and undo stack. The window forwards every command
/// and event here; the session updates the window through MainView and reports through
/// messages. labels are the program's, which Set Field Names edits.
class Session final {
public:
    Session(MainView &view, Dialogs &dialogs, catalogue::FieldLabels &labels,
            platform::MessageBox &messages);
    ~Session();

    // Start-up and files
    /// The catalogue named on the command line, else the settings entry, "Example.zty", else
    /// "Newfile.zty". A named one that is not there is reported.
    void startupOpen(const QString &named = {});
    void openCatalogue();
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    /// One of the recent catalogues, as Open does; a missing one is taken off the list.
    void openRecent(const QString &path);
    /// Before the end: what was typed is saved, a blank new entry discarded. When the save
    /// fails the user chooses whether to end without it; false when the window is to stay.
    bool leaveForExit();
    /// Before a report: the same, but a blank new entry stays.
    bool saveShown();
    void close(); // end of the run
    /// The end from outside (TERM, HUP, the desktop's session ending): like Exit, but nothing
    /// is asked or shown. What was typed is saved if it can be, a blank new entry goes, and the
    /// catalogue is closed; the session writes nothing after it.
    void endWithoutAsking();
    QString catalogueName() const;

    // Events of the window
    void tabChosen(int index);
    void letterChosen(int letter);
    void lineSelected(int line);
    void sortBySupplierChanged(bool ticked);
    void fieldFocused();
    void fieldEdited();

    // Commands
    void pressNew();
    void pressDuplicate();
    void pressDelete();
    void pressSave();
    void undo();
    void find();
    void comment();              // notes window, then save
    void peripherals();          // peripherals window, then save
    void viewGraphic(bool save); // menu saves, the button does not
    void newGraphic();           // picture file dialog, save when confirmed
    void customNames();

    // What the list box shows
    int activeCount() const;
    QString activeText(int line) const; // 1-based

    catalogue::AssetRecord &record();
    platform::RecordFile &file();

private:
    struct Impl;
    class Guard;
    std::unique_ptr<Impl> d;
};

} // namespace mainwindow
