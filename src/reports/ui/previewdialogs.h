#pragma once

#include <QDialog>

class QPushButton;

namespace reports {

class ClampSpinBox;

/// JUMPWINDOW, "Jump to a Report Page": a page number from firstPage (1 unless the run began
/// later) to the last page's number.
class JumpWindow final : public QDialog {
    Q_OBJECT
public:
    JumpWindow(int currentPage, int totalPages, QWidget *parent = nullptr, int firstPage = 1);

    /// The page chosen with OK, else the page the window opened with.
    int page() const;

    ClampSpinBox *pageBox() const { return m_page; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    int m_startPage;
    ClampSpinBox *m_page;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

/// SELECTWINDOW, "Change the Report Display": pages across and down, 1 to 10 each.
class SelectWindow final : public QDialog {
    Q_OBJECT
public:
    SelectWindow(int across, int down, QWidget *parent = nullptr);

    int across() const;
    int down() const;

    ClampSpinBox *acrossBox() const { return m_across; }
    ClampSpinBox *downBox() const { return m_down; }
    QPushButton *okButton() const { return m_ok; }

private:
    ClampSpinBox *m_across;
    ClampSpinBox *m_down;
    QPushButton *m_ok;
};

/// PREVIEW:JUMPTOPAGE: the page entered when the user pressed OK, else currentPage.
int jumpToPage(int currentPage, int totalPages, QWidget *parent = nullptr, int firstPage = 1);
/// PREVIEW:SELECTDISPLAY: edits across and down in place, however the window is closed.
void selectDisplay(int &across, int &down, QWidget *parent = nullptr);

} // namespace reports
