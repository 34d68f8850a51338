#pragma once

#include "catalogue/assetrecord.h"
#include "platform/ui/messagebox.h"

#include <QKeySequence>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace catalogue {
class FieldLabels;
}

namespace mainwindow {

/// The main window's edit form: the prompts FC1 .. FC18 and the eighteen fields bound to the
/// record buffer, with their entry pictures (sN lengths, money, dates). It reports each new
/// visit of one of its fields by the user, and each edit. It beeps through messages at an
/// amount or date it cannot read.
class EditForm final : public QObject {
    Q_OBJECT
public:
    /// Records each control the form makes under its name.
    using Keep = std::function<void(QWidget *control, const QString &name)>;
    /// True for keys the window's menu owns, which the fields must not take.
    using Reserved = std::function<bool(const QKeySequence &keys)>;

    EditForm(QWidget *client, platform::MessageBox &messages, const Keep &keep, Reserved reserved,
             QObject *parent = nullptr);

    /// Shows FC1 .. FC18, the prompts of labels; keepHeight leaves the prompts' present
    /// heights.
    void showPrompts(const catalogue::FieldLabels &labels, bool keepHeight);
    void show(const catalogue::AssetRecord &record);
    void read(catalogue::AssetRecord &record) const;
    /// The first amount or date field whose typed text reads as no amount or no date (its
    /// column name), or nullptr.
    const char *unreadable() const;
    /// What a field holds as typed.
    QString typedText(const char *column) const;
    /// A read-only form still takes the focus (a visit) but no typing.
    void setEditable(bool editable);
    /// Focus and selection from the program: no visit.
    void focus(const char *column);
    void select(const char *column, int start, int length);
    /// The drop-down lists of the category and supplier fields; the typed text stays.
    void setChoices(const char *column, const QStringList &choices);
    /// One item in or out of a drop list; the typed text stays. False when column has none
    /// or index is out of range.
    bool insertChoice(const char *column, int index, const QString &choice);
    bool removeChoice(const char *column, int index);

signals:
    /// The user moved into a field (by mouse, keyboard or a click into the inactive window).
    void fieldEntered();
    /// The user changed a field: typed, pasted or chose from a drop list.
    void fieldEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Entry { Text, Combo, Money, Date };
    struct Field {
        int prompt;          // k of FCk
        const char *control; // "MOV:TITLE"
        const char *column;  // "title"
        Entry entry;
        int limit; // sN
        QLabel *promptLabel = nullptr;
        QWidget *widget = nullptr; // the control itself
        QLineEdit *edit = nullptr; // where the text is typed
        QComboBox *combo = nullptr;
        QString shownText{}; // what show() put there
    };

    void create(Field &field, QWidget *client, const Keep &keep);
    Field *fieldOf(const char *column);
    int indexOf(const QObject *object) const;
    QString displayText(const Field &field, const catalogue::AssetRecord &record) const;
    void tidy(Field &field);
    /// Typed text of an amount or date field in its picture; nullopt when it reads as none.
    static std::optional<QString> pictureText(const Field &field, const QString &typed);
    /// Narrows the prompt's font until the prompt ends before its entry.
    void fitPrompt(Field &field);
    void entered(int field, Qt::FocusReason reason);
    void edited();

    platform::MessageBox &m_messages;
    std::vector<Field> m_fields;
    Reserved m_reserved;
    catalogue::AssetRecord m_shown;
    int m_resumeField = -1; // field that lost the focus to another window or a popup
    bool m_quiet = false;   // the program moves the focus
    bool m_entering = false;
};

} // namespace mainwindow
