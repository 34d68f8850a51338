/*
 * Shows a frameless picture window that closes itself after a set time or at a mouse click. The
 * constructor lays out frames, picture and texts in dialog units of the window's font and makes
 * them transparent to the mouse, so the window's own handlers receive the clicks. The first show
 * starts the timer, and both timer and clicks end in accept(), which lets exec() in showSplash
 * return.
 */
#include "windows/ui/splashwindow.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace windows {

namespace {

QFrame *panel(QWidget *parent, const QRect &r, QFrame::Shadow shadow)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | shadow);
    f->setGeometry(r);
    return f;
}

// Children ignore the mouse so every click lands on the window itself.
void passMouse(QWidget *w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent, int milliseconds)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_milliseconds(milliseconds)
{
    setObjectName(QStringLiteral("FILMSPLASH"));
    setFont(platform::windowFont(8));
    const platform::DialogUnits du(font());
    setFixedSize(du.x(204), du.y(94));
    platform::centreOnScreen(this);

    // Siblings made later are drawn on top, so the frames come before the picture and texts they
    // surround.
    passMouse(panel(this, du.rect(0, 0, 204, 95), QFrame::Raised));
    passMouse(panel(this, du.rect(7, 6, 191, 83), QFrame::Sunken));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("COMP2"));
    picture->setPixmap(artwork::splashComputer());
    picture->move(du.point(33, 25));
    picture->adjustSize();
    passMouse(picture);

    auto *name = new QLabel(tr("Zentory"), this);
    name->setObjectName(QStringLiteral("PRODUCTNAME"));
    name->setFont(arialFont(16, true, true));
    QPalette p = name->palette();
    p.setColor(QPalette::WindowText, navy());
    name->setPalette(p);
    name->move(du.point(105, 19));
    name->adjustSize();
    passMouse(name);
    // The title's second line, empty for this product name.
    auto *second = new QLabel(this);
    second->setObjectName(QStringLiteral("PRODUCTNAME2"));
    second->setFont(name->font());
    second->setPalette(p);
    second->setGeometry(du.rect(87, 34, 103, 17));
    passMouse(second);

    passMouse(panel(this, du.rect(11, 62, 182, 12), QFrame::Sunken));
    auto *version = new QLabel(tr("Version 5.1"), this);
    version->setObjectName(QStringLiteral("VERSION"));
    version->setFont(arialFont(8, true));
    version->setAlignment(Qt::AlignCenter);
    // This label covers units 59 to 71. The top margin of 6 leaves 65 to 71 for the text, whose
    // middle, 68, is also the middle of the frame at 62 to 74.
    version->setGeometry(du.rect(90, 59, 95, 12));
    // The line starts 3 units above its frame: the text is centred on the frame.
    version->setContentsMargins(0, du.y(6), 0, 0);
    passMouse(version);

    auto *notice = new QLabel(tr("Copyright \u00a9 1998-2026 Quenbry Software"), this);
    notice->setObjectName(QStringLiteral("NOTICE"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setGeometry(du.rect(11, 76, 182, 12));
    passMouse(notice);

    // Both centres are points, so their difference is the top left corner that puts the window in
    // the middle of the area free of task bars. Without a primary screen the earlier position
    // stays.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps a later show from starting a second
    // timer. As the timer is bound to this object, it does not fire after the window is destroyed.
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(m_milliseconds, this, &QDialog::accept);
    }
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        accept();
    else
        event->ignore();
}

void SplashWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a press before the double click, so mousePressEvent has normally accepted already;
    // this covers a left double click that still arrives.
    if (event->button() == Qt::LeftButton)
        accept();
}

// QDialog's own handler is not called, because it would reject the dialog on Escape.
void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    // No key closes the splash, Escape included.
    event->accept();
}

void showSplash(QWidget *parent)
{
    SplashWindow splash(parent);
    splash.exec();
}

} // namespace windows
