#pragma once

#include <QString>

namespace catalogue {

/// What the user typed, ready to be joined with the program's own text for display or
/// printing: a text that holds right-to-left letters or direction controls goes inside a
/// first-strong isolate, so that it cannot turn the text around it; a stray closing isolate
/// of its own is left out. Other texts come back as they are. Never for what is stored or
/// exported.
QString isolated(const QString &text);

/// True when text holds right-to-left letters or direction controls: what isolated() isolates.
bool turnsText(const QString &text);

/// A stored sort text, "name (supplier)", for display: each part isolated as above.
QString isolatedSortText(const QString &sortText);

} // namespace catalogue
