#pragma once

#include <QSpinBox>

namespace reports {

/// A spin box of whole numbers of at most `digits` digits. A number typed beyond the range is
/// taken as the nearer bound when editing ends, instead of being refused while typed.
class ClampSpinBox final : public QSpinBox {
    Q_OBJECT
public:
    ClampSpinBox(int minimum, int maximum, int digits, QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

private:
    int m_digits;
};

} // namespace reports
