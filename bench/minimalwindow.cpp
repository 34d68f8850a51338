// The floor of a Qt Widgets program: one main window opened, drawn, and the program ends.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
