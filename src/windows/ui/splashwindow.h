#pragma once

#include <QDialog>

namespace windows {

/// FILMSPLASH: the start-up picture. Closes after its time or at a left, right or double
/// click anywhere on it; keys do nothing.
class SplashWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultMilliseconds = 5000;

    explicit SplashWindow(QWidget *parent = nullptr, int milliseconds = DefaultMilliseconds);

    /// How long the splash stays once shown.
    int milliseconds() const { return m_milliseconds; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_milliseconds;
    bool m_started = false;
};

/// Shows the splash window and returns once it has closed.
void showSplash(QWidget *parent = nullptr);

} // namespace windows
