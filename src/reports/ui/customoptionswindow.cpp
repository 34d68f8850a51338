/*
 * Shows the options of the custom report and writes each change straight into the caller's state.
 * The check boxes set which columns are printed, and the sort box decides which values the two
 * range boxes offer. Choosing another sort key walks the file once to rebuild that list. Print
 * takes over the boxes, converts date bounds and runs the caller's report before the window
 * closes; Cancel leaves a flag in the state. State, labels and file are held by reference and must
 * outlive the window.
 */
#include "reports/ui/customoptionswindow.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "reports/customqueue.h"
#include "reports/ui/pageview.h"
#include "windows/ui/artwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports::custom {

namespace {

// The range boxes take 80 characters of the 100 a bound holds.
constexpr int RangeEntryWidth = 80;

// The ten rows are 15 dialog units apart, from 50 to 50 + 9 x 15 = 185.
constexpr int Lines[] = {50, 65, 80, 95, 110, 125, 140, 155, 170, 185};

// The check boxes of the two columns, top to bottom.
const char *const kLeftColumn[] = {"PRINTTITLE",    "PRINTSTAR1",   "PRINTSTAR2",  "PRINTSTAR3",
                                   "PRINTCATEGORY", "PRINTREVIEW",  "PRINTRATING", "PRINTLOCATION",
                                   "PRINTDIRECTOR", "PRINTPRODUCER"};
const char *const kRightColumn[] = {
    "PRINTLENGTH",  "PRINTVALUE",   "PRINTDATE",    "PRINTCONDITION", "PRINTCUSTOM1",
    "PRINTCUSTOM2", "PRINTFIELD14", "PRINTFIELD16", "PRINTBIGREVIEW", "PRINTCAST"};

// Gives the index that m_checks and the state's print flags share. Callers use it without testing
// for -1, so every name in the two column lists must also be among the choices.
int choiceOfVariable(const char *variable)
{
    for (int i = 0; i < ChoiceCount; ++i)
        if (qstrcmp(choices()[i].variable, variable) == 0)
            return i;
    return -1;
}

QLabel *fixedText(QWidget *parent, const QString &text, QPoint at, bool navy = false)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // labels are the user's texts
    if (navy) {
        QPalette p = label->palette();
        // The shade is picked against the window's background colour, so it follows the palette in
        // use.
        p.setColor(QPalette::WindowText, windows::navyOn(p.color(QPalette::Window)));
        label->setPalette(p);
    }
    label->adjustSize();
    label->move(at);
    return label;
}

// Only the position and width of the area count; the height is the box's own, which is why callers
// pass 0 for it.
QComboBox *comboBox(QWidget *parent, const char *name, QRect at, int maxLength)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Return in the box must not add the typed text to the list of offered values.
    box->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(8);
    box->lineEdit()->setMaxLength(maxLength);
    box->setGeometry(at.x(), at.y(), at.width(), box->sizeHint().height());
    return box;
}

} // namespace

CustomOptionsWindow::CustomOptionsWindow(CustomOptions &state, const catalogue::FieldLabels &labels,
                                         platform::RecordFile &file, std::function<void()> print,
                                         QWidget *parent)
    : QDialog(parent), m_state(state), m_labels(labels), m_file(file), m_runReport(std::move(print))
{
    setObjectName(QStringLiteral("CUSTOMOPTIONS"));
    setWindowTitle(tr("Set Custom Report Options"));
    setWindowIcon(QApplication::windowIcon());
    const platform::DialogUnits du(platform::windowFont());
    setFont(platform::windowFont(8, true));
    setFixedSize(du.x(320), du.y(215));
    platform::centreOnScreen(this);

    // Range and cancel flag start anew each time the window is made, while the sort key, the ticks
    // and the list of values are taken over from the state.
    m_state.cancelPrint = false;
    m_state.rangeLow.clear();
    m_state.rangeHigh.clear();

    QLabel *heading = fixedText(this, tr("Select Options for Printing"), du.point(80, 5), true);
    heading->setFont(platform::windowFont(14, true));
    heading->adjustSize();
    fixedText(this, tr("Select Fields to print:"), du.point(15, 33), true);

    createChecks(du);
    createRangeBoxes(du);
    createButtons(du);
    // Comes last: the tab order needs the controls to exist, and filling the sort box earlier
    // sends no signal to sortByEvent(), which would walk the file.
    connectControls();
}

// The check box of every column, in two columns of ten.
void CustomOptionsWindow::createChecks(const platform::DialogUnits &du)
{
    const auto addColumn = [&](const char *const(&variables)[10], int x) {
        for (int line = 0; line < 10; ++line) {
            const int i = choiceOfVariable(variables[line]);
            const Choice &choice = choices()[i];
            auto *check = new QCheckBox(this);
            check->setObjectName(QLatin1String(choice.variable));
            check->setChecked(m_state.print[i]);
            // Label 0 marks a choice with a fixed text, shown in italics on the check box itself.
            // The others show the user's label in a separate text, where an ampersand is not taken
            // for a shortcut as it would be on a check box. The box then has no text of its own
            // and gets the label as its accessible name.
            if (choice.label == 0) {
                check->setText(QCoreApplication::translate("CustomReport", choice.text));
                QFont f = check->font();
                f.setItalic(true);
                check->setFont(f);
            } else {
                const int width = catalogue::FieldLabels::width(choice.label);
                auto *label =
                    fixedText(this, catalogue::leftChars(m_labels.label(choice.label), width),
                              du.point(x + 17, Lines[line]));
                label->setObjectName(QStringLiteral("FIELD%1").arg(choice.label));
                check->setAccessibleName(label->text());
            }
            check->adjustSize();
            check->move(du.point(x, Lines[line]));
            // Connected after the tick has been set from the state, so only later changes are
            // written back. The index is captured by value because it changes with each line.
            connect(check, &QCheckBox::toggled, this,
                    [this, i](bool on) { m_state.print[i] = on; });
            m_checks[i] = check;
        }
    };
    addColumn(kLeftColumn, 15);
    addColumn(kRightColumn, 80);
}

