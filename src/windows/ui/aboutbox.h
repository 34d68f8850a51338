#pragma once

#include "platform/ui/messagebox.h"

#include <QDialog>

class QPushButton;

namespace windows {

/// ABOUTDORVANE: product, version, maker and a link button to the maker's home page (messages
/// says when no browser starts).
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(platform::MessageBox &messages, QWidget *parent = nullptr);

    QPushButton *linkButton() const { return m_link; }
    QPushButton *okButton() const { return m_ok; }

private:
    QPushButton *m_link;
    QPushButton *m_ok;
};

/// Opens the about box modally.
void showAboutBox(platform::MessageBox &messages, QWidget *parent = nullptr);

} // namespace windows
