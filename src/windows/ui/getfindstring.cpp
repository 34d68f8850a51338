/*
 * Asks for a search text and whether case matters, starting from the caller's values.
 * getFindString runs the dialog modally and copies both answers back into its reference arguments.
 * The text depends on how the dialog was closed, the check box does not.
 */
#include "windows/ui/getfindstring.h"

#include "platform/ui/centring.h"
#include "platform/ui/dialogunits.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace windows {

GetFindStringDialog::GetFindStringDialog(const QString &findString, bool ignoreCase,
                                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GETFINDSTRING"));
    setWindowTitle(tr("Find Matching Entries"));
    setWindowIcon(QApplication::windowIcon());
    setFont(platform::windowFont());
    const platform::DialogUnits du(font());
    setFixedSize(du.x(202), du.y(72));
    platform::centreOnScreen(this);

    auto *prompt = new QLabel(tr("&Find what:"), this);
    prompt->setGeometry(du.rect(8, 10, 40, 10));

    m_findString = new QLineEdit(this);
    m_findString->setObjectName(QStringLiteral("FINDSTRING"));
    // Set before the text, so a longer starting text is cut to the same 20 characters that typing
    // allows.
    m_findString->setMaxLength(MaxLength);
    m_findString->setText(findString);
    m_findString->setGeometry(du.rect(52, 8, 129, 12));
    prompt->setBuddy(m_findString);

    m_ignoreCase = new QCheckBox(tr("&Ignore Upper/Lower Case"), this);
    m_ignoreCase->setObjectName(QStringLiteral("IGNORECASE"));
    m_ignoreCase->setChecked(ignoreCase);
    m_ignoreCase->setGeometry(du.rect(52, 26, 129, 10));

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setGeometry(du.rect(88, 48, 45, 14));

    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CANCEL"));
    // Keeps Return on OK even while Cancel has the focus.
    m_cancel->setAutoDefault(false);
    m_cancel->setGeometry(du.rect(140, 48, 45, 14));

    setTabOrder(m_findString, m_ignoreCase);
    setTabOrder(m_ignoreCase, m_ok);
    setTabOrder(m_ok, m_cancel);
    m_findString->setFocus();

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString GetFindStringDialog::findString() const
{
    // result() becomes Accepted only through OK, so the text also reads as blank while the dialog
    // is still open.
    return result() == QDialog::Accepted ? m_findString->text() : QString();
}

bool GetFindStringDialog::ignoreCase() const
{
    // Not tied to the result: a box changed before Cancel still reports its new state.
    return m_ignoreCase->isChecked();
}

void getFindString(QString &findString, bool &ignoreCase, QWidget *parent)
{
    GetFindStringDialog dialog(findString, ignoreCase, parent);
    dialog.exec();
    // Overwrites the caller's text even on Cancel; a caller that wants the old search text back
    // must keep its own copy.
    findString = dialog.findString();
    ignoreCase = dialog.ignoreCase();
}

} // namespace windows
