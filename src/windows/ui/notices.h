#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace windows {

/// A centred modal notice: a heading (may be empty), lines of text and a default "&OK".
class Notice final : public QDialog {
    Q_OBJECT
public:
    QPushButton *okButton() const { return m_ok; }
    /// The texts shown, heading first when there is one.
    QStringList texts() const;

    /// NEWFILEOPENED, "New File Opened".
    static Notice *newFileOpened(QWidget *parent = nullptr);
    /// PRESSADD, "How to Add Asset Entries".
    static Notice *pressAdd(QWidget *parent = nullptr);

private:
    Notice(QWidget *parent, const QString &name, const QString &title, int width, int height);

    QPushButton *m_ok = nullptr;
};

/// Open the notice, wait for OK or the close box, close it.
void newFileOpened(QWidget *parent = nullptr);
void pressAdd(QWidget *parent = nullptr);

} // namespace windows
