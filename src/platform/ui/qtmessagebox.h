#pragma once

#include "platform/ui/messagebox.h"

namespace platform {

/// Message boxes as windows (QMessageBox) over the active window; needs a QApplication.
class QtMessageBox final : public MessageBox {
public:
    int show(const QString &text, const QString &caption, Icon icon, int buttons,
             int defaultButton) override;
    void halt(const QString &text) override;
    void beep() override;
};

} // namespace platform
