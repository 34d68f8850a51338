// The program as a user starts it, on CATALOGUE with settings in FOLDER, with what MODE says
// typed into it; prints "ready" once that is done, then waits to be ended from outside.
//   zt_endsession_helper MODE CATALOGUE FOLDER
// MODE: typing (Shelf 9 into Alpha's location), new (a new entry named Bravo), notes (typing,
// then the notes window open), message (typing, then a message box open).
#include "app/program.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"
#include "platform/ui/qtmessagebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void ready()
{
    const QWidget *modal = QApplication::activeModalWidget();
    std::printf("ready %s\n", modal ? modal->metaObject()->className() : "-");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    platform::IniFile::setConfigFolder(QString::fromLocal8Bit(argv[3]));
    platform::IniFile().write("CurrentFile", "DorvaneFile", QString::fromLocal8Bit(argv[2]));
    app::initApplication();
    app::Program program;
    program.start(false);
    mainwindow::MainWindow &window = program.window();
    window.activateWindow();
    QCoreApplication::processEvents();
    if (mode == "new") {
        window.action("FILMNEW")->trigger();
        QTest::keyClicks(QApplication::focusWidget(), "Bravo");
    } else {
        auto *location = qobject_cast<QLineEdit *>(window.control("MOV:LOCATION"));
        QTest::mouseClick(location, Qt::LeftButton);
        QTest::keyClicks(location, "Shelf 9");
    }
    // A modal window runs its own loop: "ready" is printed from inside it.
    QTimer::singleShot(0, &window, [&window, mode] {
        QTimer::singleShot(0, &ready);
        if (mode == "notes")
            qobject_cast<QAbstractButton *>(window.control("COMMENT"))->click();
        else if (mode == "message")
            platform::QtMessageBox().show("Waiting", "Test", platform::Icon::None,
                                          platform::Button::Ok, platform::Button::Ok);
    });
    return application.exec();
}
