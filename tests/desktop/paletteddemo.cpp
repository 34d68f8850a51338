// Not a test: starts the program with Qt's Fusion style and a dark palette, for a look and for
// screenshots. zt_darkdemo [CATALOGUE]
#include "app/commandline.h"
#include "app/program.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// The order matters: the application object must exist before a style or palette can be set, and
// both are in place before the program starts.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    app::initApplication();
    // setStyle takes ownership of the style made here.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    // setColor without a group writes the active, inactive and disabled groups alike, so the grey
    // texts for disabled controls must be set after this loop.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                     QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // The bevel shades follow from the window grey: its value 53 becomes about 79 at lighter(150)
    // and about 35 at darker(150).
    dark.setColor(QPalette::Light, window.lighter(150));
    dark.setColor(QPalette::Midlight, window.lighter(125));
    dark.setColor(QPalette::Mid, window.darker(120));
    dark.setColor(QPalette::Dark, window.darker(150));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(dark);
    app::Program program;
    // mid(1) drops the program's own name from the arguments.
    program.start(false, app::windowCatalogue(QCoreApplication::arguments().mid(1)));
    return application.exec();
}
