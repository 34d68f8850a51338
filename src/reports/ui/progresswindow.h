#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace reports {

/// The percentage of a run: the records read so far against the records there are to read.
class ProgressCount final {
public:
    /// toRead: the records the run will read; 0 or less when unknown (the bar stays at 0).
    explicit ProgressCount(qint64 toRead) : m_toRead(toRead) {}

    /// read records have been read; true when the whole percentage changed.
    bool update(qint64 read);
    int percent() const { return m_percent; }
    /// "  7% Completed": the percentage three wide, right-aligned.
    static QString text(int percent);

private:
    qint64 m_toRead;
    int m_percent = 0;
};

/// The clock a tick measures its slice of time with: nanoseconds from any fixed start.
using SliceClock = std::function<qint64()>;
/// Replaces the clock of every progress window (tests); an empty one puts the steady clock back.
void setSliceClock(SliceClock clock);

/// PROGRESSWINDOW: the bar, the percentage text and Cancel, with a timer of a hundredth of a
/// second. The run does its work in the callbacks; the window only shows and ticks.
class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    /// The time a tick may work: short enough that the window repaints and Cancel is served
    /// between two ticks, long enough that the ticks cost nothing next to the work.
    static constexpr qint64 SliceNanoseconds = 25'000'000;

    explicit ProgressWindow(QWidget *parent = nullptr);

    /// Called once the window has opened, then on every tick until the window closes.
    void setOpened(std::function<void()> opened) { m_opened = std::move(opened); }
    void setTick(std::function<void()> tick) { m_tick = std::move(tick); }
    /// Within a tick: whether its slice of time is used up, so the tick should return.
    bool sliceOver() const;
    /// Shows percent on the bar and in the text, and redraws the window.
    void setPercent(int percent);
    /// Closes the window (the run is over); exec() returns.
    void finish();
    bool cancelled() const { return m_cancelled; }

protected:
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void reject() override;

private:
    QProgressBar *m_bar;
    QLabel *m_userString;
    QLabel *m_pctText;
    QPushButton *m_cancel;
    std::function<void()> m_opened;
    std::function<void()> m_tick;
    int m_timer = 0;
    qint64 m_sliceEnd = 0;
    bool m_openedDone = false;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace reports
