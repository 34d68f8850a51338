#pragma once

#include <QString>

namespace platform {

enum class Icon { None, Exclamation, Question, Stop };

/// Button values, as message boxes return them.
namespace Button {
constexpr int Ok = 1;
constexpr int Yes = 2;
constexpr int No = 4;
constexpr int Cancel = 64;
} // namespace Button

/// Every message box of the program goes through this; tests install a fake.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// buttons is a sum of Button values; returns the value of the button pressed.
    virtual int show(const QString &text, const QString &caption, Icon icon, int buttons,
                     int defaultButton) = 0;
    /// Shows text in a box captioned "Halt" with the stop icon, then ends the program with
    /// exit code 0. A fake may return instead; callers return at once after it.
    virtual void halt(const QString &text) = 0;
    /// The system exclamation beep.
    virtual void beep() = 0;
};

/// The box in use: the installed one, else the standard one.
MessageBox &messageBox();
/// Installs box (not owned); nullptr restores the standard one.
void setMessageBox(MessageBox *box);
/// The standard box (not owned): the program sets the windowed one, qtMessageBox(), at start.
/// Without one, messages go to standard error and take their default button.
void setStandardMessageBox(MessageBox *box);

} // namespace platform
