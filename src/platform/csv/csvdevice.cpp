#include "platform/csv/csvdevice.h"

#include <QFile>
#include <QFileDevice>

namespace platform {

ErrorState deviceError(const QIODevice *device)
{
    int code = 0;
    if (auto file = qobject_cast<const QFileDevice *>(device))
        code = int(file->error());
    QString text = device->errorString();
    if (text.isEmpty())
        text = QStringLiteral("Unknown error");
    return makeSystemError(code, text);
}

ErrorState openError(const QFile &file)
{
    if (!file.exists())
        return makeError(Error::NotFound);
    if (file.error() == QFileDevice::PermissionsError)
        return makeError(Error::AccessDenied);
    return makeSystemError(int(file.error()), file.errorString());
}

} // namespace platform
