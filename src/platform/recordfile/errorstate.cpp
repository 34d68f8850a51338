#include "platform/recordfile/errorstate.h"

#include <QCoreApplication>

namespace platform {

namespace {

ErrorState &state()
{
    static ErrorState s;
    return s;
}

QString tr(const char *text) { return QCoreApplication::translate("platform::ErrorState", text); }

} // namespace

const ErrorState &lastError() { return state(); }

void setLastError(const ErrorState &s) { state() = s; }

void clearLastError() { state() = ErrorState(); }

QString errorText(int code)
{
    switch (code) {
    case Error::None: return QString();
    case Error::NotFound: return tr("File Not Found");
    case 3: return tr("Path Not Found");
    case 4: return tr("Too Many Open Files");
    case Error::AccessDenied: return tr("Access Denied");
    case 8: return tr("Insufficient Memory");
    case Error::Locked: return tr("File Is Already Locked");
    case Error::NoRecord: return tr("Record Not Available");
    case Error::NotOpen: return tr("File Not Open");
    case Error::KeysDamaged: return tr("Key File Must Be Rebuilt");
    case Error::NotCatalogue: return tr("Invalid Record Declaration");
    case Error::AlreadyOpen: return tr("File Already Open");
    case Error::SystemError: return tr("File System Error");
    default: return tr("Unknown Error");
    }
}

ErrorState makeError(int code)
{
    ErrorState s;
    s.code = code;
    s.text = errorText(code);
    setLastError(s);
    return s;
}

ErrorState makeSystemError(int systemCode, const QString &systemText)
{
    ErrorState s;
    s.code = Error::SystemError;
    s.text = errorText(Error::SystemError);
    s.systemCode = systemCode;
    s.systemText = systemText;
    setLastError(s);
    return s;
}

} // namespace platform