void CustomOptionsWindow::createRangeBoxes(const platform::DialogUnits &du)
{
    QLabel *sortByPrompt = fixedText(this, tr("Sort By:"), du.point(170, 33));
    m_sortBy = comboBox(this, "CUSTOMKEY", du.rect(170, 45, 130, 0), CustomKeyWidth);
    sortByPrompt->setBuddy(m_sortBy);
    m_sortBy->addItems(m_labels.tempFieldQueue());
    // Must follow addItems(), which selects the first entry of a box that was empty and so puts it
    // in the edit field.
    m_sortBy->setEditText(m_state.customKey);

    fixedText(this, tr("Select printing Range"), du.point(170, 70), true);
    QLabel *lowPrompt = fixedText(this, tr("Print from:"), du.point(170, 88));
    m_low = comboBox(this, "RANGELOW", du.rect(170, 100, 130, 0), RangeEntryWidth);
    lowPrompt->setBuddy(m_low);
    QLabel *highPrompt = fixedText(this, tr("To:"), du.point(170, 118));
    m_high = comboBox(this, "RANGEHIGH", du.rect(170, 130, 130, 0), RangeEntryWidth);
    highPrompt->setBuddy(m_high);
    // Offers the list already in the state until the sort box gets the focus or changes.
    fillRangeLists();
}

void CustomOptionsWindow::createButtons(const platform::DialogUnits &du)
{
    m_print = new QPushButton(previewIcon(QStringLiteral("print")), tr("Print"), this);
    m_print->setObjectName(QStringLiteral("PRINT2"));
    m_print->setGeometry(du.x(180), du.y(165), du.x(40), m_print->sizeHint().height());
    m_cancel = new QPushButton(windows::artwork::toolbarIcon(QStringLiteral("cancel")),
                               tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    m_cancel->setGeometry(du.x(250), du.y(165), du.x(40), m_cancel->sizeHint().height());
    // Return in a box takes what was typed; only a click or Space prints.
    m_print->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
}

void CustomOptionsWindow::connectControls()
{
    // Down the left column, down the right one, then the boxes and the buttons.
    QList<QWidget *> order;
    for (const auto *column : {&kLeftColumn, &kRightColumn})
        for (const char *variable : *column)
            order << m_checks[choiceOfVariable(variable)];
    order << m_sortBy << m_low << m_high << m_print << m_cancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_checks[0]->setFocus();

    // Focus can arrive at the box or at its edit field, so both are watched.
    m_sortBy->installEventFilter(this);
    m_sortBy->lineEdit()->installEventFilter(this);
    // One choice can raise several of these signals. sortByEvent() compares the key with the last
    // one built for, so the file is walked only once.
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &CustomOptionsWindow::sortByEvent);
    connect(m_sortBy, &QComboBox::activated, this, &CustomOptionsWindow::sortByEvent);
    connect(m_sortBy->lineEdit(), &QLineEdit::editingFinished, this,
            &CustomOptionsWindow::sortByEvent);
    // Typing only stores the text. The list is not rebuilt for each character but when editing
    // ends.
    connect(m_sortBy, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_state.customKey = text; });
    connect(m_low, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_state.rangeLow = text; });
    connect(m_high, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_state.rangeHigh = text; });
    connect(m_print, &QPushButton::clicked, this, &CustomOptionsWindow::print);
    connect(m_cancel, &QPushButton::clicked, this, &CustomOptionsWindow::cancel);
}

bool CustomOptionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn &&
        (watched == m_sortBy || watched == m_sortBy->lineEdit()))
        sortByEvent();
    // The event is passed on, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

// Brings the list of range values in line with the sort key. The key is stored even when the list
// is already built for it.
void CustomOptionsWindow::sortByEvent()
{
    const QString key = m_sortBy->currentText();
    m_state.customKey = key;
    if (m_builtFor == key)
        return;
    m_builtFor = key;
    // A large catalogue takes a moment to walk.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_state.customQueue = buildCustomQueue(m_file, key, m_labels);
    QApplication::restoreOverrideCursor();
    fillRangeLists();
}

void CustomOptionsWindow::fillRangeLists()
{
    for (QComboBox *box : {m_low, m_high}) {
        // Clearing and refilling the box replaces its text, so what the user typed is kept here
        // and put back afterwards.
        const QString shown = box->currentText();
        // Without this, the cleared text and then the first entry would be written to the state as
        // the range bound.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(m_state.customQueue);
        box->setEditText(shown);
    }
}

// Takes the three texts from the boxes, then converts date bounds in the state only, so the boxes
// keep what was typed. The conversion has to come before the report, which runs while this window
// is still open.
void CustomOptionsWindow::print()
{
    m_state.customKey = m_sortBy->currentText();
    m_state.rangeLow = m_low->currentText();
    m_state.rangeHigh = m_high->currentText();
    convertDateBounds(m_state, m_labels);
    // The callback may be empty; the window then just closes as accepted, with the options left in
    // the state.
    if (m_runReport)
        m_runReport();
    accept();
}

void CustomOptionsWindow::cancel()
{
    // Set before the window closes, so the flag is in the state by the time the caller gets
    // control back.
    m_state.cancelPrint = true;
    reject();
}

} // namespace reports::custom
