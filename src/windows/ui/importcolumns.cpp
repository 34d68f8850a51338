/*
 * Lets the user map the columns of a delimited file to catalogue fields while looking at its first
 * rows. The constructor sets the separator and the names box from the inspection, and showRows
 * builds the table from them, with a row of drop-downs on top. Changing either option runs
 * showRows again, which replaces the drop-downs and guesses afresh, so earlier picks are lost.
 * Choosing a field goes through picked, which keeps fields unique, and updateOk, which allows OK
 * only with a title column. layout reads the answer from the widgets.
 */
#include "windows/ui/importcolumns.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"
#include "windows/ui/artwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace windows {

namespace {

constexpr int kShownRows = 10;
// More columns than any record has fields are not worth a drop-down each.
constexpr int kMostColumns = 60;
// In the order of the items in m_separator, whose index picks from this array; the two must change
// together.
const char kSeparators[] = {',', ';', '\t'};

int titleColumn()
{
    // The pointer's distance from the start of the column table gives the title's index, the same
    // numbering that the drop-downs carry as item data.
    return int(catalogue::column("title") - catalogue::columns().data());
}

// Scrolls the table to a drop-down that takes the focus from the keyboard.
class ShowOnFocus final : public QObject {
public:
    ShowOnFocus(QTableWidget *table, int column, QObject *parent)
        : QObject(parent), m_table(table), m_column(column)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_table->scrollTo(m_table->model()->index(0, m_column));
        // False lets the drop-down handle the event as usual; the filter only watches.
        return false;
    }

private:
    QTableWidget *m_table;
    int m_column;
};

} // namespace

// The inspection is copied, but the labels are kept by reference and must outlive the window.
ImportColumns::ImportColumns(const exchange::CsvInspection &inspection,
                             const catalogue::FieldLabels &labels, QWidget *parent)
    : QDialog(parent), m_inspection(inspection), m_labels(labels)
{
    setObjectName(QStringLiteral("IMPORTCOLUMNS"));
    setWindowTitle(tr("Import Columns"));
    setWindowIcon(artwork::applicationIcon());
    setModal(true);
    setFont(platform::windowFont(8));

    auto *intro = new QLabel(tr("The columns of this file are not known. Pick the field each "
                                "column goes into, or (skip) to leave it out."),
                             this);
    intro->setWordWrap(true);
    m_separator = new QComboBox(this);
    m_separator->setObjectName(QStringLiteral("SEPARATOR"));
    m_separator->addItems({tr("Comma"), tr("Semicolon"), tr("Tab")});
    const char *at =
        std::find(std::begin(kSeparators), std::end(kSeparators), inspection.layout.separator);
    // A separator that is not in the list falls back to the first item, Comma.
    m_separator->setCurrentIndex(at == std::end(kSeparators) ? 0 : int(at - kSeparators));
    auto *separatorLabel = new QLabel(tr("&Separator:"), this);
    separatorLabel->setBuddy(m_separator);
    m_namesLine = new QCheckBox(tr("&First line holds column names"), this);
    m_namesLine->setObjectName(QStringLiteral("NAMESLINE"));
    const QList<QStringList> rows = exchange::splitRows(
        inspection.head, inspection.layout.separator, inspection.layout.encoding, 1);
    const exchange::NameMatch names = exchange::matchNames(rows.value(0), m_labels);
    // One recognised name in the first row is enough to tick the box. An empty file yields an
    // empty row here and leaves it unticked if no column matches.
    m_namesLine->setChecked(
        std::any_of(names.columns.begin(), names.columns.end(), [](int c) { return c >= 0; }));

    m_rows = new QTableWidget(this);
    m_rows->setObjectName(QStringLiteral("ROWS"));
    // With this and NoFocus the table stays out of the Tab chain, so the keyboard moves between
    // the drop-downs in the order set by orderFocus.
    m_rows->setTabKeyNavigation(false);
    m_rows->setFocusPolicy(Qt::NoFocus);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("HINT"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CANCEL"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *options = new QHBoxLayout;
    options->addWidget(separatorLabel);
    options->addWidget(m_separator);
    options->addSpacing(16);
    options->addWidget(m_namesLine);
    options->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(options);
    layout->addWidget(m_rows, 1);
    layout->addWidget(m_hint);
    layout->addWidget(m_buttons);

    // Connected only once the widgets and their starting values are in place: showRows uses the
    // table, the hint and the buttons, which did not exist when the options were set above. The
    // call below then fills the table for the first time.
    connect(m_separator, &QComboBox::currentIndexChanged, this, &ImportColumns::showRows);
    connect(m_namesLine, &QCheckBox::toggled, this, &ImportColumns::showRows);
    showRows();
    const platform::DialogUnits du(font());
    resize(du.x(320), du.y(200));
    platform::centreOnScreen(this);
}

void ImportColumns::showRows()
{
    const char separator = kSeparators[std::max(0, m_separator->currentIndex())];
    const bool namesLine = m_namesLine->isChecked();
    // Asks for 11 rows: with a names line the first turns into headings and up to 10 remain as
    // data.
    const QList<QStringList> rows = exchange::splitRows(
        m_inspection.head, separator, m_inspection.layout.encoding, kShownRows + 1);
    // Starts at 1 so that a file without rows still gets a column and a drop-down. The widest row
    // decides, up to kMostColumns.
    int columns = 1;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(std::min<qsizetype>(row.size(), kMostColumns)));
    const exchange::NameMatch names =
        namesLine ? exchange::matchNames(rows.value(0), m_labels) : exchange::NameMatch();
    const qsizetype first = namesLine ? 1 : 0;

    m_rows->clear();
    // Clearing the table drops its cell widgets too, so the pointers to the old drop-downs must go
    // with them.
    m_pickers.clear();
    m_rows->setColumnCount(columns);
    // Row 0 holds the drop-downs. With 11 rows read and a names line, that makes 1 + 10 = 11 table
    // rows; the lower bound of 0 covers an empty file with the box ticked.
    m_rows->setRowCount(int(1 + std::max<qsizetype>(0, rows.size() - first)));
    QStringList headings;
    for (int i = 0; i < columns; ++i) {
        const QString name = namesLine ? rows.value(0).value(i).trimmed() : QString();
        headings << (name.isEmpty() ? tr("Column %1").arg(i + 1) : name);
    }
    m_rows->setHorizontalHeaderLabels(headings);
    // The blank heading belongs to the row of drop-downs. Data rows keep their number in the file,
    // so they start at 2 below a names line.
    QStringList lines{QString()};
    for (qsizetype r = first; r < rows.size(); ++r)
        lines << QString::number(r + 1);
    m_rows->setVerticalHeaderLabels(lines);

    for (int i = 0; i < columns; ++i) {
        // There may be fewer matches than columns, or none without a names line; -1 then selects
        // (skip).
        int guess = i < int(names.columns.size()) ? names.columns[size_t(i)] : -1;
        // Without names the first column is taken for the title, which gives OK a valid starting
        // choice.
        if (!namesLine && i == 0)
            guess = titleColumn();
        addPicker(i, headings.at(i), guess);
        // Row r of the file lands one below the drop-downs: with a names line, r = 1 goes to table
        // row 1. A short row gives empty cells.
        for (qsizetype r = first; r < rows.size(); ++r)
            m_rows->setItem(int(r - first + 1), i, new QTableWidgetItem(rows.at(r).value(i)));
    }
    m_rows->resizeColumnsToContents();
    // The contents alone may be narrower than the drop-down, so each column is widened to fit it.
    for (int i = 0; i < columns; ++i)
        m_rows->setColumnWidth(
            i, std::max(m_rows->columnWidth(i), m_pickers.at(i)->sizeHint().width()));
    orderFocus();
    updateOk();
}

