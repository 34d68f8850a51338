#include "mainwindow/ui/editform.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/picture.h"
#include "mainwindow/ui/fieldentry.h"
#include "platform/ui/literaltext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/narrowtext.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace mainwindow {

namespace {

class Quiet {
public:
    explicit Quiet(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~Quiet() { m_flag = m_was; }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

/// Text cut to width characters and to units UTF-16 units, the most an entry field holds,
/// never in the middle of a character.
QString fitEntry(const QString &text, int width, int units)
{
    return catalogue::leftUnits(catalogue::leftChars(text, width), units);
}

/// A drop list that keeps exactly what was typed: its completion only offers, letter case
/// counts, and the open list highlights the entry equal to the text.
class ChoiceBox final : public QComboBox {
public:
    explicit ChoiceBox(QWidget *parent) : QComboBox(parent)
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(6);
        setDuplicatesEnabled(false);
        // Leaving the field takes the entry that matches the text by these rules, in its
        // case: only an equal one may match.
        completer()->setCaseSensitivity(Qt::CaseSensitive);
        completer()->setCompletionMode(QCompleter::PopupCompletion);
    }

    /// The current item becomes the one equal to the text (none if there is none); the text
    /// stays.
    void matchText()
    {
        const QString text = currentText();
        const int match =
            findText(catalogue::rtrim(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match == currentIndex())
            return;
        const QSignalBlocker b(this);
        setCurrentIndex(match);
        setEditText(text);
    }

    void showPopup() override
    {
        matchText();
        QComboBox::showPopup();
    }
};

/// A one-line field takes no control characters: a pasted line break or tab is a blank.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString kept = catalogue::oneLineText(input);
        if (kept.size() != input.size() || kept != input) {
            pos = int(catalogue::oneLineText(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

/// An amount or date field takes only what an amount or date is written with; whether it
/// reads as one is checked when it is left and when the entry is saved.
class PictureChars final : public QValidator {
public:
    PictureChars(QString chars, QObject *parent) : QValidator(parent), m_chars(std::move(chars)) {}
    State validate(QString &input, int &) const override
    {
        for (QChar c : input)
            if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && !m_chars.contains(c))
                return Invalid;
        return Acceptable;
    }

private:
    QString m_chars;
};

} // namespace

EditForm::EditForm(QWidget *client, platform::MessageBox &messages, const Keep &keep,
                   Reserved reserved, QObject *parent)
    : QObject(parent), m_messages(messages), m_reserved(std::move(reserved))
{
    // Declaration order, which is also the tab order.
    using catalogue::ColumnId;
    using C = ColumnId;
    m_fields = {
        {1, "MOV:TITLE", storedName(C::Title), Entry::Text, 100},
        {2, "MOV:CATEGORY", storedName(C::Category), Entry::Combo, 80},
        {3, "MOV:ARTIST", storedName(C::Supplier), Entry::Combo, 80},
        {6, "MOV:RATING", storedName(C::Contact), Entry::Text, 30},
        {4, "MOV:LOCATION", storedName(C::Location), Entry::Text, 80},
        {7, "MOV:LENGTH", storedName(C::Support), Entry::Text, 25},
        {5, "MOV:MEDIA", storedName(C::SerialNumber), Entry::Text, 80},
        {8, "MOV:VALUE", storedName(C::Value), Entry::Money, 0},
        {9, "MOV:LABEL", storedName(C::Email), Entry::Text, 50},
        {10, "MOV:COPYDATE", storedName(C::InstallDate), Entry::Date, 0},
        {11, "MOV:ENGINEER", storedName(C::Phone), Entry::Text, 50},
        {17, "MOV:CUSTOM1", storedName(C::Custom1), Entry::Text, 50},
        {12, "MOV:PRODUCER", storedName(C::Warranty), Entry::Text, 80},
        {18, "MOV:CUSTOM2", storedName(C::Custom2), Entry::Text, 50},
        {13, "MOV:CONDITION", storedName(C::Condition), Entry::Text, 80},
        {14, "MOV:BUYPRICE", storedName(C::BuyPrice), Entry::Money, 0},
        {15, "MOV:LENTTO", storedName(C::User), Entry::Text, 50},
        {16, "MOV:LENDDATE", storedName(C::BuyDate), Entry::Date, 0},
    };
    for (Field &f : m_fields)
        create(f, client, keep);
}

void EditForm::create(Field &f, QWidget *client, const Keep &keep)
{
    f.promptLabel = new QLabel(client);
    // A label is the user's text, never markup.
    f.promptLabel->setTextFormat(Qt::PlainText);
    keep(f.promptLabel, QStringLiteral("FC%1").arg(f.prompt));

    if (f.entry == Entry::Combo) {
        f.combo = new ChoiceBox(client);
        f.edit = f.combo->lineEdit();
        f.widget = f.combo;
        f.combo->installEventFilter(this);
    } else {
        f.edit = new QLineEdit(client);
        f.widget = f.edit;
    }
    keep(f.widget, QString::fromLatin1(f.control));
    // Screen readers name the field by its prompt, whatever the user calls it.
    f.promptLabel->setBuddy(f.widget);
    if (f.entry == Entry::Text || f.entry == Entry::Combo)
        f.edit->setMaxLength(f.limit);
    else
        f.edit->setMaxLength(f.entry == Entry::Money ? catalogue::Picture::money().maxLength()
                                                     : catalogue::Picture::date().maxLength());
    if (f.entry == Entry::Money)
        f.edit->setAlignment(Qt::AlignRight);
    if (f.entry == Entry::Text || f.entry == Entry::Combo)
        f.edit->setValidator(new OneLine(f.edit));
    else
        f.edit->setValidator(new PictureChars(
            f.entry == Entry::Money ? QStringLiteral("$,.-() ") : QStringLiteral("/-. "), f.edit));
    f.edit->installEventFilter(this);
    connect(f.edit, &QLineEdit::editingFinished, this, [this, &f] { tidy(f); });
    // Typing, pasting and choosing from the drop list are changes; text the program sets is not.
    connect(f.edit, &QLineEdit::textEdited, this, &EditForm::edited);
    if (f.combo)
        connect(f.combo, &QComboBox::activated, this, &EditForm::edited);
}

void EditForm::edited()
{
    if (!m_quiet)
        emit fieldEdited();
}

void EditForm::showPrompts(const catalogue::FieldLabels &labels, bool keepHeight)
{
    for (Field &f : m_fields) {
        // A buddy's ampersand would be taken as a mnemonic.
        f.promptLabel->setText(
            platform::literalAmpersands(catalogue::rtrim(labels.prompt(f.prompt))));
        // A prompt as tall as its entry starts a little below it: its text is centred on
        // the entry, not on itself.
        const int drop = f.promptLabel->y() - f.widget->y();
        f.promptLabel->setContentsMargins(0, 0, 0, keepHeight ? qMax(0, 2 * drop) : 0);
        const int height = f.promptLabel->height();
        fitPrompt(f);
        f.promptLabel->adjustSize();
        if (keepHeight)
            f.promptLabel->resize(f.promptLabel->width(), height);
    }
}

void EditForm::fitPrompt(Field &f)
{
    // A long label is drawn narrower at the same point size, so it shows whole, colon and
    // all, before its entry.
    platform::narrowToFit(f.promptLabel, f.widget->x() - f.promptLabel->x() - 2, 50);
}

EditForm::Field *EditForm::fieldOf(const char *column)
{
    for (Field &f : m_fields)
        if (qstrcmp(f.column, column) == 0)
            return &f;
    return nullptr;
}

int EditForm::indexOf(const QObject *object) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (object == m_fields[i].widget || object == m_fields[i].edit)
            return int(i);
    return -1;
}

QString EditForm::displayText(const Field &f, const catalogue::AssetRecord &record) const
{
    const catalogue::Column *c = catalogue::column(f.column);
    switch (f.entry) {
    case Entry::Money:
        return fieldentry::formatMoney(record.*(c->money));
    case Entry::Date:
        return fieldentry::formatDate(record.*(c->text));
    case Entry::Text:
    case Entry::Combo:
        break;
    }
    return fitEntry(record.*(c->text), f.limit, f.edit->maxLength());
}

void EditForm::tidy(Field &f)
{
    // A money or date entry shows its value in its picture once it is left; what is no
    // amount or no date stays as typed, for the user to mend: the save refuses it.
    if (f.entry != Entry::Money && f.entry != Entry::Date)
        return;
    const QString typed = f.edit->text();
    const std::optional<QString> shown = pictureText(f, typed);
    if (!shown)
        m_messages.beep();
    else if (*shown != typed)
        f.edit->setText(*shown);
}

std::optional<QString> EditForm::pictureText(const Field &f, const QString &typed)
{
    if (f.entry == Entry::Money) {
        if (const auto cents = fieldentry::parseMoney(typed))
            return fieldentry::formatMoney(*cents);
    } else if (const auto day = fieldentry::parseDate(typed)) {
        return fieldentry::formatDate(*day);
    }
    return std::nullopt;
}

const char *EditForm::unreadable() const
{
    for (const Field &f : m_fields) {
        if (f.entry != Entry::Money && f.entry != Entry::Date)
            continue;
        const QString typed = f.edit->text();
        if (typed != f.shownText && !pictureText(f, typed))
            return f.column;
    }
    return nullptr;
}

QString EditForm::typedText(const char *column) const
{
    for (const Field &f : m_fields)
        if (qstrcmp(f.column, column) == 0)
            return f.edit->text();
    return QString();
}

void EditForm::show(const catalogue::AssetRecord &record)
{
    m_shown = record;
    for (Field &f : m_fields) {
        f.shownText = displayText(f, record);
        // The field being typed in keeps its cursor and selection when it shows the same text
        // again (after a save, a duplicate): typing goes on where it was.
        const bool same = f.edit->hasFocus() && f.edit->text() == f.shownText;
        const int cursor = f.edit->cursorPosition();
        const int selStart = f.edit->selectionStart();
        const int selLength = f.edit->selectionLength();
        const QSignalBlocker b(f.widget);
        if (f.combo) {
            f.combo->setEditText(f.shownText);
            // Leaving the field then finds nothing to take from the list.
            static_cast<ChoiceBox *>(f.combo)->matchText();
        } else
            f.edit->setText(f.shownText);
        if (!same)
            f.edit->setCursorPosition(0);
        else if (selLength > 0 && selStart == cursor)
            f.edit->setSelection(selStart + selLength, -selLength);
        else if (selLength > 0)
            f.edit->setSelection(selStart, selLength);
        else
            f.edit->setCursorPosition(cursor);
    }
}

void EditForm::read(catalogue::AssetRecord &record) const
{
    for (const Field &f : m_fields) {
        const catalogue::Column *c = catalogue::column(f.column);
        const QString typed = f.edit->text();
        // An untouched field gives back the value shown whole, even where its picture
        // shows less of it.
        if (typed == f.shownText) {
            if (c->money)
                record.*(c->money) = m_shown.*(c->money);
            else
                record.*(c->text) = m_shown.*(c->text);
            continue;
        }
        // What reads as no amount or no date gives the value shown: nothing else is stored.
        switch (f.entry) {
        case Entry::Money: {
            const auto cents = fieldentry::parseMoney(typed);
            record.*(c->money) = cents ? *cents : m_shown.*(c->money);
            break;
        }
        case Entry::Date: {
            const auto day = fieldentry::parseDate(typed);
            record.*(c->text) = day ? *day : m_shown.*(c->text);
            break;
        }
        case Entry::Text:
        case Entry::Combo:
            record.*(c->text) = catalogue::fitText(catalogue::oneLineText(typed), c->width);
            break;
        }
    }
}

void EditForm::setEditable(bool editable)
{
    for (Field &f : m_fields)
        f.edit->setReadOnly(!editable);
}

void EditForm::focus(const char *column)
{
    const Quiet q(m_quiet);
    if (Field *f = fieldOf(column))
        f->edit->setFocus(Qt::OtherFocusReason);
}

void EditForm::select(const char *column, int start, int length)
{
    const Quiet q(m_quiet);
    if (Field *f = fieldOf(column)) {
        f->edit->setFocus(Qt::OtherFocusReason);
        f->edit->setSelection(start, length);
    }
}

void EditForm::setChoices(const char *column, const QStringList &choices)
{
    Field *f = fieldOf(column);
    if (!f || !f->combo)
        return;
    const QSignalBlocker b(f->combo);
    const QString text = f->combo->currentText();
    f->combo->clear();
    f->combo->addItems(choices);
    f->combo->setEditText(text);
    static_cast<ChoiceBox *>(f->combo)->matchText();
}

bool EditForm::insertChoice(const char *column, int index, const QString &choice)
{
    Field *f = fieldOf(column);
    if (!f || !f->combo || index < 0 || index > f->combo->count())
        return false;
    const QSignalBlocker b(f->combo);
    const QString text = f->combo->currentText();
    f->combo->insertItem(index, choice);
    f->combo->setEditText(text);
    static_cast<ChoiceBox *>(f->combo)->matchText();
    return true;
}

bool EditForm::removeChoice(const char *column, int index)
{
    Field *f = fieldOf(column);
    if (!f || !f->combo || index < 0 || index >= f->combo->count())
        return false;
    const QSignalBlocker b(f->combo);
    const QString text = f->combo->currentText();
    f->combo->removeItem(index);
    f->combo->setEditText(text);
    static_cast<ChoiceBox *>(f->combo)->matchText();
    return true;
}

bool EditForm::eventFilter(QObject *watched, QEvent *e)
{
    const int field = indexOf(watched);
    if (field < 0)
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // The menu's shortcuts win over the keys an entry field binds itself (on X11
        // desktops Ctrl+U clears the line and Ctrl+D deletes a character).
        if (m_reserved && m_reserved(QKeySequence(static_cast<QKeyEvent *>(e)->keyCombination()))) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        entered(field, static_cast<QFocusEvent *>(e)->reason());
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            m_resumeField = field;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

void EditForm::entered(int field, Qt::FocusReason reason)
{
    // Coming back from another window or a drop-down to the field that had the focus is no
    // new visit; reaching another field on the way back (a click into an inactive window) is.
    const bool resumed =
        (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
        field == m_resumeField;
    m_resumeField = -1;
    // A visit may open a notice, whose closing gives the focus back: no second visit then.
    if (resumed || m_quiet || m_entering)
        return;
    m_entering = true;
    emit fieldEntered();
    m_entering = false;
}

} // namespace mainwindow
