/*
 * Shows a fixed-size form with an entry beside each default label and writes what is typed back
 * into the FieldLabels it was given. The constructor builds the widgets, then chains their focus
 * order and connects the buttons. Text reaches the labels through commit: for one entry when its
 * editing finishes, and for every entry in ok and in done. Cancel therefore skips save, yet the
 * labels in memory keep the edits. The labels and the message box are held by reference and must
 * outlive the dialog.
 */
#include "windows/ui/customnames.h"

#include "catalogue/fieldlabels.h"
#include "platform/ui/centring.h"
#include "platform/ui/contrast.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace windows {

using catalogue::FieldLabels;

CustomNamesDialog::CustomNamesDialog(FieldLabels &labels, platform::MessageBox &messages,
                                     QWidget *parent)
    : QDialog(parent), m_labels(labels), m_messages(messages)
{
    setObjectName(QStringLiteral("CUSTOMNAMES"));
    setWindowTitle(tr("Set Field Names"));
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    // The units are made from the dialog's own font, so setFont comes first and every size and
    // position below depends on it.
    const platform::DialogUnits du(font());
    setFixedSize(du.x(350), du.y(224));
    platform::centreOnScreen(this);

    createHeadings(du);
    createEntries(du);
    createButtons(du);
    // Links the pointers set by createEntries and createButtons, so it must run after both.
    setTabOrders();
    m_entries[0]->setFocus();

    connect(m_ok, &QPushButton::clicked, this, &CustomNamesDialog::ok);
    connect(m_reset, &QPushButton::clicked, this, &CustomNamesDialog::resetToDefaults);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The window's heading, and over each half the headings of its two columns.
void CustomNamesDialog::createHeadings(const platform::DialogUnits &du)
{
    auto *heading = new QLabel(tr("Set Field Names"), this);
    heading->setObjectName(QStringLiteral("HEADING"));
    heading->setFont(platform::windowFont(14, true));
    QPalette navy = heading->palette();
    navy.setColor(QPalette::WindowText,
                  platform::readableOn(QColor(0x00, 0x00, 0x80), navy.color(QPalette::Window)));
    heading->setPalette(navy);
    // No layout manages this label: it takes its size from the text, and so needs its final font
    // first.
    heading->adjustSize();
    heading->move(du.point(123, 4));

    const QFont bold = platform::windowFont(8, true);
    const struct {
        int x;
        const char *text;
    } columnHeadings[] = {{10, QT_TR_NOOP("Default Name")},
                          {85, QT_TR_NOOP("Custom Name")},
                          {195, QT_TR_NOOP("Default Name")},
                          {272, QT_TR_NOOP("Custom Name")}};
    for (const auto &h : columnHeadings) {
        // QT_TR_NOOP only marks the texts in the table for translation; the lookup happens here,
        // at run time.
        auto *label = new QLabel(tr(h.text), this);
        label->setFont(bold);
        label->adjustSize();
        label->move(du.point(h.x, 29));
    }
}

// Labels 1 to 9 down the left half, 10 to 18 down the right: each default beside its entry.
void CustomNamesDialog::createEntries(const platform::DialogUnits &du)
{
    for (int k = 1; k <= FieldLabels::Count; ++k) {
        const bool left = k <= 9;
        // Both halves start at 43 and step by 16: label 1 and label 10 sit at 43, label 9 and
        // label 18 at 43 + 16 * 8 = 171.
        const int y = 43 + 16 * (left ? k - 1 : k - 10);

        auto *def = new QLabel(FieldLabels::defaultLabel(k), this);
        def->setObjectName(QStringLiteral("DEF%1").arg(k));
        def->setGeometry(du.rect(left ? 16 : 195, y, 60, 10));

        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("FIELD%1").arg(k));
        edit->setMaxLength(FieldLabels::width(k));
        edit->setText(m_labels.trimmed(k));
        edit->setGeometry(du.rect(left ? 81 : 269, y, 60, 10));
        def->setBuddy(edit);
        // k is captured by value, so each entry keeps its own label number after the loop has
        // moved on.
        connect(edit, &QLineEdit::editingFinished, this, [this, k] { commit(k); });
        edit->installEventFilter(this);
        // Labels count from 1 and the array from 0. The array has 18 slots, so FieldLabels::Count
        // must not exceed that.
        m_entries[k - 1] = edit;
    }
}

