/*
 * Shows a file operation's error state in a message box and stays silent when the code is 0.
 * Callers can therefore check after each step without testing the result first.
 */
#include "windows/checkerror.h"

#include "platform/ui/messagebox.h"

#include <QCoreApplication>

namespace windows {

void checkError(platform::MessageBox &box, const QString &caption,
                const platform::ErrorState &state)
{
    if (state.code == 0)
        return;
    box.show(QString(10, QLatin1Char(' ')) + platform::shownText(state), caption,
             platform::Icon::Exclamation, platform::Button::Ok, platform::Button::Ok);
}

int checkError(platform::MessageBox &box, const platform::ErrorState &state)
{
    if (state.code == 0)
        return 0;
    box.show(QCoreApplication::translate("CheckError", "Error: ") + platform::shownText(state),
             QString(), platform::Icon::None, platform::Button::Ok, platform::Button::Ok);
    // The same code that was shown, so the caller can stop on a nonzero result.
    return state.code;
}

} // namespace windows
