#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

/// Writes every page file on a PDF page of its own, text as text with its fonts embedded.
/// The paper is the first page's. An existing file is replaced only when the whole PDF was
/// written; false when a page cannot be read or the file cannot be written. title goes into
/// the document's information.
bool savePagesAsPdf(const QStringList &pageFiles, const QString &path, const QString &title = {});

/// The file name a PDF of the report titled title is offered under: "Asset List.pdf";
/// "Report.pdf" without a title.
QString pdfFileName(const QString &title);

/// The save-type file dialog the preview asks for a PDF name; tests install their own.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    /// `filter` in Qt's form ("PDF files (*.pdf)"); asks before an existing file is replaced.
    /// Nothing on Cancel.
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter,
                                            const QString &initial) = 0;
};

/// The desktop's file dialog.
SaveFileDialog &desktopSaveFileDialog();

} // namespace reports
