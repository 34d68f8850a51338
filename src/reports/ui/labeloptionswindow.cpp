/*
 * Edits the label options of every stock in a working copy, m_options, keyed by stock name, and
 * writes only the differences from m_stored on OK. showStock() carries values from the copy to the
 * controls, takeOffset() and takeCode() carry edits back, and m_showing stops the first from
 * setting off the others. Offsets are held in whole thousandths of an inch; the unit buttons
 * change only how they are shown and typed. The test sheet is given the working copy, so it shows
 * edits not yet saved.
 */
#include "reports/ui/labeloptionswindow.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/isolate.h"
#include "platform/settings/inifile.h"
#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "reports/reportdefinitions.h"
#include "reports/ui/reportrun.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace reports {

namespace {

constexpr double kMillimetresPerInch = 25.4;

QDoubleSpinBox *offsetBox(const char *name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    // Each keystroke reports a new value, so the working copy is current even while the cursor is
    // still in the box. Range, decimals and suffix are left to setUnits().
    box->setKeyboardTracking(true);
    return box;
}

} // namespace

LabelOptionsWindow::LabelOptionsWindow(platform::MessageBox &messages, QList<StockChoice> stocks,
                                       const catalogue::FieldLabels &labels, TestSheet testSheet,
                                       QWidget *parent)
    : QDialog(parent), m_messages(messages), m_stocks(std::move(stocks)),
      m_printTestSheet(std::move(testSheet))
{
    setObjectName(QStringLiteral("LABELOPTIONS"));
    setWindowTitle(tr("Label Options"));
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    for (const StockChoice &s : std::as_const(m_stocks))
        m_options.insert(s.name, readLabelOptions(s.name));
    // The copy save() compares with; it must be taken before any control can change m_options.
    m_stored = m_options;
    m_inMillimetres = m_storedMillimetres = labelOffsetsInMillimetres();

    m_stock = new QComboBox(this);
    m_stock->setObjectName(QStringLiteral("STOCK"));
    for (const StockChoice &s : std::as_const(m_stocks))
        m_stock->addItem(s.menuText, s.name);
    QGroupBox *offset = createOffsetGroup();
    QGroupBox *code = createCodeGroup(labels);
    QDialogButtonBox *buttons = createButtons();
    layOut(offset, code, buttons);
    // Connected only once the boxes are filled: the first item added moves a combo box from index
    // -1 to 0, and takeCode() would take that for a choice of the user.
    connectControls();

    (m_inMillimetres ? m_millimetres : m_inches)->setChecked(true);
    // Needed although the button is connected: in inches the millimetre button was never on, so
    // checking the other one gives no toggled signal and the boxes would stay without range and
    // values.
    setUnits(m_inMillimetres);
    adjustSize();
    platform::centreOnScreen(this);
}

QGroupBox *LabelOptionsWindow::createOffsetGroup()
{
    auto *offset = new QGroupBox(tr("Printer Offset"), this);
    m_across = offsetBox("OFFSETACROSS", offset);
    m_down = offsetBox("OFFSETDOWN", offset);
    m_inches = new QRadioButton(tr("&Inches"), offset);
    m_inches->setObjectName(QStringLiteral("INCHES"));
    m_millimetres = new QRadioButton(tr("&Millimetres"), offset);
    m_millimetres->setObjectName(QStringLiteral("MILLIMETRES"));
    auto *units = new QHBoxLayout;
    units->addWidget(m_inches);
    units->addWidget(m_millimetres);
    units->addStretch();
    auto *offsetForm = new QFormLayout(offset);
    offsetForm->addRow(tr("&Across (+ right):"), m_across);
    offsetForm->addRow(tr("&Down (+ down):"), m_down);
    offsetForm->addRow(units);
    return offset;
}

// Code and field number travel as item data, and showStock() finds them by that data, so the
// entries can be reordered or translated without changing what is stored.
QGroupBox *LabelOptionsWindow::createCodeGroup(const catalogue::FieldLabels &labels)
{
    auto *code = new QGroupBox(tr("Code on Each Label"), this);
    m_code = new QComboBox(code);
    m_code->setObjectName(QStringLiteral("CODE"));
    m_code->addItem(tr("None"), int(LabelCode::None));
    m_code->addItem(tr("QR Code"), int(LabelCode::QrCode));
    m_code->addItem(tr("Code 128"), int(LabelCode::Code128));
    m_field = new QComboBox(code);
    m_field->setObjectName(QStringLiteral("CODEFIELD"));
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        m_field->addItem(labels.trimmed(k), k);
    auto *codeForm = new QFormLayout(code);
    codeForm->addRow(tr("&Code:"), m_code);
    codeForm->addRow(tr("&Field:"), m_field);
    return code;
}

QDialogButtonBox *LabelOptionsWindow::createButtons()
{
    m_testSheet = new QPushButton(tr("Print &Test Sheet..."), this);
    m_testSheet->setObjectName(QStringLiteral("TESTSHEET"));
    // Push buttons in a dialog are auto-default; without this, Enter would print the test sheet,
    // not press OK, while this button has the focus.
    m_testSheet->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    return buttons;
}

// The stock above the two groups, the test sheet and the buttons below them.
void LabelOptionsWindow::layOut(QGroupBox *offset, QGroupBox *code, QDialogButtonBox *buttons)
{
    auto *stockRow = new QFormLayout;
    stockRow->addRow(tr("&Stock:"), m_stock);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_testSheet);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(stockRow);
    layout->addWidget(offset);
    layout->addWidget(code);
    layout->addLayout(bottom);
}

