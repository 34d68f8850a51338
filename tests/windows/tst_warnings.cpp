/*
 * Checks the message boxes that standardWarning and checkError raise for an error state, using a
 * fake box that records what would have been shown and hands back prepared answers. The tests pass
 * the fake in, then compare what it recorded, boxes and halts alike, and in most cases the value
 * returned to the caller. The fake is a member shared by the tests and is made new before every
 * one of them, so the counts start from zero.
 */
#include "platform/recordfile/errorstate.h"
#include "support/fakemessagebox.h"
#include "windows/checkerror.h"
#include "windows/standardwarning.h"

#include <QTest>

namespace Button = platform::Button;
using platform::Icon;

using FakeBox = testsupport::FakeMessageBox;
using Shown = testsupport::ShownBox;

Q_DECLARE_METATYPE(platform::Icon)

class TestWarnings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void warnings_data();
    void warnings();
    void systemErrorInBracket();
    void unknownWarning();
    void checkErrorWithCaption_data();
    void checkErrorWithCaption();
    void checkErrorWithoutCaption();

private:
    FakeBox m_box;
};

// Qt Test calls init() before each test function and each data row. Without a fresh box, the
// checks for exactly one box would fail from the second row on, and unused answers could reach a
// later test.
void TestWarnings::init()
{
    m_box = FakeBox();
}

// An answer of 0 means that none is prepared, and an empty halt that the program must not be
// halted. The result is what standardWarning returns: in these rows 2 to rebuild the key, 1 for
// the access error, otherwise 0.
void TestWarnings::warnings_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("halt");

    const QString end = QStringLiteral(".  Press OK to end this application.");
    QTest::newRow("1 invalid file")
        << 1 << 47 << "Assets.zty" << 0 << "Invalid File"
        << "Error: (Invalid Record Declaration (47)) accessing Assets.zty" + end
        << Icon::Exclamation << Button::Ok << Button::Ok << 0 << "Invalid File!";
    // The blanks after the name must be gone from the text. Yes returns 2 and does not halt, while
    // No in the next row returns 0 and halts.
    QTest::newRow("2 yes rebuilds")
        << 2 << 46 << "Assets.zty   " << Button::Yes << "Invalid Key"
        << "Assets.zty key file is invalid.  Do you want to rebuild the key?" << Icon::Question
        << (Button::Yes | Button::No) << Button::Yes << 2 << "";
    QTest::newRow("2 no halts")
        << 2 << 46 << "Assets.zty" << Button::No << "Invalid Key"
        << "Assets.zty key file is invalid.  Do you want to rebuild the key?" << Icon::Question
        << (Button::Yes | Button::No) << Button::Yes << 0 << "Invalid Key!";
    QTest::newRow("3 rebuild error")
        << 3 << 5 << "Assets.zty" << 0 << "Key Rebuild Error"
        << "Error: (Access Denied (5)) repairing key for Assets.zty" + end << Icon::Exclamation
        << Button::Ok << Button::Ok << 0 << "Error Rebuilding Key!";
    QTest::newRow("4 creation error")
        << 4 << 2 << "/no/such/Assets.zty" << 0 << "File Creation Error"
        << "Error: (File Not Found (2)) creating /no/such/Assets.zty" + end << Icon::Exclamation
        << Button::Ok << Button::Ok << 0 << "File Creation Error!";
    QTest::newRow("5 opening created file")
        << 5 << 32 << "Assets.zty" << 0 << "File Creation Error"
        << "Error: (File Is Already Locked (32)) opening created file:Assets.zty" + end
        << Icon::Exclamation << Button::Ok << Button::Ok << 0 << "File Creation Error!";
    QTest::newRow("30 access error")
        << 30 << 2 << "Assets.zty" << 0 << "File Access Error"
        << "File (Assets.zty) could not be opened.  Error: File Not Found (2)." << Icon::Exclamation
        << Button::Ok << Button::Ok << 1 << "";
    QTest::newRow("35 record retrieval")
        << 35 << 37 << "Dorvane" << 0 << "Record Retrieval Error"
        << "Error: (File Not Open (37)) attempting to access a record from the Dorvane file.  "
           "Returning to previous window."
        << Icon::Exclamation << Button::Ok << Button::Ok << 0 << "";
    QTest::newRow("36 view open")
        << 36 << 37 << "" << 0 << "View Open Error"
        << "Error: (File Not Open (37)) attempting to open the current VIEW. Filter and Range "
           "Limits ignored."
        << Icon::Exclamation << Button::Ok << Button::Ok << 0 << "";
    // Inserting the name first and filling further placeholders afterwards would replace the %1
    // inside it, so this row demands that the name comes through unchanged.
    QTest::newRow("name with percent signs")
        << 30 << 2 << "100% %1.zty" << 0 << "File Access Error"
        << "File (100% %1.zty) could not be opened.  Error: File Not Found (2)."
        << Icon::Exclamation << Button::Ok << Button::Ok << 1 << "";
}

