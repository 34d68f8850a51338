/*
 * Opens a record file and settles what can go wrong on the way. checkOpen() serves procedures that
 * cannot go on without the file: it retries, creates or rebuilds, and otherwise warns and halts.
 * openCatalogue() passes a failed open to refuseOpened(), which reports by its result and never
 * halts.
 */
#include "windows/checkopen.h"

#include "platform/recordfile/errorstate.h"
#include "platform/ui/messagebox.h"
#include "windows/createcatalogue.h"
#include "windows/standardwarning.h"

#include <QCoreApplication>

namespace windows {

namespace {

// The code, not open()'s result, is returned because checkOpen() treats each failure differently.
int openCode(platform::RecordFile &file, platform::OpenMode mode)
{
    file.open(mode);
    return file.error().code;
}

// CREATEFILE: create, then open; either failure ends the program. The header goes in
// through a standard open, so that a file created for reading only is complete too.
void createFile(platform::MessageBox &box, platform::RecordFile &file, platform::OpenMode mode)
{
    if (!file.create()) {
        standardWarning(box, 4, file.error(), file.name());
        return;
    }
    if (!file.open()) {
        standardWarning(box, 5, file.error(), file.name());
        return;
    }
    if (!addHeader(file)) {
        standardWarning(box, 4, file.error(), file.name());
        file.close();
        return;
    }
    if (mode == platform::OpenMode::Standard)
        return;
    // The header needed a standard open; the file is reopened so that the caller gets the mode it
    // asked for.
    file.close();
    if (!file.open(mode))
        standardWarning(box, 5, file.error(), file.name());
}

} // namespace

void checkOpen(platform::MessageBox &box, platform::RecordFile &file,
               std::optional<int> overrideCreate, platform::OpenMode mode)
{
    // Only one retry follows a lock: if the file is still locked, the code falls through to
    // warning 30 below.
    int code = openCode(file, mode);
    if (code == platform::Error::Locked) {
        file.sendOption(QStringLiteral("Recover=10"));
        code = openCode(file, mode);
    }

    switch (code) {
    case platform::Error::None:
    case platform::Error::AlreadyOpen:
        return;
    case platform::Error::NotFound:
        // Without a choice the code stays NotFound and reaches warning 30 and the halt.
        if (!overrideCreate)
            break;
        if (*overrideCreate == 1)
            createFile(box, file, mode);
        else
            standardWarning(box, 4, file.error(), file.name());
        return;
    case platform::Error::KeysDamaged:
        if (standardWarning(box, 2, file.error(), file.name()) != platform::Button::Yes)
            return; // halted
        if (!file.buildKeys()) {
            standardWarning(box, 3, file.error(), file.name());
            return;
        }
        // The new code is judged below: a clean reopen passes without a word, a failure gets
        // warning 30.
        code = openCode(file, mode);
        break;
    case platform::Error::NotCatalogue:
        standardWarning(box, 1, file.error(), file.name());
        return;
    default:
        break;
    }

    if (code != platform::Error::None && code != platform::Error::AlreadyOpen) {
        if (standardWarning(box, 30, file.error(), file.name()) != 0)
            box.halt(QCoreApplication::translate("CheckOpen", "Disk Error"));
    }
}

bool openCatalogue(platform::MessageBox &box, platform::RecordFile &file)
{
    if (file.open(platform::OpenMode::Standard, platform::PageCheck::Beside))
        return true;
    return refuseOpened(box, file, file.error());
}

// The error is passed in because page damage can be found after an open that succeeded.
bool refuseOpened(platform::MessageBox &box, platform::RecordFile &file,
                  const platform::ErrorState &error)
{
    switch (error.code) {
    case platform::Error::NotFound:
        return false;
    case platform::Error::KeysDamaged:
        if (askRebuild(box, file.name()) != platform::Button::Yes)
            return false;
        // The open is skipped when the rebuild fails, so file.error() below belongs to the step
        // that failed.
        if (file.buildKeys() && file.open())
            return true;
        standardWarning(box, 30, file.error(), file.name());
        return false;
    default:
        standardWarning(box, 30, error, file.name());
        return false;
    }
}

} // namespace windows
