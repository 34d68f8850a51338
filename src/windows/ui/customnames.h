#pragma once

#include "platform/ui/messagebox.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace catalogue {
class FieldLabels;
}

namespace platform {
class DialogUnits;
}

namespace windows {

/// "Set Field Names": edits the eighteen labels in place. An entry's edit reaches the label
/// when the entry is left; only OK writes the settings file. A full entry beeps through
/// messages.
class CustomNamesDialog final : public QDialog {
    Q_OBJECT
public:
    CustomNamesDialog(catalogue::FieldLabels &labels, platform::MessageBox &messages,
                      QWidget *parent = nullptr);
    ~CustomNamesDialog() override;

    /// Entry of label k (1-based).
    QLineEdit *entry(int k) const { return m_entries[k - 1]; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *cancelButton() const { return m_cancel; }

    /// However the window closes, the labels take what the entries show.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createHeadings(const platform::DialogUnits &du);
    void createEntries(const platform::DialogUnits &du);
    void createButtons(const platform::DialogUnits &du);
    void setTabOrders();
    void commit(int k);
    void ok();
    void resetToDefaults();

    catalogue::FieldLabels &m_labels;
    platform::MessageBox &m_messages;
    std::array<QLineEdit *, 18> m_entries{};
    QPushButton *m_ok;
    QPushButton *m_reset;
    QPushButton *m_cancel;
};

/// Shows the window modally over labels. Whatever closes it, they keep the edits made in it.
void customNames(catalogue::FieldLabels &labels, platform::MessageBox &messages,
                 QWidget *parent = nullptr);

} // namespace windows
