/*
 * Checks through Qt's accessibility interface that keyboard controls have a name to be read out.
 * The main window is tested in its normal and enlarged layouts, the small windows one by one from
 * SampleWindows. Both go through unnamed, which collects the controls without a name, so a failure
 * lists the culprits. Settings, working folder and pictures lie in a temporary folder, and the
 * labels and fakes are shared by the test functions, so a function that changes a label has to put
 * it back.
 */
#include "desktop/samplewindows.h"
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString accessibleName(QWidget *w)
{
    // A widget without an interface gives an empty name, and unnamed then reports it like one
    // whose name is blank.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

/// The controls of window a user can reach with the keyboard and a screen reader cannot name.
QStringList unnamed(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The test on the TabFocus bit also takes in StrongFocus and WheelFocus. isVisibleTo
        // leaves out controls hidden within the window, yet works while the window itself is not
        // shown. A control with a focus proxy passes its focus on, so it needs no name of its own.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || w->focusProxy())
            continue;
        if (accessibleName(w).trimmed().isEmpty())
            found << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return found;
}

} // namespace

/// Every control a user can reach has a name a screen reader says.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowControlsAreNamed();
    void fieldsAreNamedByTheirPrompts();
    void pictureSaysWhetherItShowsOne();
    void windowsAreNamed_data();
    void windowsAreNamed();

private:
    std::unique_ptr<mainwindow::MainWindow> startWindow();

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    RecordingDialogs m_dialogs;
};

void TestAccessibility::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the labels load and before a window starts, so that settings are looked up in the
    // temporary folder and not in the user's.
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
    m_labels.load();
}

void TestAccessibility::cleanupTestCase()
{
    // Leaves the temporary folder before m_dir removes it, because some systems refuse to delete
    // the current folder.
    QDir::setCurrent(QDir::tempPath());
}

std::unique_ptr<mainwindow::MainWindow> TestAccessibility::startWindow()
{
    auto w = std::make_unique<mainwindow::MainWindow>(m_dialogs, m_labels, m_box);
    w->startUp();
    return w;
}

void TestAccessibility::mainWindowControlsAreNamed()
{
    auto w = startWindow();
    // The second call to unnamed supplies the failure message, with object name and class for each
    // control found.
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
    // The enlarged layout shows the picture and its buttons too.
    w->resolution();
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
    QCOMPARE(accessibleName(w->control("NEW")), QStringLiteral("Add New Asset"));
    QCOMPARE(accessibleName(w->control("SONGSWINDOW")), QStringLiteral("Asset Peripherals"));
    QCOMPARE(accessibleName(w->control("A")), QStringLiteral("Jump to A"));
    // The lookup name of a control need not match what is spoken: the K button is found as KA.
    QCOMPARE(accessibleName(w->control("KA")), QStringLiteral("Jump to K"));
    QCOMPARE(accessibleName(w->control("Z")), QStringLiteral("Jump to Z"));
    QCOMPARE(accessibleName(w->control("IMAGEBUTTON")), QStringLiteral("View Graphic"));
    QCOMPARE(accessibleName(w->control("LISTBYSTARS")), QStringLiteral("Sort by Supplier:"));
}

void TestAccessibility::fieldsAreNamedByTheirPrompts()
{
    auto w = startWindow();
    QCOMPARE(accessibleName(w->control("MOV:TITLE")), QStringLiteral("Asset:"));
    QCOMPARE(accessibleName(w->control("MOV:CATEGORY")), QStringLiteral("Category:"));
    QCOMPARE(accessibleName(w->control("MOV:ARTIST")), QStringLiteral("Supplier:"));
    QCOMPARE(accessibleName(w->control("MOV:LENDDATE")), QStringLiteral("Buy Date:"));
    // The user's labels, as typed, and at once.
    m_labels.setLabel(4, QStringLiteral("R&D"));
    m_labels.fieldComma();
    // The open window has to be told of the new label; the prompt and the name of the field are
    // then compared without a restart.
    w->labelsChanged();
    QCOMPARE(accessibleName(w->control("MOV:LOCATION")), QStringLiteral("R&D:"));
    auto *prompt = qobject_cast<QLabel *>(w->control("FC4"));
    QCOMPARE(prompt->buddy(), w->control("MOV:LOCATION"));
    // Unescaped, the ampersand in "R&D" would make D a shortcut key and vanish from the prompt. An
    // empty mnemonic shows that it is kept as text.
    QVERIFY(QKeySequence::mnemonic(prompt->text()).isEmpty());
    // Puts the loaded labels back, since m_labels also serves the other test functions.
    m_labels.load();
    m_labels.fieldComma();
}

void TestAccessibility::pictureSaysWhetherItShowsOne()
{
    auto w = startWindow();
    w->resolution();
    QLabel *image = qobject_cast<QLabel *>(w->control("IMAGE"));
    QCOMPARE(accessibleName(image), QStringLiteral("No picture"));
    const QString picture = m_dir.filePath(QStringLiteral("pc.png"));
    QImage pixels(20, 20, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    QVERIFY(pixels.save(picture));
    w->showPicture(picture);
    QCOMPARE(accessibleName(image), QStringLiteral("Picture of the asset"));
    // No such file was made. Coming after a good picture, the call shows that the old name does
    // not stay behind.
    w->showPicture(m_dir.filePath(QStringLiteral("gone.png")));
    QCOMPARE(accessibleName(image), QStringLiteral("No picture"));
}

void TestAccessibility::windowsAreNamed_data()
{
    QTest::addColumn<int>("window");
    // One row for each window number, so a failure names its window and the rest are still tested.
    for (int n = 0; n < testsupport::SampleWindows::Count; ++n)
        QTest::newRow(testsupport::SampleWindows::name(n)) << n;
}

void TestAccessibility::windowsAreNamed()
{
    QFETCH(int, window);
    // Declared before the window, so it is destroyed after it; the window is given objects that
    // live in samples.
    testsupport::SampleWindows samples(m_dir.path());
    std::unique_ptr<QWidget> w = samples.make(window);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
}

// Makes the QApplication and runs the private slots. The moc file is included below because the
// Q_OBJECT class stands in a source file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