void LabelOptionsWindow::connectControls()
{
    connect(m_stock, &QComboBox::currentIndexChanged, this, [this] { showStock(); });
    // One connection serves both buttons: they exclude each other within their group, so choosing
    // inches switches this one off and arrives here as false.
    connect(m_millimetres, &QRadioButton::toggled, this, [this](bool on) { setUnits(on); });
    connect(m_across, &QDoubleSpinBox::valueChanged, this, [this] { takeOffset(); });
    connect(m_down, &QDoubleSpinBox::valueChanged, this, [this] { takeOffset(); });
    connect(m_code, &QComboBox::currentIndexChanged, this, [this] { takeCode(); });
    connect(m_field, &QComboBox::currentIndexChanged, this, [this] { takeCode(); });
    connect(m_testSheet, &QPushButton::clicked, this, [this] {
        if (m_printTestSheet)
            m_printTestSheet(currentStock(), m_options.value(currentStock()));
    });
    connect(m_ok, &QPushButton::clicked, this, &LabelOptionsWindow::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The item data holds the stock's name, the key of m_options; the visible menu text may differ
// from it. With no stocks the name is empty.
QString LabelOptionsWindow::currentStock() const
{
    return m_stock->currentData().toString();
}

// Fills the controls from the working copy. An offset of 50 shows as 0.050 in or 1.27 mm. A code
// or field missing from its list leaves that box without a selection.
void LabelOptionsWindow::showStock()
{
    const LabelOptions o = m_options.value(currentStock());
    m_showing = true;
    const double scale = m_inMillimetres ? kMillimetresPerInch / 1000 : 1.0 / 1000;
    m_across->setValue(o.offsetAcross * scale);
    m_down->setValue(o.offsetDown * scale);
    m_code->setCurrentIndex(m_code->findData(int(o.code)));
    m_field->setCurrentIndex(m_field->findData(o.codeField));
    m_showing = false;
}

void LabelOptionsWindow::setUnits(bool millimetres)
{
    m_inMillimetres = millimetres;
    // The boxes still hold numbers in the old unit while m_inMillimetres already names the new
    // one. Without the guard, 0.057 in rounded to two decimals would be taken as 0.06 mm and
    // stored as 2 thousandths instead of 57.
    m_showing = true;
    for (QDoubleSpinBox *box : {m_across, m_down}) {
        if (millimetres) {
            box->setDecimals(2);
            box->setRange(-MaxLabelOffset * kMillimetresPerInch / 1000,
                          MaxLabelOffset * kMillimetresPerInch / 1000);
            box->setSingleStep(0.1);
            box->setSuffix(tr(" mm"));
        } else {
            box->setDecimals(3);
            box->setRange(-MaxLabelOffset / 1000.0, MaxLabelOffset / 1000.0);
            box->setSingleStep(0.005);
            box->setSuffix(tr(" in"));
        }
    }
    m_showing = false;
    // Runs after the new decimals and range are in place and converts from the stored thousandths,
    // not from the boxes, so switching units back and forth does not add up rounding errors.
    showStock();
}

// Takes both offsets whichever box changed, for the stock now selected.
void LabelOptionsWindow::takeOffset()
{
    if (m_showing)
        return;
    // 1.27 mm times 1000 / 25.4 gives 50. Rounding matters because the product can fall just below
    // the whole number. Two decimals of a millimetre are fine enough to come back exactly: 1
    // thousandth shows as 0.03 mm, which gives 1.18 and rounds to 1.
    const double toThousandths = m_inMillimetres ? 1000 / kMillimetresPerInch : 1000;
    LabelOptions &o = m_options[currentStock()];
    o.offsetAcross = int(std::lround(m_across->value() * toThousandths));
    o.offsetDown = int(std::lround(m_down->value() * toThousandths));
}

void LabelOptionsWindow::takeCode()
{
    if (m_showing)
        return;
    LabelOptions &o = m_options[currentStock()];
    o.code = LabelCode(m_code->currentData().toInt());
    o.codeField = m_field->currentData().toInt();
}

void LabelOptionsWindow::save()
{
    bool written = true;
    // The write stands before "&& written" so that one failure does not keep the remaining stocks
    // from being tried; written stays false once any write has failed.
    for (const StockChoice &s : std::as_const(m_stocks))
        if (m_options.value(s.name) != m_stored.value(s.name))
            written = writeLabelOptions(s.name, m_options.value(s.name)) && written;
    if (m_inMillimetres != m_storedMillimetres)
        written = setLabelOffsetsInMillimetres(m_inMillimetres) && written;
    if (!written)
        m_messages.show(
            tr("The label options could not be written to %1.")
                .arg(catalogue::isolated(QDir::toNativeSeparators(platform::IniFile().path()))),
            tr("Label Options"), platform::Icon::Exclamation, platform::Button::Ok,
            platform::Button::Ok);
    // The window closes even after a failed write, once the message has been answered; edits that
    // did not reach the file go with it.
    accept();
}

void labelOptions(platform::MessageBox &messages, const QList<StockChoice> &stocks,
                  const catalogue::FieldLabels &labels,
                  const LabelOptionsWindow::TestSheet &testSheet, QWidget *parent)
{
    // exec() blocks until the window closes, so the references passed in need to last only for
    // this call.
    LabelOptionsWindow window(messages, stocks, labels, testSheet, parent);
    window.exec();
}

} // namespace reports

namespace reports {

void openLabelOptions(RunContext &context, QWidget *parent)
{
    labelOptions(
        context.messages, labelStocks(), context.labels,
        [&context](const QString &stock, const LabelOptions &options) {
            // The options come from the open window, not from the settings file. When testSheet()
            // has nothing to give for the stock, no preview opens.
            if (const auto sheet = testSheet(stock, options))
                previewSheet(context, *sheet, testSheetLabels(stock));
        },
        parent);
}

} // namespace reports