void ImportColumns::addPicker(int column, const QString &heading, int guess)
{
    auto *picker = new QComboBox;
    picker->setObjectName(QStringLiteral("COLUMN%1").arg(column + 1));
    picker->setAccessibleName(tr("Field of %1").arg(heading));
    picker->addItem(tr("(skip)"), -1);
    for (const exchange::ImportField &f : exchange::importFields(m_labels))
        picker->addItem(f.name, f.column);
    // findData gives -1 for a guess that is not offered, which becomes index 0, (skip).
    picker->setCurrentIndex(std::max(0, picker->findData(guess)));
    // The filter is a child of the drop-down and is deleted along with it.
    picker->installEventFilter(new ShowOnFocus(m_rows, column, picker));
    // activated fires only on a choice by the user, so the setCurrentIndex calls in picked do not
    // set off further rounds.
    connect(picker, &QComboBox::activated, this, [this, column] { picked(column); });
    m_rows->setCellWidget(0, column, picker);
    m_pickers << picker;
}

// The keyboard goes through the options, the drop-downs left to right, then the buttons.
void ImportColumns::orderFocus()
{
    QWidget *previous = m_namesLine;
    setTabOrder(m_separator, m_namesLine);
    for (QComboBox *picker : m_pickers) {
        setTabOrder(previous, picker);
        previous = picker;
    }
    setTabOrder(previous, m_buttons->button(QDialogButtonBox::Ok));
    setTabOrder(m_buttons->button(QDialogButtonBox::Ok),
                m_buttons->button(QDialogButtonBox::Cancel));
}

void ImportColumns::picked(int column)
{
    // A field takes one column: picked again, it leaves the other.
    const int field = m_pickers.at(column)->currentData().toInt();
    // If column 1 has the title and the user picks it for column 3, column 1 goes back to (skip).
    // The -1 of (skip) itself may appear any number of times.
    for (int i = 0; i < m_pickers.size(); ++i)
        if (i != column && field >= 0 && m_pickers.at(i)->currentData().toInt() == field)
            m_pickers.at(i)->setCurrentIndex(0);
    updateOk();
}

void ImportColumns::updateOk()
{
    // Must run after each change to the drop-downs, as OK and the hint are not updated elsewhere.
    const bool named = std::any_of(m_pickers.begin(), m_pickers.end(), [](QComboBox *p) {
        return p->currentData().toInt() == titleColumn();
    });
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(named);
    m_hint->setText(named ? QString() : tr("Pick the column that holds the asset's name."));
}

exchange::CsvLayout ImportColumns::layout() const
{
    exchange::CsvLayout layout;
    layout.encoding = m_inspection.layout.encoding;
    layout.separator = kSeparators[std::max(0, m_separator->currentIndex())];
    layout.decimalComma = layout.separator == ';';
    layout.namesLine = m_namesLine->isChecked();
    // One entry per drop-down, in file order, with -1 for a column left out.
    for (QComboBox *picker : m_pickers)
        layout.columns.push_back(picker->currentData().toInt());
    return layout;
}

QComboBox *ImportColumns::picker(int column) const
{
    // Gives a null pointer for a column out of range. The pointer is valid only until showRows
    // next rebuilds the table.
    return m_pickers.value(column);
}

int ImportColumns::columns() const
{
    return int(m_pickers.size());
}

std::optional<exchange::CsvLayout> ImportColumns::choose(const exchange::CsvInspection &inspection,
                                                         const catalogue::FieldLabels &labels,
                                                         QWidget *parent)
{
    ImportColumns window(inspection, labels, parent);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.layout();
}

} // namespace windows
