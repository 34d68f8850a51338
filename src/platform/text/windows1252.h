#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace catalogue {

/// Windows-1252 bytes as text: 0x80-0x9F as Windows maps them (0x80 is the euro sign), its
/// five unassigned bytes to the control characters of the same value. Never fails.
QString fromWindows1252(QByteArrayView bytes);

/// Text as Windows-1252 bytes, the inverse of fromWindows1252(); nullopt when a character has
/// no byte in it.
std::optional<QByteArray> toWindows1252(QStringView text);

} // namespace catalogue
