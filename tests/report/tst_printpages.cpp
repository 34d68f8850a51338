// "Choose Pages to Print", driven through the real window offscreen.
#include "platform/ui/dialogunits.h"
#include "reports/ui/desktopreportwindows.h"
#include "reports/ui/printpages.h"
#include "support/fakemessagebox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using reports::PageRange;
using reports::PrintPagesWindow;

// Lets PageRange be a data column. The macro belongs outside any namespace and before the first
// use of the type.
Q_DECLARE_METATYPE(PageRange)

namespace {

/// Runs printPages() and lets act() work the window once it is up.
PageRange runWindow(const PageRange &previous, std::function<void(PrintPagesWindow *)> act)
{
    bool acted = false;
    // printPages() blocks until the window closes, so the work is queued first and runs from the
    // window's own event loop. The captured locals are still alive then, because this function has
    // not returned.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<PrintPagesWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        // Keys and focus changes need an active window, so act() starts after that.
        QVERIFY(QTest::qWaitForWindowActive(window));
        acted = true;
        act(window);
        if (window->isVisible()) // a failed step must not leave the test waiting
            window->done(QDialog::Rejected);
    });
    // Through the interface the report run calls.
    testsupport::FakeMessageBox messages;
    const PageRange answer = reports::DesktopReportWindows(messages).printPages(previous);
    // QVERIFY leaves by a plain return, which does not compile in a function returning a
    // PageRange; the lambda gives it one without a result. The check catches an act() that was not
    // reached.
    [&] { QVERIFY(acted); }();
    return answer;
}

