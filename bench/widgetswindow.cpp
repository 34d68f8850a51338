// zt_bench_widgetswindow: the floor of the start-up figure. A main window with the widgets the
// program's window has (menus with their items, tab sheet, list with its scroll bar, the 26
// letter and 8 toolbar buttons with the same SVG icons, captions, form fields and prompts,
// drop lists), in the same fonts and size, opened and drawn once; no catalogue, no settings,
// no logic behind any of it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolButton>

namespace {

QFont arial(int points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void addMenus(QMenuBar *bar)
{
    // Menus and item counts as the program's menu bar has them.
    const std::pair<const char *, int> menus[] = {
        {"&File", 6},     {"&Asset", 6},         {"&Graphics", 2}, {"&Labels", 6},
        {"&Reports", 17}, {"&Custom Fields", 1}, {"&Help", 5}};
    for (const auto &[title, items] : menus) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < items; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }
}

void addControls(QWidget *client)
{
    auto *sheet = new QTabWidget(client);
    sheet->addTab(new QWidget, QStringLiteral("ALL"));
    sheet->setGeometry(6, 6, 240, 340);

    auto *list = new QListView(sheet->widget(0));
    list->setModel(new QStringListModel(list));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(4, 44, 228, 262);

    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int n = 0; n < 26; ++n) {
        auto *b = new QToolButton(sheet->widget(0));
        b->setCheckable(true);
        b->setAutoRaise(true);
        const QString name = n == 0 ? QStringLiteral("LA") : letters.mid(n, 1);
        b->setIcon(QIcon(QStringLiteral(":/icons/letters/%1.svg").arg(name)));
        b->setIconSize(QSize(13, 13));
        b->setGeometry(4 + (n % 13) * 17, 4 + (n / 13) * 18, 17, 17);
    }
    const char *icons[] = {"tower", "towercop", "cancel", "save", "undo", "gFind", "write", "key"};
    int x = 252;
    for (const char *icon : icons) {
        auto *b = new QToolButton(client);
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
        b->setIconSize(QSize(26, 26));
        b->setGeometry(x, 6, 36, 36);
        auto *caption = new QLabel(QStringLiteral("CAPTION"), client);
        caption->setFont(arial(9, true));
        caption->setGeometry(x, 44, 40, 14);
        x += 46;
    }
    new QLabel(client);
    for (const char *text : {"View Graphic", "Add Graphic"}) {
        auto *b = new QPushButton(QString::fromLatin1(text), client);
        b->setFont(arial(9));
        b->setGeometry(540, 300 + (text[0] == 'A' ? 26 : 0), 86, 24);
    }
    auto *panel = new QFrame(client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(250, 62, 380, 300);
    auto *sortBy = new QCheckBox(QStringLiteral("Sort by Supplier:"), client);
    sortBy->setFont(arial(12, true));
    sortBy->setGeometry(6, 352, 150, 20);
    auto *total = new QLabel(QStringLiteral("Total Assets:"), client);
    total->setFont(arial(12, true));
    total->setGeometry(160, 352, 100, 20);
    (new QLabel(QStringLiteral("0"), client))->setFont(arial(10, true));

    // The form: twenty prompts, two drop lists and eighteen entry fields.
    for (int n = 0; n < 20; ++n) {
        auto *prompt = new QLabel(QStringLiteral("Prompt %1").arg(n + 1), client);
        prompt->setGeometry(256 + (n % 2) * 140, 66 + (n / 2) * 29, 134, 12);
        QWidget *field;
        if (n == 1 || n == 2) {
            auto *combo = new QComboBox(client);
            combo->setEditable(true);
            field = combo;
        } else {
            field = new QLineEdit(client);
        }
        field->setGeometry(256 + (n % 2) * 140, 78 + (n / 2) * 29, 134, 17);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    addMenus(window.menuBar());
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    addControls(client);
    window.resize(636, 402); // the program's window in its defined layout, offscreen
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
