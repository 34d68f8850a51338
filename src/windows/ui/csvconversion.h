#pragma once

#include "exchange/csvlayout.h"
#include "platform/ui/messagebox.h"

#include <QString>

#include <functional>
#include <optional>

namespace windows {

/// An open-type file dialog: title, "Description|pattern|..." filter and initial name; the
/// chosen name, or nothing on Cancel.
using FileChooser = std::function<std::optional<QString>(
    const QString &title, const QString &filter, const QString &initial)>;

/// The files of the last conversion in either direction: the dialogs start from source.
struct ConversionFiles {
    QString source;
    QString target; ///< the file it wrote
};

/// The layout of a file whose columns are not known; nothing on Cancel.
using ColumnChooser =
    std::function<std::optional<exchange::CsvLayout>(const exchange::CsvInspection &)>;

/// Every message and beep of both goes through box; both remember their files in files.
///
/// File, "Convert To .CSV": asks for a catalogue and writes it next to itself as .CSV,
/// counting the records in a progress window and beeping once per line, then says how many
/// assets went into which file. ready(source) runs once the catalogue is chosen (the open one
/// saves what was typed); false converts nothing. An existing file of that name is replaced
/// only when the user says Yes; one held open as a catalogue, here or by another instance,
/// is refused.
void toCsv(platform::MessageBox &box, ConversionFiles &files, const FileChooser &choose,
           const std::function<bool(const QString &)> &ready = {});
/// File, "Convert From .CSV": asks for a comma-delimited file and builds a new catalogue
/// next to it as .ZTY, counting the records in a progress window, then says how many assets
/// went in and which lines were skipped or not read in full. The target is replaced as by
/// toCsv(). A file whose columns are neither the export's nor named by its first line goes
/// through chooseColumns first (the "Import Columns" window when none is given). Column names
/// are matched against labels, and the notes name columns by them.
void fromCsv(platform::MessageBox &box, const catalogue::FieldLabels &labels,
             ConversionFiles &files, const FileChooser &choose,
             const ColumnChooser &chooseColumns = {});

} // namespace windows
