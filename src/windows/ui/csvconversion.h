#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace windows {

/// An open-type file dialog: title, "Description|pattern|..." filter and initial name; the
/// chosen name, or nothing on Cancel.
using FileChooser = std::function<std::optional<QString>(
    const QString &title, const QString &filter, const QString &initial)>;

/// File, "Convert To .CSV": asks for a catalogue and writes it next to itself as .CSV,
/// counting the records in a progress window and beeping once per line. ready(source) runs
/// once the catalogue is chosen (the open one saves what was typed); false converts nothing.
void toCsv(const FileChooser &choose, const std::function<bool(const QString &)> &ready = {});
/// File, "Convert From .CSV": asks for a comma-delimited file and builds a new catalogue
/// next to it as .ZTY, counting the records in a progress window.
void fromCsv(const FileChooser &choose);

/// The file of the last conversion in either direction (the dialogs start from it).
QString sourceName();
/// The file the last conversion wrote.
QString targetName();

} // namespace windows
