// "Set Field Names", driven through the real window offscreen; the labels are checked in
// memory and in the settings file.
#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"
#include "support/fakemessagebox.h"
#include "support/step.h"
#include "windows/ui/customnames.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using catalogue::FieldLabels;
using windows::CustomNamesDialog;

namespace {

/// Runs customNames() over labels and lets act() work the window once it is up.
void runWindow(FieldLabels &labels, platform::MessageBox &messages,
               std::function<void(CustomNamesDialog *)> act)
{
    // A QVERIFY inside the lambda returns only from the lambda, so this flag carries out to the
    // caller whether the window came up and became active.
    bool acted = false;
    // Queued before the blocking call below, the zero timer fires from the event loop that
    // customNames() runs, when the modal window can be found.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CustomNamesDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Keyboard focus needs an active window; retype() and tabOrder() both check focus widgets.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        acted = true;
        act(dialog);
        if (dialog->isVisible()) // a failed step must not leave the test waiting
            dialog->reject();
    });
    // Blocks until the dialog closes, so act() runs inside this call and the captured locals are
    // still alive.
    windows::customNames(labels, messages);
    QVERIFY(acted);
}

/// The same where no box is looked at.
void runWindow(FieldLabels &labels, std::function<void(CustomNamesDialog *)> act)
{
    testsupport::FakeMessageBox messages;
    runWindow(labels, messages, std::move(act));
}

/// Replaces what entry k shows and leaves it by Tab, as a user would.
void retype(CustomNamesDialog *d, int k, const QString &text)
{
    // The entry is reached the way a user reaches it, because the label changes when focus leaves,
    // not while keys are typed.
    QLineEdit *edit = d->entry(k);
    edit->setFocus();
    // Lets pending focus events arrive before the check on the next line.
    QCoreApplication::processEvents();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    // Typing an empty string sends no key at all, so blanking the entry takes a Delete on the
    // selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    // Tab moves focus on, which is the moment the dialog takes the text into the labels.
    QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace

// The tests share one set of labels and one settings folder, and init() renews both before each
// test function and each data row. No test therefore sees names that another one saved.
class TestCustomNames : public QObject {
    Q_OBJECT

private slots:
    void init();
    void layout();
    void tabOrder();
    void okSavesAll();
    void resetThenCancel();
    void resetThenOk();
    void blankLabelStoredEmpty();
    void editKeptWithoutSaving_data();
    void editKeptWithoutSaving();
    void widthLimits_data();
    void widthLimits();

private:
    /// The settings file as the program finds it, whatever the letter case of its name.
    QString iniPath() const { return platform::IniFile(QStringLiteral("zentory.ini")).path(); }
    // A file that cannot be opened reads as empty bytes, so a missing file and an empty one
    // compare equal here.
    QByteArray iniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed QVERIFY leaves only this helper, which is why callers wrap it in ZT_STEP. Opening
    // for writing replaces the former content.
    void writeIni(const QByteArray &bytes) const
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Held by pointer so that init() can swap in a new folder; dropping the old object removes its
    // folder from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    FieldLabels m_labels;
};

void TestCustomNames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Has to come before load(), which reads the settings file from this folder; iniPath()
    // resolves against it too.
    platform::IniFile::setConfigFolder(m_dir->path());
    m_labels.load();
}

void TestCustomNames::layout()
{
    // One label differs from its default, so the loop below can tell the entries, which show
    // current names, from the DEF labels, which keep showing the defaults.
    m_labels.setLabel(4, QStringLiteral("Room"));
    testsupport::FakeMessageBox messages;
    CustomNamesDialog d(m_labels, messages);
    QCOMPARE(d.windowTitle(), QStringLiteral("Set Field Names"));

    auto *heading = d.findChild<QLabel *>(QStringLiteral("HEADING"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("Set Field Names"));
    QCOMPARE(heading->font().pointSize(), 14);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));

    QStringList headings;
    // Each of the two columns has its own pair of bold headings. They are sorted before the
    // comparison so that the order in which the children are found does not matter.
    for (QLabel *l : d.findChildren<QLabel *>())
        if (l->font().bold() && l != heading)
            headings << l->text();
    headings.sort();
    QCOMPARE(headings, (QStringList{"Custom Name", "Custom Name", "Default Name", "Default Name"}));

    for (int k = 1; k <= FieldLabels::Count; ++k) {
        auto *def = d.findChild<QLabel *>(QStringLiteral("DEF%1").arg(k));
        QVERIFY(def);
        QCOMPARE(def->text(), FieldLabels::defaultLabel(k));
        QCOMPARE(def->focusPolicy(), Qt::NoFocus);
        QCOMPARE(d.entry(k)->objectName(), QStringLiteral("FIELD%1").arg(k));
        QCOMPARE(d.entry(k)->text(),
                 k == 4 ? QStringLiteral("Room") : FieldLabels::defaultLabel(k));
        // Labels 1 to 9 on the left, 10 to 18 on the right, a row every 16 units.
        const int row = k <= 9 ? k - 1 : k - 10;
        // The row distance is measured on entries 1 and 2 and applied to both columns. For k = 12
        // the row is 2, so its entry must sit two distances below entry 10; for k = 9 the row is
        // 8, counted from entry 1.
        QCOMPARE(d.entry(k)->y(),
                 d.entry(k <= 9 ? 1 : 10)->y() + (d.entry(2)->y() - d.entry(1)->y()) * row);
        // Compares two truth values, so an entry in the wrong half fails whichever column it
        // belongs to.
        QVERIFY((k <= 9) == (d.entry(k)->x() < d.width() / 2));
        QVERIFY(d.rect().contains(d.entry(k)->geometry()));
    }
    QCOMPARE(d.okButton()->text(), QStringLiteral("OK"));
    QVERIFY(d.okButton()->isDefault());
    QCOMPARE(d.resetButton()->text(), QStringLiteral("Reset to Defaults"));
    QCOMPARE(d.cancelButton()->text(), QStringLiteral("Cancel"));
    // Cancel, Reset, OK from left to right, all inside the window.
    QVERIFY(d.cancelButton()->x() < d.resetButton()->x());
    QVERIFY(d.resetButton()->x() < d.okButton()->x());
    QVERIFY(d.rect().contains(d.okButton()->geometry()));
}

