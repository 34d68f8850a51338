#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace reports {

/// One page file drawn at the widget's size, from its vector recording, so it stays sharp
/// at any size. The drawing is kept until the size or the page changes, so scrolling and
/// repainting do not replay the page. A left click emits clicked().
class PageView final : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setPage(const QString &path);
    QString page() const { return m_path; }
    /// A black line around the page, as the grid's cells have.
    void setFramed(bool framed);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_path;
    bool m_framed = false;
    QPixmap m_drawn;
};

/// The preview's toolbar pictures: "print", "exit", "zoom".
QIcon previewIcon(const QString &name);
/// The pointer over a page that a click magnifies or shrinks.
QCursor zoomCursor();

} // namespace reports
