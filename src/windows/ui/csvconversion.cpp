/*
 * Runs the conversions between a catalogue and a comma-delimited file, from choosing the source to
 * the closing message. toCsv() and fromCsv() take the same path: choose a source, derive the
 * target's name, settle whether that may be replaced, let the exchange code work while a callback
 * counts records, then show the error or a summary. Once a source is accepted its name goes into
 * the caller's ConversionFiles, so the next dialog starts from it even after a refusal or an
 * error. The progress window has to draw itself from within the callback.
 */
#include "windows/ui/csvconversion.h"

#include "catalogue/isolate.h"
#include "catalogue/picture.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "platform/recordfile/errorstate.h"
#include "platform/recordfile/recordfile.h"
#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "windows/checkerror.h"
#include "windows/ui/importcolumns.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include <sys/stat.h>

namespace windows {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("windows", text);
}

/// The small window that counts records while a conversion runs. It has no buttons: a
/// conversion cannot be cancelled.
class ProgressWindow final : public QDialog {
    // Gives the class its own translation context; without it tr() would be the one inherited from
    // QDialog, with that class's context.
    Q_DECLARE_TR_FUNCTIONS(windows::ProgressWindow)
public:
    explicit ProgressWindow(const QString &title)
    {
        setObjectName(QStringLiteral("CONVERSIONPROGRESS"));
        setWindowTitle(title);
        // With CustomizeWindowHint the frame gets only the parts listed, here a title, so no close
        // button is asked for.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Takes effect only when set before the window is shown, which setCount() does later.
        setWindowModality(Qt::ApplicationModal);
        setFont(platform::windowFont(8));
        const platform::DialogUnits du(font());
        setFixedSize(du.x(107), du.y(33));
        platform::centreOnScreen(this);

        auto *prompt = new QLabel(tr("Converting Record #:"), this);
        prompt->setObjectName(QStringLiteral("PROMPT"));
        prompt->setGeometry(du.rect(4, 12, 70, 10));
        m_counter = new QLabel(this);
        m_counter->setObjectName(QStringLiteral("COUNTER"));
        m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The counter starts where the prompt ends, 4 + 70 = 74, and ends at 74 + 29 = 103,
        // leaving the same margin of 4 in the 107-unit width as on the left.
        m_counter->setGeometry(du.rect(74, 12, 29, 10));
        showCount(0);
    }