void type(QLineEdit *edit, const QString &text)
{
    // The selected text is replaced by the first key, so the new number does not join the old one.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void clickRadio(QRadioButton *radio)
{
    // Aims at the button's mark at the left edge. The middle of a wide radio button can lie beyond
    // its text, where a click does nothing.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

} // namespace

// The first two slots build the window directly to look at its place and layout; the others go
// through runWindow(), as they need the answer or the focus of a running window.
class TestPrintPages : public QObject {
    Q_OBJECT

private slots:
    // A parent in a corner of the screen: the window stands in the middle of the screen.
    void centredOnTheScreen()
    {
        QWidget parent;
        parent.resize(300, 200);
        // Centred on this parent, the window would stand near the corner, far from the screen's
        // middle.
        parent.move(0, 0);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        PrintPagesWindow window(PageRange{}, &parent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = parent.screen()->availableGeometry();
        // One pixel is allowed, because the centre of an even size is rounded to a whole pixel.
        QVERIFY(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - area.center().y()) <= 1);
    }

    void layout()
    {
        // The window is not shown here, so size and positions must be settled by its constructor.
        PrintPagesWindow window(PageRange{});
        QCOMPARE(window.objectName(), QStringLiteral("PRINTPAGE"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Choose Pages to Print"));
        const platform::DialogUnits du(window.font());
        // At least its width in units, and wide enough for its whole title.
        QCOMPARE(window.height(), du.y(130));
        // The larger of two widths wins: 150 units, or what the title bar needs to show the title
        // uncut.
        QCOMPARE(window.width(), qMax(du.x(150), platform::titleBarWidth(window.windowTitle())));
        // Measures the title by itself, so that an error in titleBarWidth() cannot hide behind the
        // comparison above.
        QVERIFY(
            window.width() >
            QFontMetrics(platform::windowFont(10, true)).horizontalAdvance(window.windowTitle()));

        QLabel *heading = nullptr;
        // The heading is found by its text. Should two labels carry it, the last one found is
        // checked.
        for (QLabel *label : window.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("Choose Print Range"))
                heading = label;
        QVERIFY(heading);
        QCOMPARE(heading->pos(), du.point(15, 10));
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pointSize(), 14);
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        auto *group = window.findChild<QGroupBox *>();
        QCOMPARE(group->title(), QStringLiteral("Print Range"));
        QCOMPARE(group->pos(), du.point(15, 30));

        struct Placed {
            QWidget *widget;
            QPoint at;
            QString text;
        };
        const Placed placed[] = {
            {window.allPagesButton(), du.point(20, 42), QStringLiteral("All Pages")},
            {window.rangeButton(), du.point(20, 66), QStringLiteral("Range")},
            {window.fromPageEdit(), du.point(80, 66), QStringLiteral("0")},
            {window.toPageEdit(), du.point(80, 84), QStringLiteral("0")},
            {window.okButton(), du.point(38, 110), QStringLiteral("Print")},
            {window.cancelButton(), du.point(78, 110), QStringLiteral("Cancel")},
        };
        for (const Placed &p : placed) {
            // Positions are relative to each widget's parent, so the controls must be children of
            // the window and not of the group box to match.
            QCOMPARE(p.widget->pos(), p.at);
            // The buttons and the entries have no common text(), but both offer a "text" property.
            QCOMPARE(p.widget->property("text").toString(), p.text);
        }
        QCOMPARE(window.allPagesButton()->objectName(), QStringLiteral("ALLPAGES"));
        QCOMPARE(window.fromPageEdit()->objectName(), QStringLiteral("FROMPAGE"));
        QCOMPARE(window.toPageEdit()->objectName(), QStringLiteral("TOPAGE"));
        QVERIFY(window.okButton()->isDefault());
    }

    void opensOnAllPages()
    {
        // The answer is not used: act() leaves the window open, and runWindow() then rejects it.
        runWindow(PageRange{}, [](PrintPagesWindow *w) {
            QCOMPARE(QApplication::focusWidget(), w->allPagesButton());
            QVERIFY(w->allPagesButton()->isChecked());
            QVERIFY(!w->fromPageEdit()->isEnabled());
            QVERIFY(!w->toPageEdit()->isEnabled());
        });
    }

    // Whatever is typed, Print answers with the radio in force and the two numbers as typed:
    // the run decides what an empty or reversed range produces.
    void printAnswers_data()
    {
        // False leaves the radios as they open, on All Pages; from and to are then not typed.
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<PageRange>("answer");
        // All pages is answered as -1 to -1 with ok set, which keeps it apart from a range left at
        // 0 to 0.
        QTest::newRow("all pages") << false << ""
                                   << "" << PageRange{true, -1, -1};
        QTest::newRow("2 to 3") << true << "2"
                                << "3" << PageRange{true, 2, 3};
        QTest::newRow("both left at 0") << true << ""
                                        << "" << PageRange{true, 0, 0};
        QTest::newRow("4 to 2") << true << "4"
                                << "2" << PageRange{true, 4, 2};
        // An empty string in a row means the entry is not touched, so the last page stays at the 0
        // it opened with.
        QTest::newRow("3 to 0") << true << "3"
                                << "" << PageRange{true, 3, 0};
        QTest::newRow("last above the count") << true << "2"
                                              << "999" << PageRange{true, 2, 999};
        QTest::newRow("emptied entries") << true << "-"
                                         << "-" << PageRange{true, 0, 0};
    }
    void printAnswers()
    {
        QFETCH(bool, range);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(PageRange, answer);
        const PageRange got = runWindow(PageRange{}, [&](PrintPagesWindow *w) {
            if (range) {
                // Comes before the typing, because the entries are disabled until Range is in
                // force.
                clickRadio(w->rangeButton());
                QVERIFY(w->fromPageEdit()->isEnabled());
                // "-" stands for an entry the user emptied.
                if (!from.isEmpty())
                    type(w->fromPageEdit(), from == QStringLiteral("-") ? QString() : from);
                if (!to.isEmpty())
                    type(w->toPageEdit(), to == QStringLiteral("-") ? QString() : to);
            }
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        });
        QCOMPARE(got, answer);
    }

    // The radio that last received the focus is in force, by keyboard or mouse.
    void focusDecides()
    {
        const PageRange got = runWindow(PageRange{}, [](PrintPagesWindow *w) {
            // The arrow key moves the focus to the other radio, and that alone has to choose it
            // and enable the entries.
            QTest::keyClick(w->allPagesButton(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), w->rangeButton());
            QVERIFY(w->rangeButton()->isChecked());
            QVERIFY(w->fromPageEdit()->isEnabled());
            QVERIFY(w->toPageEdit()->isEnabled());
            type(w->fromPageEdit(), QStringLiteral("2"));
            type(w->toPageEdit(), QStringLiteral("3"));
            // Leaving the range for the entries keeps it in force ...
            QVERIFY(w->fromPageEdit()->isEnabled());
            // ... until All Pages takes the focus again.
            clickRadio(w->allPagesButton());
            QVERIFY(!w->fromPageEdit()->isEnabled());
            QTest::keyClick(w->okButton(), Qt::Key_Space);
        });
        // The 2 and 3 typed earlier must not show in the answer once All Pages is back in force.
        QCOMPARE(got, (PageRange{true, -1, -1}));
    }

    void entriesTakeSixDigits()
    {
        runWindow(PageRange{}, [](PrintPagesWindow *w) {
            clickRadio(w->rangeButton());
            // The letter is refused and takes up none of the six places: 1 to 6 go in and the 7
            // finds no room.
            type(w->fromPageEdit(), QStringLiteral("12a34567"));
            QCOMPARE(w->fromPageEdit()->text(), QStringLiteral("123456"));
        });
    }

    void cancelKeepsTheRange()
    {
        const PageRange got = runWindow(PageRange{true, 2, 3}, [](PrintPagesWindow *w) {
            clickRadio(w->rangeButton());
            type(w->fromPageEdit(), QStringLiteral("5"));
            QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
        });
        // Cancel clears ok and gives back the 2 and 3 it was opened with, not the 5 typed since.
        QCOMPARE(got, (PageRange{false, 2, 3}));
    }

    // Escape or the close box cancel the run as Cancel does, whatever the previous use left.
    void closingOtherwiseCancels_data()
    {
        QTest::addColumn<PageRange>("previous");
        QTest::addColumn<bool>("escape");
        QTest::newRow("first use, Escape") << PageRange{} << true;
        QTest::newRow("after a range, Escape") << PageRange{true, 2, 3} << true;
        QTest::newRow("after all pages, close box") << PageRange{true, -1, -1} << false;
        QTest::newRow("after Cancel, close box") << PageRange{false, 4, 5} << false;
    }
    void closingOtherwiseCancels()
    {
        QFETCH(PageRange, previous);
        QFETCH(bool, escape);
        // The first row relies on this: a range nobody has answered yet counts as not confirmed.
        QCOMPARE(PageRange{}.ok, false);
        const PageRange got = runWindow(previous, [&](PrintPagesWindow *w) {
            // Chooses the range and types a number first, so there is a change that closing has to
            // throw away.
            clickRadio(w->rangeButton());
            type(w->fromPageEdit(), QStringLiteral("7"));
            if (escape)
                QTest::keyClick(w->fromPageEdit(), Qt::Key_Escape);
            else
                w->close();
        });
        // Only ok may differ from the previous range: after all pages the answer is false with -1
        // and -1, and the 7 is gone.
        QCOMPARE(got, (PageRange{false, previous.from, previous.to}));
    }
};

QTEST_MAIN(TestPrintPages)
#include "tst_printpages.moc"
