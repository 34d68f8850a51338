#pragma once

#include "platform/ui/messagebox.h"

namespace platform {

/// Message boxes as windows (QMessageBox); needs a QApplication.
MessageBox &qtMessageBox();

} // namespace platform
