#pragma once

#include "catalogue/assetrecord.h"

#include <QDialog>
#include <QPlainTextEdit>

class QLabel;
class QPushButton;

namespace windows {

/// Multi-line text box that takes no more than a set number of characters, whether typed,
/// pasted or dropped.
class LimitedTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(int limit, QWidget *parent = nullptr);
    int limit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    /// Characters that may still be inserted in place of the selection.
    int room() const;
    void enforceLimit();

    int m_limit;
    bool m_enforcing = false;
};

/// The notes and peripherals window: a heading, a framed text box and "OK". There is no
/// cancel: whichever way it closes, text() is what the box holds.
class NoteDialog final : public QDialog {
    Q_OBJECT
public:
    NoteDialog(const QString &title, const QString &heading, const QString &text, int limit,
               const QString &textName, QWidget *parent = nullptr);

    QString text() const;
    LimitedTextEdit *textBox() const { return m_text; }
    QLabel *heading() const { return m_heading; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLabel *m_heading;
    LimitedTextEdit *m_text;
    QPushButton *m_ok;
};

/// "Zentory Notes Page": edits record.contents (3000 characters) in place.
void commentWindow(catalogue::AssetRecord &record, QWidget *parent = nullptr);
/// "Zentory Peripherals Page": edits record.peripherals (5000 characters) in place.
void peripheralsWindow(catalogue::AssetRecord &record, QWidget *parent = nullptr);

} // namespace windows
