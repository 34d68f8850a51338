#pragma once

#include "exchange/csvlayout.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace windows {

/// "Import Columns": the first rows of a comma-delimited file whose layout is not known, a
/// drop-down over each column to pick the field it fills (or "(skip)"), the separator and
/// whether the first line holds names. OK is offered once a column is the asset's name.
class ImportColumns final : public QDialog {
    Q_OBJECT
public:
    /// The drop-downs offer the fields under labels and guess by them.
    ImportColumns(const exchange::CsvInspection &inspection, const catalogue::FieldLabels &labels,
                  QWidget *parent = nullptr);

    /// The layout picked so far.
    exchange::CsvLayout layout() const;
    /// The drop-down over column (from 0) of the file.
    QComboBox *picker(int column) const;
    int columns() const;

    /// Shows the window for inspection; the layout picked, or nothing on Cancel.
    static std::optional<exchange::CsvLayout> choose(const exchange::CsvInspection &inspection,
                                                     const catalogue::FieldLabels &labels,
                                                     QWidget *parent = nullptr);

private:
    void showRows();
    void addPicker(int column, const QString &heading, int guess);
    void orderFocus();
    void picked(int column);
    void updateOk();

    exchange::CsvInspection m_inspection;
    const catalogue::FieldLabels &m_labels;
    QComboBox *m_separator;
    QCheckBox *m_namesLine;
    QTableWidget *m_rows;
    QLabel *m_hint;
    QDialogButtonBox *m_buttons;
    QList<QComboBox *> m_pickers;
};

} // namespace windows