// Walks the full ring: with 18 labels that is 17 entries, three buttons and the return to the
// first entry, 21 Tab presses in all.
void TestCustomNames::tabOrder()
{
    ZT_STEP(runWindow(m_labels, [](CustomNamesDialog *d) {
        QCOMPARE(QApplication::focusWidget(), d->entry(1));
        QList<QWidget *> expected;
        for (int k = 2; k <= FieldLabels::Count; ++k)
            expected << d->entry(k);
        // OK comes first after the entries although it stands rightmost; the Tab order runs
        // against the left-to-right order that layout() checks.
        expected << d->okButton() << d->resetButton() << d->cancelButton() << d->entry(1);
        for (QWidget *w : expected) {
            // The key goes to whatever has focus now, so each step starts from the widget the
            // previous one reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
        }
    }));
}

void TestCustomNames::okSavesAll()
{
    ZT_STEP(runWindow(m_labels, [](CustomNamesDialog *d) {
        ZT_STEP(retype(d, 4, QStringLiteral("Room")));
        ZT_STEP(retype(d, 10, QStringLiteral("Installed on")));
        // Typed, not left: OK still takes it.
        d->entry(17)->setFocus();
        d->entry(17)->selectAll();
        QTest::keyClicks(d->entry(17), QStringLiteral("Owner"));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));

    // Opened after the window has closed, so it reads what OK wrote.
    const platform::IniFile ini(iniPath());
    for (int k = 1; k <= FieldLabels::Count; ++k) {
        QString expected = FieldLabels::defaultLabel(k);
        if (k == 4)
            expected = QStringLiteral("Room");
        else if (k == 10)
            expected = QStringLiteral("Installed on");
        else if (k == 17)
            expected = QStringLiteral("Owner");
        // Every label has its own section, such as f4 under [field4], and unchanged ones are
        // written too. The fallback "missing" would show up if a key had not been stored.
        QCOMPARE(ini.read(QStringLiteral("field%1").arg(k), QStringLiteral("f%1").arg(k),
                          QStringLiteral("missing")),
                 expected);
        QCOMPARE(m_labels.trimmed(k), expected);
    }
    // Written without trailing blanks.
    QVERIFY(iniBytes().contains("f1=Asset\n") || iniBytes().contains("f1=Asset\r\n"));

    // Loading again proves that the name survives the round trip through the file and not just in
    // memory.
    m_labels.load();
    QCOMPARE(m_labels.trimmed(4), QStringLiteral("Room"));
}

// Reset changes the labels in memory at once and Cancel does not bring the old ones back; only the
// settings file is left as it was.
void TestCustomNames::resetThenCancel()
{
    ZT_STEP(writeIni("[field4]\nf4=Room\n"));
    m_labels.load();
    // Set in memory only, so Reset has to undo a name that came from the file and one that never
    // reached it.
    m_labels.setLabel(2, QStringLiteral("Kind"));
    const QByteArray before = iniBytes();

    ZT_STEP(runWindow(m_labels, [](CustomNamesDialog *d) {
        QCOMPARE(d->entry(4)->text(), QStringLiteral("Room"));
        QCOMPARE(d->entry(2)->text(), QStringLiteral("Kind"));
        QTest::mouseClick(d->resetButton(), Qt::LeftButton);
        QVERIFY(d->isVisible()); // stays open
        for (int k = 1; k <= FieldLabels::Count; ++k)
            QCOMPARE(d->entry(k)->text(), FieldLabels::defaultLabel(k));
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    }));

    for (int k = 1; k <= FieldLabels::Count; ++k)
        QCOMPARE(m_labels.label(k), FieldLabels::defaultLabel(k));
    QCOMPARE(iniBytes(), before);
}

void TestCustomNames::resetThenOk()
{
    // The second section belongs to another part of the program and must survive the rewriting of
    // the labels.
    ZT_STEP(writeIni("[field4]\nf4=Room\n[CurrentFile]\nDorvaneFile=/tmp/a.zty\n"));
    m_labels.load();
    ZT_STEP(runWindow(m_labels, [](CustomNamesDialog *d) {
        QTest::mouseClick(d->resetButton(), Qt::LeftButton);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    const platform::IniFile ini(iniPath());
    for (int k = 1; k <= FieldLabels::Count; ++k)
        QCOMPARE(ini.read(QStringLiteral("field%1").arg(k), QStringLiteral("f%1").arg(k)),
                 FieldLabels::defaultLabel(k));
    // The rest of the settings file stays.
    QCOMPARE(ini.read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile")),
             QStringLiteral("/tmp/a.zty"));
}

void TestCustomNames::blankLabelStoredEmpty()
{
    ZT_STEP(runWindow(m_labels, [this](CustomNamesDialog *d) {
        ZT_STEP(retype(d, 5, QString()));
        // Already blank before OK is pressed, since retype() left the entry.
        QCOMPARE(m_labels.label(5), QString());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    const platform::IniFile ini(iniPath());
    // An empty result instead of "missing" shows that the key was written with an empty value, not
    // left out.
    QCOMPARE(ini.read(QStringLiteral("field5"), QStringLiteral("f5"), QStringLiteral("missing")),
             QString());
    // With a blank label the prompt built by fieldComma() is reduced to its colon.
    m_labels.fieldComma();
    QCOMPARE(m_labels.prompt(5), QStringLiteral(":"));
    // The next start reads the default again.
    m_labels.load();
    QCOMPARE(m_labels.label(5), QStringLiteral("Serial #"));
}

void TestCustomNames::editKeptWithoutSaving_data()
{
    // Selects the way out in editKeptWithoutSaving(): 0 clicks Cancel, 1 closes the window, 2
    // presses Escape.
    QTest::addColumn<int>("closing");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
}

// None of the three ways out discards edits in memory, and none writes them to disk. Entry 3 is
// left by Tab before closing, while entry 7 still has focus and is taken over only by the closing
// itself.
void TestCustomNames::editKeptWithoutSaving()
{
    QFETCH(int, closing);
    ZT_STEP(writeIni("[field1]\nf1=Thing\n"));
    m_labels.load();
    const QByteArray before = iniBytes();

    ZT_STEP(runWindow(m_labels, [this, closing](CustomNamesDialog *d) {
        ZT_STEP(retype(d, 3, QStringLiteral("Vendor")));
        // Leaving the entry is enough to change the label.
        QCOMPARE(m_labels.label(3), QStringLiteral("Vendor"));
        QCOMPARE(m_labels.label(1), QStringLiteral("Thing"));
        // Typed but not left when the window closes.
        d->entry(7)->setFocus();
        d->entry(7)->selectAll();
        QTest::keyClicks(d->entry(7), QStringLiteral("Helpdesk"));
        // While the entry still has focus the label keeps its default.
        QCOMPARE(m_labels.label(7), QStringLiteral("Support"));
        if (closing == 1)
            d->close();
        else if (closing == 2)
            QTest::keyClick(d->entry(7), Qt::Key_Escape);
        else
            QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    }));
    QCOMPARE(m_labels.label(3), QStringLiteral("Vendor"));
    QCOMPARE(m_labels.label(7), QStringLiteral("Helpdesk"));
    QCOMPARE(iniBytes(), before);
    // Reloading drops both edits, because the file still holds nothing but label 1.
    m_labels.load();
    QCOMPARE(m_labels.label(3), QStringLiteral("Supplier"));
}

void TestCustomNames::widthLimits_data()
{
    // The text typed is the same for each row; kept is the part that fits. For label 10 the 15
    // characters end in a blank, which is trimmed before storing, leaving "Equipment item".
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("kept");
    QTest::newRow("label 1: 9") << 1 << "Equipment";
    QTest::newRow("label 10: 15") << 10 << "Equipment item ";
    QTest::newRow("label 18: 9") << 18 << "Equipment";
}

void TestCustomNames::widthLimits()
{
    QFETCH(int, k);
    QFETCH(QString, kept);
    testsupport::FakeMessageBox box;
    const QString typed = QStringLiteral("Equipment item number");
    ZT_STEP(runWindow(m_labels, box, [k](CustomNamesDialog *d) {
        ZT_STEP(retype(d, k, QStringLiteral("Equipment item number")));
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }));
    // Every refused character beeps.
    QCOMPARE(box.beeps, int(typed.size()) - FieldLabels::width(k));
    // Too long a name is answered by beeps alone; no message may open.
    QVERIFY(box.shown.isEmpty());
    QVERIFY(box.halts.isEmpty());
    QCOMPARE(m_labels.label(k), catalogue::rtrim(kept));
    const platform::IniFile ini(iniPath());
    QCOMPARE(ini.read(QStringLiteral("field%1").arg(k), QStringLiteral("f%1").arg(k)),
             catalogue::rtrim(kept));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCustomNames)
#include "tst_customnames.moc"
