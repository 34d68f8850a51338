/*
 * Turns recorded pages into a PDF and supplies the name and the dialog for saving it. The export
 * goes through a temporary file that takes the target's place in the last step, so a failure on
 * the way leaves an existing PDF as it was. The file dialog sits behind an interface and hands
 * back a path or nothing.
 */
#include "reports/ui/pdfexport.h"

#include "platform/report/pagefile.h"
#include "platform/report/pdftarget.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace reports {

bool savePagesAsPdf(const QStringList &pageFiles, const QString &path, const QString &title)
{
    if (pageFiles.isEmpty())
        return false;
    // Read before the target is touched: an unreadable first page ends the export with no file
    // opened.
    const report::PaperSize paper = report::pageFileSize(pageFiles.constFirst());
    if (!paper.isValid())
        return false;
    report::removeLeftoverTemporaries(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    report::lockTemporary(file);
    // The block destroys the writer before the file is flushed and committed, so nothing writes to
    // the device after that.
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Zentory"));
        writer.setTitle(title);
        // The paper is held in thousandths of an inch: a width of 8500 becomes 8.5 inches.
        writer.setPageSize(
            QPageSize(QSizeF(paper.width / 1000.0, paper.height / 1000.0), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        drawn = report::printPageFiles(writer, pageFiles);
    }
    // The order matters, as the first failure skips the rest. A QSaveFile destroyed without
    // commit() discards its temporary file.
    return drawn && report::flushWhole(file) && file.commit();
}

QString pdfFileName(const QString &title)
{
    QString name;
    // Drops characters that Windows file names do not allow, and unprintable ones: "Stock: A/B"
    // becomes "Stock AB".
    for (const QChar c : title.simplified())
        if (!QStringView(u"/\\:*?\"<>|").contains(c) && c.isPrint())
            name += c;
    // A dropped character can leave two spaces together or one at an end: "A / B" is "A  B" until
    // this line makes it "A B".
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf");
}

namespace {

class DesktopSaveFileDialog final : public SaveFileDialog {
public:
    std::optional<QString> saveFile(const QString &title, const QString &filter,
                                    const QString &initial) override
    {
        QFileDialog dialog(QApplication::activeWindow(), title);
        dialog.setObjectName(QStringLiteral("FILEDIALOG"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(initial);
        // Cancel and an empty selection both come back as nullopt, so a returned path is one the
        // user accepted.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }
};

} // namespace

SaveFileDialog &desktopSaveFileDialog()
{
    // Created on the first call and shared by later ones; callers get a reference and must not
    // delete it.
    static DesktopSaveFileDialog dialog;
    return dialog;
}

} // namespace reports
