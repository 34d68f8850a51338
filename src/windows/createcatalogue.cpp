#include "windows/createcatalogue.h"

#include "windows/checkerror.h"

#include <QCoreApplication>

namespace windows {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("CreateCatalogue", text); }

} // namespace

bool addHeader(platform::RecordFile &file)
{
    catalogue::AssetRecord header = catalogue::headerRecord();
    return file.add(header);
}

void createCatalogue(platform::RecordFile &file)
{
    file.close();
    file.create();
    checkError(tr("Can't Create File"));
    file.open();
    checkError(tr("Can't Open New File"));

    addHeader(file);
    checkError(tr("Can't Add First Record"));
    file.close();
}

} // namespace windows
