#pragma once

#include <QDialog>

class QPushButton;

namespace windows {

/// ABOUTDORVANE: product, version, maker and a link button to the maker's home page.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    QPushButton *linkButton() const { return m_link; }
    QPushButton *okButton() const { return m_ok; }

private:
    QPushButton *m_link;
    QPushButton *m_ok;
};

/// Opens the about box modally.
void showAboutBox(QWidget *parent = nullptr);

} // namespace windows
