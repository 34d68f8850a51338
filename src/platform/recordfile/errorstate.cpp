/*
 * Builds and words the ErrorState values that operations return. codeError() is the base: it pairs
 * a code with its standard text from kTexts, and errnoError() and notRegularFile() add the
 * system's number and text to it. errorText(), shownText() and errorStateText() go the other way,
 * from a code or state to words.
 */
#include "platform/recordfile/errorstate.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The engine's own texts for the codes it produces.
struct CodeText {
    int code;
    const char *text;
};
// QT_TRANSLATE_NOOP only marks the texts for translation. errorText() translates them at each call
// and must use the same context name.
const CodeText kTexts[] = {
    {Error::NotFound, QT_TRANSLATE_NOOP("platform::ErrorState", "File Not Found")},
    {Error::AccessDenied, QT_TRANSLATE_NOOP("platform::ErrorState", "Access Denied")},
    {Error::Locked, QT_TRANSLATE_NOOP("platform::ErrorState", "File Is Already Locked")},
    {Error::NoRecord, QT_TRANSLATE_NOOP("platform::ErrorState", "Record Not Available")},
    {Error::NotOpen, QT_TRANSLATE_NOOP("platform::ErrorState", "File Not Open")},
    {Error::KeysDamaged, QT_TRANSLATE_NOOP("platform::ErrorState", "Key File Must Be Rebuilt")},
    {Error::NotCatalogue, QT_TRANSLATE_NOOP("platform::ErrorState", "Invalid Record Declaration")},
    {Error::AlreadyOpen, QT_TRANSLATE_NOOP("platform::ErrorState", "File Already Open")},
    {Error::SystemError, QT_TRANSLATE_NOOP("platform::ErrorState", "File System Error")},
};

} // namespace

QString errorText(int code)
{
    // Success gives an empty text, while a code absent from the table gives "Unknown Error".
    if (code == Error::None)
        return QString();
    for (const CodeText &t : kTexts)
        if (t.code == code)
            return QCoreApplication::translate("platform::ErrorState", t.text);
    return QCoreApplication::translate("platform::ErrorState", "Unknown Error");
}

QString shownText(const ErrorState &state)
{
    return state.text.isEmpty() ? errorText(state.code) : state.text;
}

QString errorStateText(const ErrorState &state)
{
    // Code 2 reads "File Not Found (2)"; code 90 with errno 28 quotes the system instead, as in
    // "No space left on device (28)".
    const bool system = state.code == Error::SystemError;
    QString text = system ? state.systemText : shownText(state);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text + QLatin1String(" (") + QString::number(system ? state.systemCode : state.code) +
           QLatin1Char(')');
}

ErrorState codeError(int code)
{
    ErrorState s;
    s.code = code;
    s.text = errorText(code);
    return s;
}

ErrorState systemError(int systemCode, const QString &systemText)
{
    ErrorState s;
    s.code = Error::SystemError;
    s.text = errorText(Error::SystemError);
    s.systemCode = systemCode;
    s.systemText = systemText;
    return s;
}

ErrorState errnoError(int e)
{
    // Both refusals become code 5, yet the errno and its text are kept in the state. Others,
    // ENOENT included, become 90, so callers wanting code 2 must test for it first.
    ErrorState s = codeError(e == EACCES || e == EPERM ? Error::AccessDenied : Error::SystemError);
    s.systemCode = e;
    s.systemText = QString::fromLocal8Bit(std::strerror(e));
    return s;
}

ErrorState notRegularFile(bool folder)
{
    if (folder)
        return errnoError(EISDIR);
    ErrorState s = codeError(Error::SystemError);
    // No errno text fits a FIFO or a device, so EINVAL supplies the number and the words are our
    // own.
    s.systemCode = EINVAL;
    s.systemText = QCoreApplication::translate("platform::ErrorState", "Not a regular file");
    return s;
}

} // namespace platform
