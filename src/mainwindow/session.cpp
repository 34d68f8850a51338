#include "mainwindow/session.h"

#include "mainwindow/dialogs.h"
#include "mainwindow/mainview.h"

namespace mainwindow {

struct Session::Impl {
    Impl(MainView &v, Dialogs &dl) : view(v), dialogs(dl) {}
    MainView &view;
    Dialogs &dialogs;
    platform::RecordFile file;
    catalogue::AssetRecord record;
    QString name;
};

Session::Session(MainView &view, Dialogs &dialogs) : d(new Impl(view, dialogs)) {}
Session::~Session() { delete d; }

void Session::startupOpen() {}
void Session::openDorvane() {}
void Session::fileNew() {}
void Session::fileOpen() {}
void Session::fileSaveAs() {}
void Session::close() {}
QString Session::dorvaneFile() const { return d->name; }

void Session::tabChosen(int) {}
void Session::letterChosen(int) {}
void Session::lineSelected(int) {}
void Session::listByStarsChanged(bool) {}
void Session::fieldFocused() {}

void Session::pressNew() {}
void Session::pressDuplicate() {}
void Session::pressDelete() {}
void Session::pressSave() {}
void Session::undo() {}
void Session::find() {}
void Session::comment() {}
void Session::songs() {}
void Session::viewGraphic(bool) {}
void Session::newGraphic() {}
void Session::customNames() {}

int Session::activeCount() const { return 0; }
QString Session::activeText(int) const { return QString(); }

catalogue::AssetRecord &Session::record() { return d->record; }
platform::RecordFile &Session::file() { return d->file; }

} // namespace mainwindow
