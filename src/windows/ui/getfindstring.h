#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace windows {

/// "Find Matching Entries": the search text (at most 20 characters) and the ignore-case box.
class GetFindStringDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    GetFindStringDialog(const QString &findString, bool ignoreCase, QWidget *parent = nullptr);

    /// What the entry holds, or blank after Cancel or the close box.
    QString findString() const;
    bool ignoreCase() const;

    QLineEdit *findStringEdit() const { return m_findString; }
    QCheckBox *ignoreCaseBox() const { return m_ignoreCase; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_findString;
    QCheckBox *m_ignoreCase;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

/// Shows the window modally; the user edits both values in place. Cancel (and the close
/// box) blanks findString, so a blank text on return means no search is wanted.
void getFindString(QString &findString, bool &ignoreCase, QWidget *parent = nullptr);

} // namespace windows
