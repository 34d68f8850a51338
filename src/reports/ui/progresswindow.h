#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace reports {

/// The percentage of a run: RECORDSPROCESSED against the fixed RECORDSTOPROCESS of 500,
/// computed until it reaches 100.
class ProgressCount final {
public:
    static constexpr int RecordsToProcess = 500;

    /// A record was fetched; true when the whole percentage changed.
    bool fetched();
    int processed() const { return m_processed; }
    int percent() const { return m_percent; }
    /// "  7% Completed": the percentage three wide, right-aligned.
    static QString text(int percent);

private:
    int m_processed = 0;
    int m_percent = 0;
};

/// PROGRESSWINDOW: the bar, the percentage text and Cancel, with a timer of a hundredth of a
/// second. The run does its work in the callbacks; the window only shows and ticks.
class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    /// Called once the window has opened, then on every tick until the window closes.
    void setOpened(std::function<void()> opened) { m_opened = std::move(opened); }
    void setTick(std::function<void()> tick) { m_tick = std::move(tick); }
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
    bool m_openedDone = false;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace reports
