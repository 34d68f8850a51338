/*
 * Runs the real Qt message box and checks what it displays and which answer it returns. show()
 * blocks until the box is closed, so a test first queues a callback that runs inside the box's
 * event loop, copies the box's properties into a Seen and presses a button. A halt ends the whole
 * process, so that test starts this program a second time with a switch and judges the child's
 * output and exit code.
 */
#include "platform/ui/qtmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace Button = platform::Button;
using platform::Icon;

namespace {

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Once the box is up: notes what it shows, then presses press (or closes it when NoButton).
void answerNextBox(Seen &seen, QMessageBox::StandardButton press)
{
    // A zero timer fires as soon as an event loop runs, here the one of the modal box, so this has
    // to be called before show(). If no message box is active yet, it queues itself again. seen is
    // held by reference and must live until the callback has run.
    QTimer::singleShot(0, [&seen, press] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextBox(seen, press);
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                                  : QMessageBox::NoButton;
        // Printed before the button is pressed, as halt() is not expected to give control back
        // afterwards, and flushed at once so the line is not left in the buffer when the process
        // ends.
        if (qApp->arguments().contains(QLatin1String("--halt-child"))) {
            std::printf("%s|%s|%d\n", qPrintable(seen.title), qPrintable(seen.text),
                        int(seen.icon));
            std::fflush(stdout);
        }
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press)->click();
    });
}

// Child process: reports what the halt box shows, presses OK, and must never get back here.
int haltChild()
{
    static Seen seen;
    answerNextBox(seen, QMessageBox::Ok);
    platform::QtMessageBox().halt(QStringLiteral("Disk Error"));
    // Reached only if halt() returns. The word and the code 3 both tell the parent so, which
    // accepts neither.
    std::printf("returned\n");
    return 3;
}

} // namespace

Q_DECLARE_METATYPE(platform::Icon)

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void shows_data();
    void shows();
    void closingAnswersTheSafeButton_data();
    void closingAnswersTheSafeButton();
    void markupShowsAsWritten();
    void haltEndsTheProgram();

private:
    platform::QtMessageBox m_box;
};

// The first four columns are the call and the button to press, the last three what Qt's box must
// show for them. In the second and third rows the pressed button differs from the default, so an
// answer taken from the default would be noticed.
void TestMessageBox::shows_data()
{
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::addColumn<QMessageBox::StandardButtons>("qtButtons");
    QTest::addColumn<QMessageBox::StandardButton>("qtDefault");
    QTest::newRow("exclamation ok")
        << Icon::Exclamation << Button::Ok << Button::Ok << int(QMessageBox::Ok)
        << QMessageBox::Warning << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok;
    QTest::newRow("question yes no, no pressed")
        << Icon::Question << (Button::Yes | Button::No) << Button::Yes << int(QMessageBox::No)
        << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::Yes;
    QTest::newRow("yes no cancel, default no")
        << Icon::Question << (Button::Yes | Button::No | Button::Cancel) << Button::No
        << int(QMessageBox::Cancel) << QMessageBox::Question
        << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << QMessageBox::No;
    QTest::newRow("no icon") << Icon::None << Button::Ok << Button::Ok << int(QMessageBox::Ok)
                             << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok)
                             << QMessageBox::Ok;
    QTest::newRow("stop") << Icon::Stop << Button::Ok << Button::Ok << int(QMessageBox::Ok)
                          << QMessageBox::Critical << QMessageBox::StandardButtons(QMessageBox::Ok)
                          << QMessageBox::Ok;
}

void TestMessageBox::shows()
{
    QFETCH(Icon, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(QMessageBox::Icon, qtIcon);
    QFETCH(QMessageBox::StandardButtons, qtButtons);
    QFETCH(QMessageBox::StandardButton, qtDefault);

    Seen seen;
    answerNextBox(seen, QMessageBox::StandardButton(press));
    const int result =
        m_box.show(QStringLiteral("          Access Denied"), QStringLiteral("Can't Copy Zentory"),
                   icon, buttons, defaultButton);
    QCOMPARE(seen.title, QStringLiteral("Can't Copy Zentory"));
    QCOMPARE(seen.text, QStringLiteral("          Access Denied"));
    QCOMPARE(seen.icon, qtIcon);
    QCOMPARE(seen.buttons, qtButtons);
    QCOMPARE(seen.defaultButton, qtDefault);
    // Turns the pressed Qt button into the program's own value. Whatever is not OK, Yes or No
    // counts as Cancel, the only other button in the rows.
    const int expected = press == QMessageBox::Ok    ? Button::Ok
                         : press == QMessageBox::Yes ? Button::Yes
                         : press == QMessageBox::No  ? Button::No
                                                     : Button::Cancel;
    QCOMPARE(result, expected);
}

// Escape must give the most cautious button: Cancel where there is one, No for Yes and No, and OK
// when it stands alone. The test passes Yes as the default each time, so following the default
// would fail in every row.
void TestMessageBox::closingAnswersTheSafeButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("ok") << Button::Ok << Button::Ok;
    QTest::newRow("yes no") << (Button::Yes | Button::No) << Button::No;
    QTest::newRow("yes no cancel") << (Button::Yes | Button::No | Button::Cancel) << Button::Cancel;
}

void TestMessageBox::closingAnswersTheSafeButton()
{
    QFETCH(int, buttons);
    QFETCH(int, answer);
    Seen seen;
    answerNextBox(seen, QMessageBox::NoButton);
    QCOMPARE(m_box.show(QStringLiteral("text"), QString(), Icon::Question, buttons, Button::Yes),
             answer);
}

void TestMessageBox::markupShowsAsWritten()
{
    // A file name or a catalogue text is no markup.
    Seen seen;
    answerNextBox(seen, QMessageBox::Ok);
    m_box.show(QStringLiteral("<b>x.zty</b> <img src=x.png>"), QString(), Icon::Exclamation,
               Button::Ok, Button::Ok);
    QCOMPARE(seen.text, QStringLiteral("<b>x.zty</b> <img src=x.png>"));
    // text() returns the same string whether or not it is drawn as markup, so the format is the
    // real check: with Qt's AutoText the tags would be interpreted.
    QCOMPARE(seen.format, Qt::PlainText);
}

void TestMessageBox::haltEndsTheProgram()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halt-child")});
    QVERIFY(child.waitForFinished(60000));
    // NormalExit rules out a crash, and code 0 rules out the 3 of a halt that returned.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(!out.contains(QLatin1String("returned")), qPrintable(out));
    // Critical is 3, so the whole output must be the one line Halt|Disk Error|3.
    QCOMPARE(out.trimmed(), QStringLiteral("Halt|Disk Error|%1").arg(int(QMessageBox::Critical)));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The switch has to be caught before qExec(), which would take it for one of its own options,
    // but after the QApplication exists, because the halt box is a widget.
    if (argc > 1 && qstrcmp(argv[1], "--halt-child") == 0)
        return haltChild();
    TestMessageBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_warnings_messagebox.moc"
