#pragma once

#include <QObject>

class QStatusBar;
class QWidget;

namespace reports {

/// Shows a control's message in the window's status bar while it has the focus, and the
/// messages of menu items while they are highlighted.
class StatusMessages final : public QObject {
    Q_OBJECT
public:
    StatusMessages(QWidget *window, QStatusBar *bar);

    /// Shows `message` while `control` has the focus.
    void watch(QWidget *control, const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QStatusBar *m_bar;
};

} // namespace reports
