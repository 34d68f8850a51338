#pragma once

#include <QString>

namespace platform {

/// Text for a menu item, tab or button that shows every "&" as written: user data never
/// makes an accelerator.
QString literalAmpersands(const QString &text);
/// What literalAmpersands() made back into the text it was made from.
QString fromLiteralAmpersands(const QString &text);

} // namespace platform
