/*
 * Turns a warning number and a file error into a translated message box and, for some numbers,
 * ends the program through the halt box. standardWarning() first makes display strings of the
 * error and the file name, then picks the wording by number. The fatal warnings share
 * warnThenHalt(), and the rebuild question is askRebuild(), which can also be called by itself
 * where No must not halt. Nothing is kept between calls.
 */
#include "windows/standardwarning.h"

#include "catalogue/assetrecord.h"
#include "catalogue/isolate.h"
#include "platform/ui/messagebox.h"

#include <QCoreApplication>

namespace windows {

namespace {

// Looks every text up under the one context "windows"; a translation filed under another context
// is not found, and the English source text shows instead.
QString tr(const char *text)
{
    return QCoreApplication::translate("windows", text);
}

// The warnings that end the program: the box, then the halt box.
int warnThenHalt(platform::MessageBox &box, const QString &caption, const QString &text,
                 const QString &haltText)
{
    // The explanation comes before halt(), which normally does not return: in the other order it
    // would not be seen.
    box.show(text, caption, platform::Icon::Exclamation, platform::Button::Ok,
             platform::Button::Ok);
    box.halt(haltText);
    return 0;
}

} // namespace

int askRebuild(platform::MessageBox &box, const QString &text)
{
    namespace Button = platform::Button;
    return box.show(tr("%1 key file is invalid.  Do you want to rebuild the key?")
                        .arg(catalogue::isolated(catalogue::rtrim(text))),
                    tr("Invalid Key"), platform::Icon::Question, Button::Yes | Button::No,
                    Button::Yes);
}

QString warningErrorText(const platform::ErrorState &error)
{
    // The limit applies to the error alone, before it goes into a sentence, so the file name and
    // the closing instruction are not cut with it.
    return catalogue::fitText(platform::errorStateText(error), 150);
}

int standardWarning(platform::MessageBox &box, int id, const platform::ErrorState &error,
                    const QString &text)
{
    namespace Button = platform::Button;
    using platform::Icon;
    const QString e = warningErrorText(error);
    const QString t = catalogue::isolated(catalogue::rtrim(text));

    // arg(e, t) fills both places in one pass, so a file name that itself contains "%1" or "%2" is
    // left as it is.
    switch (id) {
    case 1:
        return warnThenHalt(
            box, tr("Invalid File"),
            tr("Error: (%1) accessing %2.  Press OK to end this application.").arg(e, t),
            tr("Invalid File!"));
    case 2:
        // Takes text and not t, because askRebuild() trims and isolates the name itself.
        if (askRebuild(box, text) == Button::Yes)
            return Button::Yes;
        box.halt(tr("Invalid Key!"));
        return 0;
    case 3:
        return warnThenHalt(
            box, tr("Key Rebuild Error"),
            tr("Error: (%1) repairing key for %2.  Press OK to end this application.").arg(e, t),
            tr("Error Rebuilding Key!"));
    case 4:
        return warnThenHalt(
            box, tr("File Creation Error"),
            tr("Error: (%1) creating %2.  Press OK to end this application.").arg(e, t),
            tr("File Creation Error!"));
    case 5:
        return warnThenHalt(
            box, tr("File Creation Error"),
            tr("Error: (%1) opening created file:%2.  Press OK to end this application.").arg(e, t),
            tr("File Creation Error!"));
    case 30:
        // Here %1 is the file and %2 the error, the reverse of the fatal warnings.
        return box.show(tr("File (%1) could not be opened.  Error: %2.").arg(t, e),
                        tr("File Access Error"), Icon::Exclamation, Button::Ok, Button::Ok);
    case 35:
        box.show(tr("Error: (%1) attempting to access a record from the %2 file.  Returning to "
                    "previous window.")
                     .arg(e, t),
                 tr("Record Retrieval Error"), Icon::Exclamation, Button::Ok, Button::Ok);
        return 0;
    case 36:
        box.show(tr("Error: (%1) attempting to open the current VIEW. Filter and Range Limits "
                    "ignored.")
                     .arg(e),
                 tr("View Open Error"), Icon::Exclamation, Button::Ok, Button::Ok);
        return 0;
    // An unknown number shows nothing and gives the same 0 as warnings 35 and 36.
    default:
        return 0;
    }
}

} // namespace windows
