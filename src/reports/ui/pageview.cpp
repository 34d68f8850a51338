/*
 * Shows one recorded page by replaying it into a pixmap and copying that pixmap to the widget on a
 * repaint. Changing the page drops the pixmap, while changing the frame keeps it, because the
 * frame is drawn over the copy. The two picture functions register the resource before they use
 * it.
 */
#include "reports/ui/pageview.h"

#include "platform/report/pagefile.h"
#include "windows/ui/artwork.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

// Kept at global scope: Q_INIT_RESOURCE declares a function and cannot be used inside a namespace.
static void initPreviewArt()
{
    // The pictures live in a static library: referencing them keeps them linked in.
    static const bool done = [] {
        Q_INIT_RESOURCE(preview);
        return true;
    }();
    Q_UNUSED(done);
}

namespace reports {

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to cover the whole widget; the white
    // fill sees to that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(zoomCursor());
}

void PageView::setPage(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    // A null pixmap has size 0 x 0, which no longer matches the widget, so the next paint replays
    // the page.
    m_drawn = QPixmap();
    update();
}

void PageView::setFramed(bool framed)
{
    m_framed = framed;
    update();
}

void PageView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: 200 x 300 at ratio 1.5 gives 300 x 450. A change of screen ratio
    // therefore redraws too.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_drawn.size() != pixels) {
        m_drawn = QPixmap(pixels);
        // Set before the painter opens, so that the page is drawn in widget units at full device
        // resolution.
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::white);
        QPainter page(&m_drawn);
        page.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
        if (!m_path.isEmpty())
            report::drawPageFile(page, m_path, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_drawn);
    if (m_framed) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // drawRect puts its right and bottom lines one pixel beyond the rectangle, so without the
        // -1 they would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

QIcon previewIcon(const QString &name)
{
    initPreviewArt();
    return windows::artwork::toolbarIcon(name);
}

QCursor zoomCursor()
{
    initPreviewArt();
    static const QCursor cursor(
        windows::artwork::render(QStringLiteral(":/icons/zoom.svg"), QSize(24, 24)), 10, 10);
    return cursor;
}

} // namespace reports
