/*
 * Puts the main window's dialog requests on screen. File choices go through one local helper that
 * sets up a Qt file dialog, converts the filter text and returns either a native path or nothing.
 * The other methods forward to functions in the windows namespace, adding the parent and, where
 * needed, the message box. The parent is held in a QPointer, so once that widget is destroyed
 * later dialogs get a null parent instead of a dangling one.
 */
#include "mainwindow/ui/realdialogs.h"

#include "windows/ui/aboutbox.h"
#include "windows/ui/customnames.h"
#include "windows/ui/getfindstring.h"
#include "windows/ui/graphicwindow.h"
#include "windows/ui/notewindow.h"
#include "windows/ui/notices.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace mainwindow {

// Reads the text as description and pattern in turn, so a last part without a partner is dropped.
// Qt separates patterns with spaces: "Images|*.bmp;*.jpg" becomes "Images (*.bmp *.jpg)".
QString qtFileFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

std::optional<QString> runFileDialog(QWidget *parent, QFileDialog::AcceptMode mode,
                                     const QString &title, const QString &filter,
                                     const QString &initial)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("FILEDIALOG"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Replacing an existing file is confirmed by the dialog itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters(qtFileFilter(filter).split(QStringLiteral(";;")));
    if (!initial.trimmed().isEmpty()) {
        const QFileInfo info(initial.trimmed());
        // An initial "/data/old.zty" opens /data with old.zty selected. A bare name that does not
        // exist, such as "new.zty", leaves the dialog's folder alone and only proposes the name.
        if (info.isAbsolute() || info.exists())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    // Cancelling gives nullopt, so callers can tell it from a chosen path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

std::optional<QString> RealDialogs::openFile(const QString &title, const QString &filter,
                                             const QString &initial)
{
    return runFileDialog(m_parent, QFileDialog::AcceptOpen, title, filter, initial);
}

std::optional<QString> RealDialogs::saveFile(const QString &title, const QString &filter,
                                             const QString &initial)
{
    return runFileDialog(m_parent, QFileDialog::AcceptSave, title, filter, initial);
}

void RealDialogs::newFileOpened()
{
    windows::newFileOpened(m_parent);
}
void RealDialogs::pressAdd()
{
    windows::pressAdd(m_parent);
}

void RealDialogs::commentWindow(catalogue::AssetRecord &record)
{
    windows::commentWindow(record, m_parent);
}

void RealDialogs::peripheralsWindow(catalogue::AssetRecord &record)
{
    windows::peripheralsWindow(record, m_parent);
}

void RealDialogs::viewGraphic(const QString &path)
{
    windows::viewGraphic(path, m_parent);
}

void RealDialogs::getFindString(QString &text, bool &ignoreCase)
{
    windows::getFindString(text, ignoreCase, m_parent);
}

void RealDialogs::customNames(catalogue::FieldLabels &labels)
{
    windows::customNames(labels, m_messages, m_parent);
}

void RealDialogs::about()
{
    windows::showAboutBox(m_messages, m_parent);
}

} // namespace mainwindow
