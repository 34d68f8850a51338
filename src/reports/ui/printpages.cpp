/*
 * Asks which pages to print and returns the answer as a PageRange. The window starts from the
 * previous answer and changes it only when it closes, through print() or reject(). Which radio
 * button is in force follows the keyboard focus: an event filter on both buttons passes the change
 * to setAllPages(), which also enables or disables the number fields. Label stocks get an extra
 * row, and the code below it allows for that row being absent.
 */
#include "reports/ui/printpages.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace reports {

// Copying the previous answer is what lets a cancelled window return the old range.
PrintPagesWindow::PrintPagesWindow(const PageRange &previous, QWidget *parent)
    : QDialog(parent), m_answer(previous)
{
    setObjectName(QStringLiteral("PRINTPAGE"));
    setWindowTitle(tr("Choose Pages to Print"));
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    const platform::DialogUnits du(font());
    // A label stock also asks where to start on the first sheet, in a row of its own.
    const int extra = previous.labelsPerSheet > 0 ? 20 : 0;
    // As wide as its title needs, the same size in every language.
    setFixedSize(qMax(du.x(150), platform::titleBarWidth(QStringLiteral("Choose Pages to Print"))),
                 du.y(130 + extra));
    platform::centreOnScreen(this);

    createHeading(du);
    createRangeControls(du);
    if (extra)
        createStartLabel(du, previous.labelsPerSheet);
    createButtons(du, extra);
    // Runs after the controls exist, since it links the widgets through their member pointers.
    setTabOrders();

    // The filters see the radios' focus events before the buttons do, whether the focus came by
    // mouse, Tab or shortcut.
    m_allPages->installEventFilter(this);
    m_range->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &PrintPagesWindow::print);
    connect(m_cancel, &QPushButton::clicked, this, &PrintPagesWindow::reject);

    m_allPages->setChecked(true);
    // Checking the button does not call setAllPages(), so this call brings the flag and the
    // disabled number fields into line with it.
    setAllPages(true);
    m_allPages->setFocus();
}

void PrintPagesWindow::createHeading(const platform::DialogUnits &du)
{
    auto *heading = new QLabel(tr("Choose Print Range"), this);
    heading->setFont(platform::windowFont(14, true));
    QPalette navy = heading->palette();
    // Only the text colour of the palette copy changes; it is chosen against the window
    // background.
    navy.setColor(QPalette::WindowText, windows::navyOn(navy.color(QPalette::Window)));
    heading->setPalette(navy);
    heading->move(du.point(15, 10));
    heading->adjustSize();
}

void PrintPagesWindow::createRangeControls(const platform::DialogUnits &du)
{
    auto *group = new QGroupBox(tr("Print Range"), this);
    // The group is a frame only. Both radios are children of the window, and sharing that parent
    // is what makes them exclude each other.
    group->setGeometry(du.rect(15, 30, 120, 72));

    m_allPages = new QRadioButton(tr("All Pages"), this);
    m_allPages->setObjectName(QStringLiteral("ALLPAGES"));
    m_allPages->move(du.point(20, 42));
    m_allPages->adjustSize();
    m_range = new QRadioButton(tr("Range"), this);
    m_range->setObjectName(QStringLiteral("RANGE"));
    m_range->move(du.point(20, 66));
    m_range->adjustSize();

    // One validator serves both fields. It accepts an empty field, and six digits, at most 999999,
    // fit an int.
    const auto *sixDigits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this);
    auto entry = [&](const char *name, int y) {
        auto *edit = new QLineEdit(QStringLiteral("0"), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setValidator(sixDigits);
        edit->setMaxLength(6);
        edit->setAlignment(Qt::AlignRight);
        edit->setGeometry(du.rect(80, y, 40, 12));
        return edit;
    };
    m_fromPage = entry("FROMPAGE", 66);
    m_toPage = entry("TOPAGE", 84);
    // The range has no prompts of its own on the window.
    m_fromPage->setAccessibleName(tr("From page"));
    m_toPage->setAccessibleName(tr("To page"));
}

void PrintPagesWindow::createStartLabel(const platform::DialogUnits &du, int labelsPerSheet)
{
    auto *prompt = new QLabel(tr("Start at &label:"), this);
    prompt->move(du.point(15, 109));
    prompt->adjustSize();
    m_startLabel = new QSpinBox(this);
    m_startLabel->setObjectName(QStringLiteral("STARTLABEL"));
    // Limits the start to labels that exist on one sheet: with 30 labels per sheet the choice is 1
    // to 30.
    m_startLabel->setRange(1, labelsPerSheet);
    m_startLabel->setValue(1);
    m_startLabel->setAlignment(Qt::AlignRight);
    m_startLabel->setToolTip(tr("Counted across, then down; 1 to %1").arg(labelsPerSheet));
    m_startLabel->setGeometry(du.rect(80, 107, 40, 12));
    prompt->setBuddy(m_startLabel);
}

void PrintPagesWindow::createButtons(const platform::DialogUnits &du, int extra)
{
    m_ok = new QPushButton(tr("Print"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    // The extra row pushes the buttons down: y is 110 on a page report and 130 with the start
    // label.
    m_ok->setGeometry(du.rect(38, 110 + extra, 36, 14));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    // Keeps Print the default button, so Enter does not turn into Cancel when the focus reaches
    // this one.
    m_cancel->setAutoDefault(false);
    m_cancel->setGeometry(du.rect(78, 110 + extra, 36, 14));
}

void PrintPagesWindow::setTabOrders()
{
    QWidget *order[] = {m_allPages, m_range, m_fromPage, m_toPage, m_startLabel, m_ok, m_cancel};
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (!w)
            continue; // no start label on a page report
        // Tab order is set in pairs, so a skipped control must not become previous; m_toPage is
        // then linked straight to m_ok.
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

bool PrintPagesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on afterwards, so the radio still handles its own focus.
    if (event->type() == QEvent::FocusIn && (watched == m_allPages || watched == m_range))
        setAllPages(watched == m_allPages);
    return QDialog::eventFilter(watched, event);
}

void PrintPagesWindow::setAllPages(bool all)
{
    m_allPagesInForce = all;
    // The radio with the focus is the one in force, however it got there.
    (all ? m_allPages : m_range)->setChecked(true);
    // The numbers can be edited only while the range is in force; text already typed stays there
    // when All Pages is chosen again.
    m_fromPage->setEnabled(!all);
    m_toPage->setEnabled(!all);
}

void PrintPagesWindow::print()
{
    m_answer.ok = true;
    // Without the extra row there is no box to read, and printing starts at the first label.
    m_answer.startLabel = m_startLabel ? m_startLabel->value() : 1;
    if (m_allPagesInForce) {
        m_answer.from = -1;
        m_answer.to = -1;
    } else {
        // An empty field converts to 0, the same value as an untouched one.
        m_answer.from = m_fromPage->text().toInt();
        m_answer.to = m_toPage->text().toInt();
    }
    // Comes last because it ends exec(), after which printPages() reads the answer.
    accept();
}

// Going on with the range of an earlier run after Escape would print what was not asked for.
void PrintPagesWindow::reject()
{
    // Touches the flag alone; from, to and startLabel keep the values the window was opened with.
    m_answer.ok = false;
    QDialog::reject();
}

PageRange printPages(const PageRange &previous, QWidget *parent)
{
    PrintPagesWindow window(previous, parent);
    window.exec();
    // Returned by value, so the answer outlives the window, which is destroyed here.
    return window.answer();
}

} // namespace reports
