/*
 * Lets a number outside the range stand while it is typed and moves it to the nearer bound when
 * editing ends.
 */
#include "reports/ui/clampspinbox.h"

#include <algorithm>

namespace reports {

ClampSpinBox::ClampSpinBox(int minimum, int maximum, int digits, QWidget *parent)
    : QSpinBox(parent), m_digits(digits)
{
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ClampSpinBox::validate(QString &text, int &) const
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return QValidator::Intermediate;
    if (digits.size() > m_digits ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return QValidator::Invalid;
    // With a range of 1 to 30 and two digits, 45 is Intermediate, so it can be typed, and fixup()
    // then makes it 30. Text that is no number becomes the minimum.
    const int value = digits.toInt();
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void ClampSpinBox::fixup(QString &text) const
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    text = QString::number(ok ? std::clamp(value, minimum(), maximum()) : minimum());
}

} // namespace reports
