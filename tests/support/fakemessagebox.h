#pragma once

#include "platform/ui/messagebox.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

/// A box as the program asked for it.
struct ShownBox {
    QString text;
    QString caption;
    platform::Icon icon = platform::Icon::None;
    int buttons = 0;
    int defaultButton = 0;
};

/// The one message box of the tests: the code under test is handed it in place of the
/// program's. Records every box, halt and beep. Answers with the queued answers, then with the
/// default button. Halting returns, so the code under test must return right after it.
class FakeMessageBox : public platform::MessageBox {
public:
    int show(const QString &text, const QString &caption, platform::Icon icon, int buttons,
             int defaultButton) override
    {
        shown.append({text, caption, icon, buttons, defaultButton});
        return answers.isEmpty() ? defaultButton : answers.takeFirst();
    }
    void halt(const QString &text) override { halts.append(text); }
    void beep() override { ++beeps; }

    QStringList captions() const
    {
        QStringList c;
        for (const ShownBox &s : shown)
            c << s.caption;
        return c;
    }
    /// Each box as "caption: text".
    QStringList lines() const
    {
        QStringList l;
        for (const ShownBox &s : shown)
            l << s.caption + QStringLiteral(": ") + s.text;
        return l;
    }

    QList<ShownBox> shown;
    QStringList halts;
    QList<int> answers;
    int beeps = 0;
};

} // namespace testsupport
