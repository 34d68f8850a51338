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

/// Every message box of the program goes through one of these, which the program owns and
/// hands to what reports through it; tests hand in a fake.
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

} // namespace platform
