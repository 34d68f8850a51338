#pragma once

#include "platform/ui/messagebox.h"
#include "reports/labeloptions.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace catalogue {
class FieldLabels;
}

namespace reports {

class RunContext;

/// "Label Options": per stock, the printer offset across and down (inches or millimetres) and
/// the code on every label with its field; "Print Test Sheet..." previews the stock's test
/// sheet with the offset shown. OK writes what changed to the settings file, Cancel nothing;
/// messages says when the file cannot be written.
class LabelOptionsWindow final : public QDialog {
    Q_OBJECT
public:
    using TestSheet = std::function<void(const QString &stock, const LabelOptions &options)>;

    /// The field list offers the labels as they stand.
    LabelOptionsWindow(platform::MessageBox &messages, QList<StockChoice> stocks,
                       const catalogue::FieldLabels &labels, TestSheet testSheet,
                       QWidget *parent = nullptr);

    /// The options as the window holds them for stock (read from the settings at opening).
    LabelOptions options(const QString &stock) const { return m_options.value(stock); }

    QComboBox *stockBox() const { return m_stock; }
    QDoubleSpinBox *acrossBox() const { return m_across; }
    QDoubleSpinBox *downBox() const { return m_down; }
    QRadioButton *inchesButton() const { return m_inches; }
    QRadioButton *millimetresButton() const { return m_millimetres; }
    QComboBox *codeBox() const { return m_code; }
    QComboBox *fieldBox() const { return m_field; }
    QPushButton *testSheetButton() const { return m_testSheet; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QGroupBox *createOffsetGroup();
    QGroupBox *createCodeGroup(const catalogue::FieldLabels &labels);
    QDialogButtonBox *createButtons();
    void layOut(QGroupBox *offset, QGroupBox *code, QDialogButtonBox *buttons);
    void connectControls();
    QString currentStock() const;
    void showStock();
    void setUnits(bool millimetres);
    void takeOffset();
    void takeCode();
    void save();

    platform::MessageBox &m_messages;
    QList<StockChoice> m_stocks;
    TestSheet m_printTestSheet;
    QHash<QString, LabelOptions> m_options;
    QHash<QString, LabelOptions> m_stored;
    bool m_inMillimetres = false;
    bool m_storedMillimetres = false;
    bool m_showing = false; // the boxes are being set, not edited

    QComboBox *m_stock;
    QDoubleSpinBox *m_across;
    QDoubleSpinBox *m_down;
    QRadioButton *m_inches;
    QRadioButton *m_millimetres;
    QComboBox *m_code;
    QComboBox *m_field;
    QPushButton *m_testSheet;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

/// Labels > Label Options...: the window over every label stock, its test sheet shown in the
/// preview.
void openLabelOptions(RunContext &context, QWidget *parent = nullptr);

/// Opens the window modally over the stocks; writes the options on OK.
void labelOptions(platform::MessageBox &messages, const QList<StockChoice> &stocks,
                  const catalogue::FieldLabels &labels,
                  const LabelOptionsWindow::TestSheet &testSheet, QWidget *parent = nullptr);

} // namespace reports
