/*
 * Shows a picture at its natural size in a scroll area with an OK button below. The constructor
 * loads the image, converts picture and screen sizes to dialog units, lets graphicGeometry work
 * out the layout, and turns that back into pixels for the widgets. A missing picture or screen
 * travels through these steps as an invalid size.
 */
#include "windows/ui/graphicwindow.h"

#include "platform/images/pictureloader.h"
#include "platform/ui/dialogunits.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace windows {

namespace {

constexpr int kMinWidth = 100;
constexpr int kMinHeight = 60;
constexpr int kButtonBand = 30;
constexpr int kOkWidth = 30;
constexpr int kOkHeight = 14;
// Room kept free around a window as large as the screen, for its frame.
constexpr int kScreenMargin = 64;

/// Pixels to dialog units, rounded up so that the units hold every pixel.
QSize unitsHolding(QSize pixels, const platform::DialogUnits &du)
{
    int w = du.unitsX(pixels.width());
    int h = du.unitsY(pixels.height());
    // Converting to units may lose a fraction. If the units found cover fewer pixels than asked
    // for, one more is added, so that the viewport does not cut off the picture's edge.
    if (du.x(w) < pixels.width())
        ++w;
    if (du.y(h) < pixels.height())
        ++h;
    return QSize(w, h);
}

} // namespace

GraphicGeometry graphicGeometry(QSize pictureUnits, QSize screenUnits)
{
    // An absent picture comes in as -1 x -1, so the minimum applies: a viewport of 100 x 60, a
    // window of 100 x 90 and OK at (35, 68).
    int w = std::max(pictureUnits.width(), kMinWidth);
    int h = std::max(pictureUnits.height(), kMinHeight);
    if (screenUnits.isValid()) {
        // A 300 x 200 picture on a 250 x 180 screen gets a viewport of 250 x 150 and a window of
        // 250 x 180, with OK at (110, 158). The minimum outranks the cap, so on a very small
        // screen the window may be larger than the screen size passed in.
        w = std::min(w, std::max(screenUnits.width(), kMinWidth));
        h = std::min(h, std::max(screenUnits.height() - kButtonBand, kMinHeight));
    }
    GraphicGeometry g;
    g.window = QSize(w, h + kButtonBand);
    g.viewport = QSize(w, h);
    g.ok = QPoint(w / 2 - kOkWidth / 2, h + 8);
    return g;
}

GraphicDialog::GraphicDialog(const QString &path, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Display Graphic"));
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    const platform::DialogUnits du(font());

    if (!path.trimmed().isEmpty())
        m_picture = platform::loadPicture(path);

    const QScreen *screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    QSize screenUnits;
    QRect available;
    if (screen) {
        available = screen->availableGeometry();
        // The margin is in pixels and is taken off before the conversion. Without a screen the
        // size stays invalid and the layout is not capped.
        screenUnits = QSize(du.unitsX(available.width() - kScreenMargin),
                            du.unitsY(available.height() - kScreenMargin));
    }
    const QSize pictureUnits = m_picture.isNull() ? QSize() : unitsHolding(m_picture.size(), du);
    m_geometry = graphicGeometry(pictureUnits, screenUnits);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setGeometry(0, 0, du.x(m_geometry.viewport.width()),
                          du.y(m_geometry.viewport.height()));
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("IMAGE"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!m_picture.isNull())
        m_label->setPixmap(QPixmap::fromImage(m_picture));
    m_label->resize(m_picture.isNull() ? QSize(0, 0) : m_picture.size());
    // The scroll area takes ownership of the label, which is why it was created without a parent.
    // With resizing off, the label keeps the picture's size and scrolls when the viewport is
    // smaller.
    m_scroll->setWidget(m_label);
    m_scroll->setAccessibleName(m_picture.isNull() ? tr("No picture") : tr("Picture of the asset"));
    m_scroll->setWidgetResizable(false);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(du.rect(m_geometry.ok.x(), m_geometry.ok.y(), kOkWidth, kOkHeight));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(du.x(m_geometry.window.width()), du.y(m_geometry.window.height()));
    if (screen) {
        QRect r = rect();
        r.moveCenter(available.center());
        move(r.topLeft());
    }
}

void viewGraphic(const QString &path, QWidget *parent)
{
    GraphicDialog dialog(path, parent);
    dialog.exec();
}

} // namespace windows