    /// Shows count, opening the window at the first call (0, once both files are open).
    void setCount(quint32 count)
    {
        showCount(count);
        if (!isVisible()) {
            // Centred on the screen.
            if (QScreen *screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
            show();
            repaintNow();
        } else if (m_sinceRepaint.elapsed() >= 50) {
            // Counts in between reach the label but are not drawn, so painting does not set the
            // pace: at 10,000 records a second, about one count in 500 is shown.
            repaintNow();
        }
    }

private:
    void showCount(quint32 count)
    {
        const catalogue::Picture n8 = catalogue::Picture::number(8);
        QString text = n8.format(count);
        // A count too long for the picture becomes a row of # signs, since a shortened number
        // would pass for a smaller, valid one.
        if (text.size() > n8.width())
            text = QString(n8.width(), QLatin1Char('#'));
        m_counter->setText(text);
    }

    // User input is held back while the events run, so a key or click cannot start another command
    // in the middle of a conversion. Qt keeps it and delivers it when events are next processed
    // without that flag.
    void repaintNow()
    {
        // No event loop runs during a conversion: let the window draw itself.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarted after the drawing, so the 50 ms run from the end of one repaint and slow
        // painting still leaves time for converting.
        m_sinceRepaint.start();
    }

    QLabel *m_counter;
    // Not valid until the first repaintNow(). The first setCount() finds the window hidden and
    // goes that way, so elapsed() is not asked before the timer runs.
    QElapsedTimer m_sinceRepaint;
};

void report(platform::MessageBox &box, const platform::ErrorState &error)
{
    // "File System Error" alone does not say what went wrong; the system's own text does.
    platform::ErrorState shown = error;
    // Only the copy is changed. A system error that carries no text of its own keeps the general
    // wording.
    if (shown.code == platform::Error::SystemError && !shown.systemText.isEmpty())
        shown.text = shown.systemText;
    checkError(box, shown);
}

QString count(quint32 n)
{
    // The largest quint32, 4294967295, has 10 digits and needs 13 characters even with three
    // separators. The padding is trimmed because the number stands inside a sentence.
    return catalogue::Picture::number(13).format(n).trimmed();
}

// A file name as the messages quote it, isolated from the text around it.
QString shownName(const QString &path)
{
    return catalogue::isolated(QDir::toNativeSeparators(path));
}

// Column names from the file, each isolated, joined with commas.
QString isolatedNames(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << catalogue::isolated(name);
    return shown.join(QLatin1String(", "));
}

bool isRegularFile(const QString &path)
{
    // stat() follows symbolic links, so a link to an ordinary file counts as one. A path that does
    // not exist gives false, which lets mayReplace() pass a new target without a question.
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether the conversion may go on to write target: never over a catalogue open here or in
// another instance, and over an existing file only when the user says so.
bool mayReplace(platform::MessageBox &box, const QString &from, const QString &to)
{
    // Checked first, so that nobody is asked about replacing a file that is going to be refused
    // anyway.
    if (platform::RecordFile::isHeld(to)) {
        report(box, platform::codeError(platform::Error::Locked));
        return false;
    }
    // What cannot be replaced (a folder, a FIFO) and the source itself are refused as always.
    if (!isRegularFile(to) || exchange::sameFile(from, to))
        return true;
    namespace Button = platform::Button;
    // No is the default button, and any answer but Yes leaves the existing file alone.
    return box.show(tr("%1 already exists.  Do you want to replace it?").arg(shownName(to)),
                    tr("Replace File"), platform::Icon::Question, Button::Yes | Button::No,
                    Button::No) == Button::Yes;
}

QString exportSummary(const exchange::Result &result, const QString &to)
{
    QString text =
        result.assets == 1
            ? tr("1 asset was written to %1.").arg(shownName(to))
            : tr("%1 assets were written to %2.").arg(count(result.assets), shownName(to));
    // Besides the header line, versions not yet purged go out too.
    const quint32 others = result.records > 0 ? result.records - 1 - result.assets : 0;
    // With 11 records written and 7 assets, 11 - 1 - 7 = 3 entries are reported, the 1 being the
    // header line. The test for 0 records keeps the unsigned subtraction from wrapping round.
    if (others > 0)
        text += QLatin1Char('\n') +
                tr("%1 deleted or unnamed entries were written with them.").arg(count(others));
    return text;
}

QString importSummary(const exchange::Result &result, const QString &to)
{
    QStringList lines;
    lines
        << (result.assets == 1
                ? tr("1 asset was converted into %1.").arg(shownName(to))
                : tr("%1 assets were converted into %2.").arg(count(result.assets), shownName(to)));
    if (!result.unknownColumns.isEmpty())
        lines << tr("Columns not known, left out: %1.").arg(isolatedNames(result.unknownColumns));
    if (result.skipped > 0)
        lines << (result.skipped == 1 ? tr("1 line was skipped.")
                                      : tr("%1 lines were skipped.").arg(count(result.skipped)));
    if (result.unreadable > 0)
        lines << (result.unreadable == 1 ? tr("1 line had values that could not be read.")
                                         : tr("%1 lines had values that could not be read.")
                                               .arg(count(result.unreadable)));
    for (const exchange::LineNote &note : result.notes)
        lines << tr("Line %1: %2.").arg(count(quint32(note.line)), note.what);
    // More affected lines than notes means the list does not cover them all: 30 skipped and 5
    // unreadable lines with 20 notes give 35 > 20, and the dots are added.
    if (result.skipped + result.unreadable > quint32(result.notes.size()))
        lines << tr("...");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void toCsv(platform::MessageBox &box, ConversionFiles &files, const FileChooser &choose,
           const std::function<bool(const QString &)> &ready)
{
    // Built ahead of the file dialog but still hidden; it opens at the first setCount(), so a
    // cancelled or refused conversion does not show it.
    ProgressWindow window(tr("Converting File"));
    const std::optional<QString> chosen =
        choose(tr("Select File to Convert to .CSV"), tr("Zentory|*.ZTY|ALL|*.*"), files.source);
    // ready() runs before files is touched, so when it refuses, the names of the previous
    // conversion stay. An empty ready counts as consent.
    if (!chosen || (ready && !ready(*chosen)))
        return;
    files.source = *chosen;
    files.target = exchange::targetName(files.source, QStringLiteral("CSV"));
    if (!mayReplace(box, files.source, files.target))
        return;
    const exchange::Result result =
        exchange::exportToCsv(files.source, files.target, [&window, &box](quint32 written) {
            // One beep per line written; 0 only says the files are open.
            if (written > 0)
                box.beep();
            window.setCount(written);
        });
    // Hidden before either box opens, so no counter stands behind the result. It does nothing when
    // an early failure kept the window from opening.
    window.hide();
    if (!result.error.ok())
        return report(box, result.error);
    box.show(exportSummary(result, files.target), tr("Converting File"), platform::Icon::None,
             platform::Button::Ok, platform::Button::Ok);
}

void fromCsv(platform::MessageBox &box, const catalogue::FieldLabels &labels,
             ConversionFiles &files, const FileChooser &choose, const ColumnChooser &chooseColumns)
{
    ProgressWindow window(tr("Converting File from .CSV"));
    const std::optional<QString> chosen = choose(tr("Select File to Convert from .CSV"),
                                                 tr("Comma-Delimited|*.CSV|ALL|*.*"), files.source);
    if (!chosen)
        return;
    files.source = *chosen;
    files.target = exchange::targetName(files.source, QStringLiteral("ZTY"));
    // Inspected before the question about replacing, so a file that cannot be read or has an
    // ambiguous column is turned away without the user deciding about the target.
    const exchange::CsvInspection inspection = exchange::inspectCsv(files.source, labels);
    if (!inspection.error.ok())
        return report(box, inspection.error);
    if (!inspection.ambiguousName.isEmpty()) {
        box.show(tr("The column name \"%1\" fits more than one field.  "
                    "Rename the column and convert again.")
                     .arg(catalogue::isolated(inspection.ambiguousName)),
                 tr("Converting File from .CSV"), platform::Icon::Exclamation, platform::Button::Ok,
                 platform::Button::Ok);
        return;
    }
    if (!mayReplace(box, files.source, files.target))
        return;
    // The inspected layout is used as it stands only when the columns were recognised; otherwise
    // the user's choice takes its place. Cancelling that choice leaves an existing target as it
    // was, since writing starts only afterwards.
    std::optional<exchange::CsvLayout> layout = inspection.layout;
    if (!inspection.recognised) {
        layout =
            chooseColumns ? chooseColumns(inspection) : ImportColumns::choose(inspection, labels);
        if (!layout)
            return;
    }
    const exchange::Result result =
        exchange::importFromCsv(files.source, files.target, *layout, labels,
                                [&window](quint32 written) { window.setCount(written); });
    window.hide();
    if (!result.error.ok())
        return report(box, result.error);
    // One skipped line, unreadable value or left-out column is enough to turn the plain summary
    // into one with an exclamation mark.
    const bool clean =
        result.skipped == 0 && result.unreadable == 0 && result.unknownColumns.isEmpty();
    box.show(importSummary(result, files.target), tr("Converting File from .CSV"),
             clean ? platform::Icon::None : platform::Icon::Exclamation, platform::Button::Ok,
             platform::Button::Ok);
}

} // namespace windows
