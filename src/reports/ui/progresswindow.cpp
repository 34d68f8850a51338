/*
 * Runs a long job from inside a modal dialog and shows how far it has got. The first time the
 * window is shown it queues the opened callback on the event loop, then starts a timer. Each
 * timeout sets the end of a 25 ms slice and calls the tick callback, which does part of the work
 * and asks sliceOver() when to return. A normal end and a cancel both go through finish(), which
 * stops the timer and closes the dialog.
 */
#include "reports/ui/progresswindow.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <chrono>

namespace reports {

bool ProgressCount::update(qint64 read)
{
    if (m_toRead <= 0 || m_percent >= 100)
        return false;
    // Whole percent, rounded down: 50 of 700 gives 5000 / 700 = 7. More records read than
    // announced still gives 100, and after 100 the check above ends all further updates.
    const int percent = int(qMin<qint64>(100, read * 100 / m_toRead));
    if (percent == m_percent)
        return false;
    m_percent = percent;
    return true;
}

namespace {

SliceClock &sliceClock()
{
    static SliceClock clock;
    return clock;
}

qint64 now()
{
    if (const SliceClock &clock = sliceClock())
        return clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void setSliceClock(SliceClock clock)
{
    sliceClock() = std::move(clock);
}

QString ProgressCount::text(int percent)
{
    return QStringLiteral("%1").arg(percent, 3) +
           QCoreApplication::translate("reports::ProgressWindow", "% Completed");
}

ProgressWindow::ProgressWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PROGRESSWINDOW"));
    setWindowTitle(tr("Progress..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(platform::windowFont(8));
    const platform::DialogUnits du(font());
    // As wide as its title needs, the controls kept in the middle; the same size in every
    // language.
    setFixedSize(qMax(du.x(142), platform::titleBarWidth(QStringLiteral("Generating Report"))),
                 du.y(59));
    const int dx = (width() - du.x(142)) / 2;

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PROGRESS:THERMOMETER"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setGeometry(du.rect(15, 15, 111, 12).translated(dx, 0));
    m_userString = new QLabel(this);
    m_userString->setObjectName(QStringLiteral("PROGRESS:USERSTRING"));
    m_userString->setAlignment(Qt::AlignCenter);
    m_userString->setGeometry(du.rect(0, 3, 141, 10).translated(dx, 0));
    m_pctText = new QLabel(this);
    m_pctText->setObjectName(QStringLiteral("PROGRESS:PCTTEXT"));
    m_pctText->setAlignment(Qt::AlignCenter);
    m_pctText->setGeometry(du.rect(0, 30, 141, 10).translated(dx, 0));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("PROGRESS:CANCEL"));
    m_cancel->setGeometry(du.rect(45, 42, 50, 15).translated(dx, 0));
    connect(m_cancel, &QPushButton::clicked, this, &ProgressWindow::reject);

    // The run's first steps retitle the window and reset its texts.
    m_bar->setValue(0);
    m_pctText->setText(ProgressCount::text(0).trimmed());
    setWindowTitle(tr("Generating Report"));
    m_userString->clear();
    platform::centreOnScreen(this);
}

void ProgressWindow::setPercent(int percent)
{
    m_bar->setValue(percent);
    m_pctText->setText(ProgressCount::text(percent));
    // Draws at once instead of waiting for the event loop, which a caller inside a tick is holding
    // up.
    repaint();
}

void ProgressWindow::finish()
{
    m_finished = true;
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    done(QDialog::Accepted);
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_openedDone)
        return;
    // A show event can come again, for instance after the window was hidden, but the work must
    // start once.
    m_openedDone = true;
    // The work starts once the window is up, from its own loop.
    QTimer::singleShot(0, this, [this] {
        if (m_opened)
            m_opened();
        // The opened callback may already have called finish(); a timer started then would tick
        // for a closed window.
        if (!m_finished && !m_timer)
            m_timer = startTimer(10);
    });
}

void ProgressWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer) {
        QDialog::timerEvent(event);
        return;
    }
    if (m_tick && !m_finished) {
        // Set before the callback runs, because sliceOver() compares the clock with this value.
        m_sliceEnd = now() + SliceNanoseconds;
        m_tick();
    }
}

bool ProgressWindow::sliceOver() const
{
    return now() >= m_sliceEnd;
}

// Cancel, Escape and the close box arrive here. The dialog still ends with Accepted, so a caller
// learns of a cancel from cancelled(), not from the result of exec().
void ProgressWindow::reject()
{
    if (m_finished)
        return;
    m_cancelled = true;
    finish();
}

} // namespace reports
