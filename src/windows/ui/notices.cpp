/*
 * Builds two fixed-size modal message boxes and runs them. The private constructor sets the font,
 * size, position and default OK button, and the static functions then place labels using dialog
 * units taken from that same font. They return a notice that has not been shown yet and that the
 * caller owns. The free functions take that ownership, block in exec() until the notice closes,
 * and then delete it.
 */
#include "windows/ui/notices.h"

#include "platform/ui/centring.h"
#include "platform/ui/contrast.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace windows {

Notice::Notice(QWidget *parent, const QString &name, const QString &title, int width, int height)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(artwork::applicationIcon());
    setFont(platform::windowFont(8, true));
    setModal(true);
    // The units come from font(), so the font has to be set before this line; otherwise sizes and
    // positions would be worked out for another font.
    const platform::DialogUnits du(font());
    setFixedSize(du.x(width), du.y(height));
    platform::centreOnScreen(this);

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    const QSize button(du.x(40), du.y(14));
    m_ok->setGeometry(QRect(QPoint((du.x(width) - button.width()) / 2, du.y(height - 20)), button));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList Notice::texts() const
{
    // Direct children are listed in the order they were made, so a heading must be created before
    // the lines to come first. The OK button is no QLabel and stays out.
    QStringList t;
    for (const QLabel *l : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        t << l->text();
    return t;
}

Notice *Notice::newFileOpened(QWidget *parent)
{
    auto *n = new Notice(parent, QStringLiteral("NEWFILEOPENED"), tr("New File Opened"), 202, 180);
    const platform::DialogUnits du(n->font());

    auto *heading = new QLabel(tr("First Time User"), n);
    heading->setObjectName(QStringLiteral("HEADING"));
    QFont big = n->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    QPalette p = heading->palette();
    p.setColor(QPalette::WindowText,
               platform::readableOn(QColor(0x00, 0x00, 0xff), p.color(QPalette::Window)));
    heading->setPalette(p);
    heading->adjustSize();
    heading->move((du.x(202) - heading->width()) / 2, du.y(8));

    // Groups of lines, a larger gap between groups.
    const QList<QStringList> groups = {
        {tr("A New Zentory File was opened using the"), tr("name 'NewFile.zty'.")},
        {tr("If you would like to rename this file, use the"),
         tr("File Menu command 'Save Zentory File As..'"),
         tr("and give the file a different name.")},
        {tr("If you would like to open an existing file, use the"),
         tr("File Menu command 'Open Zentory File'.")},
        {tr("When you open this program in the future, it will"),
         tr("automatically open the last Zentory file you"), tr("used.")},
    };
    // Lines are 10 units apart and groups get 6 more: the first group sits at 30 and 40, the
    // second starts at 56, and the last line is at 138, above the button at 160.
    int y = 30;
    for (const QStringList &g : groups) {
        for (const QString &line : g) {
            auto *l = new QLabel(line, n);
            l->adjustSize();
            l->move(du.x(10), du.y(y));
            y += 10;
        }
        y += 6;
    }
    return n;
}

Notice *Notice::pressAdd(QWidget *parent)
{
    auto *n =
        new Notice(parent, QStringLiteral("PRESSADD"), tr("How to Add Asset Entries"), 155, 65);
    const platform::DialogUnits du(n->font());
    auto *l = new QLabel(tr("Please press ADD to enter a new Asset."), n);
    l->adjustSize();
    l->move((du.x(155) - l->width()) / 2, du.y(15));
    return n;
}

void newFileOpened(QWidget *parent)
{
    // Deleting the notice also takes it off its parent's child list, so the parent does not delete
    // it a second time.
    std::unique_ptr<Notice> n(Notice::newFileOpened(parent));
    n->exec();
}

void pressAdd(QWidget *parent)
{
    std::unique_ptr<Notice> n(Notice::pressAdd(parent));
    n->exec();
}

} // namespace windows
