/*
 * Builds a fixed-size about dialog in code and runs it modally. Positions are in dialog units
 * worked out from the dialog's font, so the font has to be set before the units are made. The
 * texts and the logo are siblings of the white panel, not its children, and are created after it
 * so that they stack above it. The message box is only borrowed for the link button's handler and
 * must outlive the dialog.
 */
#include "windows/ui/aboutbox.h"

#include "platform/shell/shell.h"
#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace windows {

namespace {

// The label is sized to its text and font but left at the origin, so each caller moves it. Both
// colours are set outright: with a dark desktop palette, the default text could be too light for
// the white background.
QLabel *whiteText(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour = Qt::black)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->adjustSize();
    return l;
}

} // namespace

AboutBox::AboutBox(platform::MessageBox &messages, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ABOUTDORVANE"));
    setWindowTitle(tr("About Zentory"));
    setWindowIcon(artwork::applicationIcon());
    setFont(platform::windowFont(8));
    const platform::DialogUnits du(font());
    setFixedSize(du.x(240), du.y(160));
    platform::centreOnScreen(this);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    // The panel ends at 5 + 132 = 137 units, so the OK button at 142 lies below it in the
    // 160-unit-high dialog.
    panel->setGeometry(du.rect(5, 5, 230, 132));

    whiteText(this, QStringLiteral("PRODUCT"), tr("Zentory v5.1"), arialFont(14, true), navy())
        ->move(du.point(40, 12));
    whiteText(this, QStringLiteral("WRITTENBY"), tr("Written by:"), platform::windowFont(8, true))
        ->move(du.point(129, 48));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("LOGO"));
    logo->setPixmap(artwork::makerLogo());
    logo->adjustSize();
    logo->move(du.point(15, 35));

    whiteText(this, QStringLiteral("MAKER"), tr("Quenbry Software"), platform::windowFont(8, true))
        ->move(du.point(129, 60));

    m_link = new QPushButton(platform::makerHomePage().host(), this);
    m_link->setObjectName(QStringLiteral("LINK"));
    m_link->setFont(platform::windowFont(12, true));
    // Colour value 0000FFH: red in the low byte.
    QPalette red = m_link->palette();
    red.setColor(QPalette::ButtonText, QColor(0xff, 0x00, 0x00));
    m_link->setPalette(red);
    // Keeps Enter for OK: buttons in a dialog are auto-default, and this one would take the key
    // over while it has the focus.
    m_link->setAutoDefault(false);
    m_link->adjustSize();
    // The width follows the dialog units, but the height comes from the size hint so that the
    // larger bold font is not cut.
    m_link->setGeometry(QRect(du.point(53, 110), QSize(du.x(150), m_link->sizeHint().height())));
    connect(m_link, &QPushButton::clicked, this,
            [&messages] { platform::openWebPage(messages, platform::makerHomePage()); });

    whiteText(this, QStringLiteral("NOTICE"), tr("Copyright \u00a9 1998-2026 Quenbry Software"),
              platform::windowFont(8, true))
        ->move(du.point(58, 133));

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->adjustSize();
    m_ok->move(du.point(105, 142));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void showAboutBox(platform::MessageBox &messages, QWidget *parent)
{
    // exec() returns only once the box is closed, so the reference the link's handler holds stays
    // valid as long as it can be clicked.
    AboutBox box(messages, parent);
    box.exec();
}

} // namespace windows
