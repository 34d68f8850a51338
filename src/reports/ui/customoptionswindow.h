#pragma once

#include "reports/customchoices.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;

namespace platform {
class DialogUnits;
}
class QPushButton;

namespace reports::custom {

/// "Set Custom Report Options" (CUSTOMOPTIONS): the check boxes, the Sort By box and the
/// range boxes edit `state` in place. Every event of the Sort By box rebuilds CUSTOMQUEUE from
/// `file`; Print converts date bounds and calls `print` (CUSTOMREPORT2), then closes.
class CustomOptionsWindow final : public QDialog {
    Q_OBJECT
public:
    CustomOptionsWindow(CustomOptions &state, const catalogue::FieldLabels &labels,
                        platform::RecordFile &file, std::function<void()> print,
                        QWidget *parent = nullptr);

    /// Check box of the choice at print order position i (0-based).
    QCheckBox *checkBox(int i) const { return m_checks[i]; }
    QComboBox *sortBy() const { return m_sortBy; }
    QComboBox *rangeLow() const { return m_low; }
    QComboBox *rangeHigh() const { return m_high; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sortByEvent();
    void createChecks(const platform::DialogUnits &du);
    void createRangeBoxes(const platform::DialogUnits &du);
    void createButtons(const platform::DialogUnits &du);
    void connectControls();
    void fillRangeLists();
    void print();
    void cancel();

    CustomOptions &m_state;
    const catalogue::FieldLabels &m_labels;
    platform::RecordFile &m_file;
    std::function<void()> m_runReport;
    /// The Sort By text CUSTOMQUEUE was built for in this window; a rebuild for the same text
    /// reads the same file and gives the same list.
    std::optional<QString> m_builtFor;

    std::array<QCheckBox *, ChoiceCount> m_checks{};
    QComboBox *m_sortBy;
    QComboBox *m_low;
    QComboBox *m_high;
    QPushButton *m_print;
    QPushButton *m_cancel;
};

} // namespace reports::custom
