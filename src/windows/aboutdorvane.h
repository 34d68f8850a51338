#pragma once

#include <QDialog>

class QPushButton;

namespace windows {

/// ABOUTDORVANE: product, version, maker and a link button to the maker's home page.
class AboutDorvane final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDorvane(QWidget *parent = nullptr);

    QPushButton *linkButton() const { return m_link; }
    QPushButton *okButton() const { return m_ok; }

private:
    QPushButton *m_link;
    QPushButton *m_ok;
};

/// Opens the about box modally.
void aboutDorvane(QWidget *parent = nullptr);

} // namespace windows
