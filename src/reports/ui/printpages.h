#pragma once

#include "reports/reportwindows.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace platform {
class DialogUnits;
}

namespace reports {

/// PRINTPAGE, "Choose Pages to Print": all pages or a range. "All Pages" is in force while
/// it was the last of the two radios to receive the focus.
class PrintPagesWindow final : public QDialog {
    Q_OBJECT
public:
    explicit PrintPagesWindow(const PageRange &previous, QWidget *parent = nullptr);

    /// Print: go on with all pages (-1, -1) or the range typed; Cancel, Escape or the close
    /// box: not ok, the range as before.
    PageRange answer() const { return m_answer; }

    QRadioButton *allPagesButton() const { return m_allPages; }
    QRadioButton *rangeButton() const { return m_range; }
    QLineEdit *fromPageEdit() const { return m_fromPage; }
    QLineEdit *toPageEdit() const { return m_toPage; }
    /// Label stocks only (else null): the first label to use on the first sheet.
    QSpinBox *startLabelBox() const { return m_startLabel; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Escape and the close box end here too: they cancel the run like Cancel.
    void reject() override;

private:
    void createHeading(const platform::DialogUnits &du);
    void createRangeControls(const platform::DialogUnits &du);
    void createStartLabel(const platform::DialogUnits &du, int labelsPerSheet);
    void createButtons(const platform::DialogUnits &du, int extra);
    void setTabOrders();
    void setAllPages(bool all);
    void print();

    PageRange m_answer;
    bool m_allPagesInForce = true;
    QRadioButton *m_allPages;
    QRadioButton *m_range;
    QLineEdit *m_fromPage;
    QLineEdit *m_toPage;
    QSpinBox *m_startLabel = nullptr;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

/// PRINTPAGES: opens the window modally and returns its answer.
PageRange printPages(const PageRange &previous, QWidget *parent = nullptr);

} // namespace reports
