/*
 * Builds two small modal dialogs in code, with positions in dialog units that follow the window
 * font. Each helper function creates its window on the stack, runs it and reads the result before
 * the window is destroyed. The jump dialog honours its result code, while the display dialog gives
 * back whatever its boxes hold.
 */
#include "reports/ui/previewdialogs.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "reports/ui/clampspinbox.h"
#include "reports/ui/statusmessages.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace reports {

namespace {

// Must run before the dialog units are made from font(), otherwise the layout would be measured
// with the font the dialog had before.
void setUpWindow(QDialog &dialog, const char *name, const QString &title)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QApplication::windowIcon());
    dialog.setFont(platform::windowFont());
}

} // namespace

JumpWindow::JumpWindow(int currentPage, int totalPages, QWidget *parent, int firstPage)
    : QDialog(parent), m_startPage(currentPage)
{
    setUpWindow(*this, "JUMPWINDOW", tr("Jump to a Report Page"));
    const platform::DialogUnits du(font());

    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    const int barHeight = bar->sizeHint().height();
    // The page row takes 26 units and the status bar is added below at its own preferred height,
    // so the bar is created first. The size has to be final before the window is centred.
    setFixedSize(du.x(181), du.y(26) + barHeight);
    bar->setGeometry(0, du.y(26), du.x(181), barHeight);
    platform::centreOnScreen(this);
    auto *messages = new StatusMessages(this, bar);

    auto *prompt = new QLabel(tr("&Page:"), this);
    prompt->setGeometry(du.rect(5, 8, 24, 10));
    // The upper limit is never below the lower one: with totalPages 0 and firstPage 1 the range is
    // 1 to 1.
    m_page = new ClampSpinBox(firstPage, qMax(totalPages, firstPage), 5, this);
    m_page->setObjectName(QStringLiteral("JUMPPAGE"));
    m_page->setValue(currentPage);
    m_page->setGeometry(du.rect(30, 7, 50, 12));
    // The buddy makes the prompt's Alt+P shortcut move the focus to the page box.
    prompt->setBuddy(m_page);
    messages->watch(m_page, tr("Select a page of the report"));

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setGeometry(du.rect(89, 7, 40, 12));
    messages->watch(m_ok, tr("Jump to the selected page"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    // Without this, Cancel would become the default button when it gets the focus, and Enter would
    // then cancel instead of pressing OK.
    m_cancel->setAutoDefault(false);
    m_cancel->setGeometry(du.rect(134, 7, 40, 12));
    messages->watch(m_cancel, tr("Cancel this selection"));

    // accept() and reject() set the result code that page() depends on.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_page->setFocus();
    // With the number selected, the first digit typed replaces it.
    m_page->selectAll();
}

int JumpWindow::page() const
{
    // The result code is Rejected until OK is pressed, so Escape, the close box and a window that
    // has not been run yet all give the starting page.
    return result() == QDialog::Accepted ? m_page->value() : m_startPage;
}

SelectWindow::SelectWindow(int across, int down, QWidget *parent) : QDialog(parent)
{
    setUpWindow(*this, "SELECTWINDOW", tr("Change the Report Display"));
    const platform::DialogUnits du(font());
    // As wide as its title needs, the same size in every language.
    setFixedSize(
        qMax(du.x(141), platform::titleBarWidth(QStringLiteral("Change the Report Display"))),
        du.y(64));

    // The boxes are frames only: the inputs are children of the window, not of the groups, so
    // their positions count from the window's corner. Creating the inputs later stacks them above
    // the frames.
    auto *pages = new QGroupBox(tr("Pages Displayed"), this);
    pages->setGeometry(du.rect(3, 2, 135, 43));
    auto *acrossGroup = new QGroupBox(tr("Across"), this);
    acrossGroup->setGeometry(du.rect(7, 10, 62, 32));
    auto *downGroup = new QGroupBox(tr("Down"), this);
    downGroup->setGeometry(du.rect(72, 10, 62, 32));

    m_across = new ClampSpinBox(1, 10, 2, this);
    m_across->setObjectName(QStringLiteral("INPUT:PAGESACROSS"));
    m_across->setValue(across);
    m_across->setGeometry(du.rect(13, 22, 50, 12));
    // The inputs have no label of their own, so screen readers get the group's title.
    m_across->setAccessibleName(acrossGroup->title());
    m_down = new ClampSpinBox(1, 10, 2, this);
    m_down->setObjectName(QStringLiteral("INPUT:PAGESDOWN"));
    m_down->setValue(down);
    m_down->setGeometry(du.rect(79, 22, 50, 12));
    m_down->setAccessibleName(downGroup->title());

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setGeometry(du.rect(98, 47, 40, 14));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_across->setFocus();
    m_across->selectAll();
}

int SelectWindow::across() const
{
    // Read without regard to the result code, so an edit counts even when the window is closed
    // with Escape.
    return m_across->value();
}
int SelectWindow::down() const
{
    return m_down->value();
}

int jumpToPage(int currentPage, int totalPages, QWidget *parent, int firstPage)
{
    JumpWindow window(currentPage, totalPages, parent, firstPage);
    window.exec();
    return window.page();
}

void selectDisplay(int &across, int &down, QWidget *parent)
{
    SelectWindow window(across, down, parent);
    window.exec();
    // The arguments are both input and output; a caller that needs the old values must copy them
    // first.
    across = window.across();
    down = window.down();
}

} // namespace reports
