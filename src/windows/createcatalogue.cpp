/*
 * Makes a new catalogue file holding just its header record, and supplies that header step to
 * other code that creates files. The file must be open before addHeader() is called.
 */
#include "windows/createcatalogue.h"

#include "windows/checkerror.h"

#include <QCoreApplication>

namespace windows {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("windows", text);
}

} // namespace

bool addHeader(platform::RecordFile &file)
{
    catalogue::AssetRecord header = catalogue::headerRecord();
    return file.add(header);
}

bool createCatalogue(platform::MessageBox &box, platform::RecordFile &file)
{
    file.close();
    bool done = file.create();
    checkError(box, tr("Can't Create File"), file.error());
    // The call stands before done so that it runs even after a failed step, while an earlier
    // failure still keeps the result false.
    done = file.open() && done;
    checkError(box, tr("Can't Open New File"), file.error());

    done = addHeader(file) && done;
    checkError(box, tr("Can't Add First Record"), file.error());
    return file.close() && done;
}

} // namespace windows
