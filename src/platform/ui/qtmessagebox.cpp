#include "platform/ui/qtmessagebox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonKind {
    int value;
    QMessageBox::StandardButton qt;
};

constexpr ButtonKind kButtons[] = {
    {Button::Ok, QMessageBox::Ok},
    {Button::Yes, QMessageBox::Yes},
    {Button::No, QMessageBox::No},
    {Button::Cancel, QMessageBox::Cancel},
};

} // namespace

int QtMessageBox::show(const QString &text, const QString &caption, Icon icon, int buttons,
                       int defaultButton)
{
    if ((buttons & (Button::Ok | Button::Yes | Button::No | Button::Cancel)) == 0)
        buttons = Button::Ok;
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Messages carry file names and texts from the catalogue: never markup.
    box.setTextFormat(Qt::PlainText);
    for (const ButtonKind &b : kButtons) {
        if (!(buttons & b.value))
            continue;
        box.addButton(b.qt);
        if (b.value == defaultButton)
            box.setDefaultButton(b.qt);
    }
    // Closing the box answers Cancel, else No, else OK, else Yes.
    QMessageBox::StandardButton escape = QMessageBox::Yes;
    for (int value : {Button::Cancel, Button::No, Button::Ok}) {
        if (buttons & value) {
            for (const ButtonKind &b : kButtons)
                if (b.value == value)
                    escape = b.qt;
            break;
        }
    }
    box.setEscapeButton(escape);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    for (const ButtonKind &b : kButtons)
        if ((buttons & b.value) && clicked == box.button(b.qt))
            return b.value;
    for (const ButtonKind &b : kButtons)
        if (b.qt == escape)
            return b.value;
    return Button::Ok;
}

void QtMessageBox::halt(const QString &text)
{
    show(text, QApplication::translate("MessageBox", "Halt"), Icon::Stop, Button::Ok, Button::Ok);
    // Ends at once: committed catalogue changes are already on disk, and tearing down
    // the windows of a program in mid-procedure is riskier than leaving it to the system.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtMessageBox::beep()
{
    QApplication::beep();
}

} // namespace platform