void CustomNamesDialog::createButtons(const platform::DialogUnits &du)
{
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(du.rect(236, 201, 35, 14));
    m_ok->setDefault(true);

    m_reset = new QPushButton(tr("Reset to Defaults"), this);
    m_reset->setObjectName(QStringLiteral("RESET"));
    m_reset->setGeometry(du.rect(152, 201, 67, 14));
    // Without auto-default, a focused Reset does not take over Return, which goes on pressing OK.
    m_reset->setAutoDefault(false);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    m_cancel->setGeometry(du.rect(103, 202, 36, 14));
    m_cancel->setAutoDefault(false);
}

// The entries in label order, then OK, Reset to Defaults and Cancel.
void CustomNamesDialog::setTabOrders()
{
    QWidget *previous = m_entries[0];
    for (int k = 2; k <= FieldLabels::Count; ++k) {
        setTabOrder(previous, m_entries[k - 1]);
        previous = m_entries[k - 1];
    }
    setTabOrder(previous, m_ok);
    setTabOrder(m_ok, m_reset);
    setTabOrder(m_reset, m_cancel);
}

// The entries outlive this part of the dialog: the focus they lose as the base goes must not
// reach it.
CustomNamesDialog::~CustomNamesDialog()
{
    // The base class deletes the entries after this class's part is gone. A late editingFinished
    // would then run commit, and a late event would run eventFilter, on members that no longer
    // exist.
    for (QLineEdit *edit : m_entries) {
        if (edit) {
            edit->disconnect(this);
            edit->removeEventFilter(this);
        }
    }
}

bool CustomNamesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A character that does not fit the label is refused: say so with the warning beep.
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // The filter runs before the entry handles the key, so the size is the one before typing:
        // with a width of 10 and 10 characters shown, a letter beeps. Backspace and Return are not
        // printable and stay silent, as do Ctrl and Alt combinations. A selection would be
        // replaced by the character, so it does not count as full.
        if (edit && !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !edit->hasSelectedText() && edit->text().size() >= edit->maxLength())
            m_messages.beep();
    }
    return QDialog::eventFilter(watched, event);
}

void CustomNamesDialog::commit(int k)
{
    m_labels.setLabel(k, entry(k)->text());
}

void CustomNamesDialog::ok()
{
    // Return in an entry presses OK without leaving it: take what every entry shows.
    for (int k = 1; k <= FieldLabels::Count; ++k)
        commit(k);
    // Saving follows the commits so that the file gets the texts on screen. accept then passes
    // through done, which commits the same texts again.
    m_labels.save();
    accept();
}

// OK, Cancel and the close box all arrive here through accept or reject, which makes this the one
// place that covers each way of closing.
void CustomNamesDialog::done(int result)
{
    // Closing leaves the entry being edited, so its edit counts as well.
    for (int k = 1; k <= FieldLabels::Count; ++k)
        commit(k);
    QDialog::done(result);
}

void CustomNamesDialog::resetToDefaults()
{
    for (int k = 1; k <= FieldLabels::Count; ++k) {
        // setText does not emit editingFinished, so the label is set directly and the entry then
        // shows what the label holds. Nothing is written to the settings file until OK.
        m_labels.setLabel(k, FieldLabels::defaultLabel(k));
        entry(k)->setText(m_labels.trimmed(k));
    }
}

void customNames(FieldLabels &labels, platform::MessageBox &messages, QWidget *parent)
{
    CustomNamesDialog dialog(labels, messages, parent);
    // The result is not needed: by the time exec returns, done has already updated the labels.
    dialog.exec();
}

} // namespace windows