void TestWarnings::warnings()
{
    QFETCH(int, id);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(Icon, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, result);
    QFETCH(QString, halt);

    if (answer != 0)
        m_box.answers = {answer};
    QCOMPARE(windows::standardWarning(m_box, id, platform::codeError(code), name), result);

    QCOMPARE(m_box.shown.size(), 1);
    const Shown &box = m_box.shown.first();
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.defaultButton, defaultButton);
    QCOMPARE(m_box.halts, halt.isEmpty() ? QStringList() : QStringList{halt});
}

// A system error shows its own text with the trailing blanks removed, then the number in brackets.
// The cut at 150 applies to the finished text: 200 letters plus " (1)" come to 204 characters, and
// the bracket is lost with the rest.
void TestWarnings::systemErrorInBracket()
{
    const platform::ErrorState full =
        platform::systemError(28, QStringLiteral("No space left on device   "));
    windows::standardWarning(m_box, 4, full, QStringLiteral("Assets.zty"));
    QCOMPARE(m_box.shown.first().text,
             QStringLiteral("Error: (No space left on device (28)) creating Assets.zty.  Press OK "
                            "to end this application."));
    QCOMPARE(windows::warningErrorText(full), QStringLiteral("No space left on device (28)"));

    // The bracket is cut at 150 characters like the warnings' error text.
    QCOMPARE(windows::warningErrorText(platform::systemError(1, QString(200, u'x'))),
             QString(150, u'x'));
}

void TestWarnings::unknownWarning()
{
    // The halting warnings return 0 as well, so the empty lists are what shows that an unknown
    // number does nothing.
    QCOMPARE(windows::standardWarning(m_box, 99, platform::codeError(2), QStringLiteral("x")), 0);
    QVERIFY(m_box.shown.isEmpty());
    QVERIFY(m_box.halts.isEmpty());
}

void TestWarnings::checkErrorWithCaption_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("success shows nothing") << 0 << "Can't Create File"
                                           << "";
    QTest::newRow("access denied") << 5 << "Can't Copy Zentory"
                                   << "          Access Denied";
    // 90 is a marker for the test below, which builds a system error in its place. The box has to
    // show a general text and not the one that error carries.
    QTest::newRow("system error shows engine text") << 90 << "Can't Add Saved Record"
                                                    << "          File System Error";
}

void TestWarnings::checkErrorWithCaption()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    windows::checkError(m_box, caption,
                        code == 90
                            ? platform::systemError(28, QStringLiteral("No space left on device"))
                            : platform::codeError(code));
    // An empty text marks success. The return is needed because first() must not be called on an
    // empty list.
    if (text.isEmpty()) {
        QVERIFY(m_box.shown.isEmpty());
        return;
    }
    QCOMPARE(m_box.shown.size(), 1);
    const Shown &box = m_box.shown.first();
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, Icon::Exclamation);
    QCOMPARE(box.buttons, Button::Ok);
    QVERIFY(m_box.halts.isEmpty());
}

// This form takes no caption and returns the error's code: 0 without a box for success, 2 with a
// box for code 2. Its box differs from the captioned one by the "Error: " prefix and the missing
// icon.
void TestWarnings::checkErrorWithoutCaption()
{
    QCOMPARE(windows::checkError(m_box, platform::ErrorState()), 0);
    QVERIFY(m_box.shown.isEmpty());

    QCOMPARE(windows::checkError(m_box, platform::codeError(2)), 2);
    QCOMPARE(m_box.shown.size(), 1);
    const Shown &box = m_box.shown.first();
    QCOMPARE(box.text, QStringLiteral("Error: File Not Found"));
    QCOMPARE(box.caption, QString());
    QCOMPARE(box.icon, Icon::None);
    QCOMPARE(box.buttons, Button::Ok);
}

// The tests run without an application object, so nothing they call may open a real widget.
QTEST_APPLESS_MAIN(TestWarnings)
#include "tst_warnings.moc"
