#include "windows/ui/csvconversion.h"

#include "catalogue/picture.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "platform/recordfile/errorstate.h"
#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "windows/checkerror.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>

namespace windows {

namespace {

// SOURCENAME and TARGETNAME live for the whole run.
QString &source()
{
    static QString name;
    return name;
}

QString &target()
{
    static QString name;
    return name;
}

QString tr(const char *text) { return QCoreApplication::translate("windows", text); }

/// The small window that counts records while a conversion runs. It has no buttons: a
/// conversion cannot be cancelled.
class ProgressWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(windows::ProgressWindow)
public:
    explicit ProgressWindow(const QString &title)
    {
        setObjectName(QStringLiteral("CONVERSIONPROGRESS"));
        setWindowTitle(title);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
            repaintNow();
        }
    }

private:
    void showCount(quint32 count)
    {
        const catalogue::Picture n8 = catalogue::Picture::number(8);
        QString text = n8.format(count);
        if (text.size() > n8.width())
            text = QString(n8.width(), QLatin1Char('#'));
        m_counter->setText(text);
    }

    void repaintNow()
    {
        // No event loop runs during a conversion: let the window draw itself.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sinceRepaint.start();
    }

    QLabel *m_counter;
    QElapsedTimer m_sinceRepaint;
};

void report(const exchange::Result &result)
{
    // "File System Error" alone does not say what went wrong; the system's own text does.
    platform::ErrorState shown = result.error;
    if (shown.code == platform::Error::SystemError && !shown.systemText.isEmpty())
        shown.text = shown.systemText;
    platform::setLastError(shown);
    checkError();
}

} // namespace

QString sourceName() { return source(); }
QString targetName() { return target(); }

void toCsv(const FileChooser &choose, const std::function<bool(const QString &)> &ready)
{
    ProgressWindow window(tr("Converting File"));
    const std::optional<QString> chosen =
        choose(tr("Select File to Convert to .CSV"), tr("Zentory|*.ZTY|ALL|*.*"), source());
    if (!chosen || (ready && !ready(*chosen)))
        return;
    source() = *chosen;
    target() = exchange::targetName(source(), QStringLiteral("CSV"));
    const exchange::Result result =
        exchange::exportToCsv(source(), target(), [&window](quint32 written) {
            // One beep per line written; 0 only says the files are open.
            if (written > 0)
                platform::messageBox().beep();
            window.setCount(written);
        });
    report(result);
}

void fromCsv(const FileChooser &choose)
{
    ProgressWindow window(tr("Converting File from .CSV"));
    const std::optional<QString> chosen = choose(tr("Select File to Convert from .CSV"),
                                                 tr("Comma-Delimited|*.CSV|ALL|*.*"), source());
    if (!chosen)
        return;
    source() = *chosen;
    target() = exchange::targetName(source(), QStringLiteral("ZTY"));
    const exchange::Result result = exchange::importFromCsv(
        source(), target(), [&window](quint32 written) { window.setCount(written); });
    report(result);
}

} // namespace windows
