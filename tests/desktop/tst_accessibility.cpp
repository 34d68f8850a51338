#include "support/windowfakes.h"
#include "report/pagefixture.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/recordfile/recordfile.h"
#include "platform/settings/inifile.h"
#include "reports/customchoices.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/previewdialogs.h"
#include "reports/ui/printpages.h"
#include "reports/ui/progresswindow.h"
#include "reports/ui/reportpreview.h"
#include "windows/ui/aboutbox.h"
#include "windows/ui/customnames.h"
#include "windows/ui/getfindstring.h"
#include "windows/ui/graphicwindow.h"
#include "windows/ui/notewindow.h"
#include "windows/ui/notices.h"
#include "windows/ui/splashwindow.h"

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
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

/// The controls of window a user can reach with the keyboard and a screen reader cannot name.
QStringList unnamed(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || w->focusProxy())
            continue;
        if (accessibleName(w).trimmed().isEmpty())
            found << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return found;
}

class NoFiles final : public reports::SaveFileDialog {
public:
    std::optional<QString> saveFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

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
    FakeMessageBox m_box;
    RecordingDialogs m_dialogs;
};

void TestAccessibility::initTestCase()
{
    QVERIFY(m_dir.isValid());
    platform::setMessageBox(&m_box);
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
    catalogue::labels().load();
}

void TestAccessibility::cleanupTestCase()
{
    QDir::setCurrent(QDir::tempPath());
    platform::setMessageBox(nullptr);
}

std::unique_ptr<mainwindow::MainWindow> TestAccessibility::startWindow()
{
    auto w = std::make_unique<mainwindow::MainWindow>(m_dialogs);
    w->startUp();
    return w;
}

void TestAccessibility::mainWindowControlsAreNamed()
{
    auto w = startWindow();
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
    // The enlarged layout shows the picture and its buttons too.
    w->resolution();
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
    QCOMPARE(accessibleName(w->control("NEW")), QStringLiteral("Add New Asset"));
    QCOMPARE(accessibleName(w->control("SONGSWINDOW")), QStringLiteral("Asset Peripherals"));
    QCOMPARE(accessibleName(w->control("A")), QStringLiteral("Jump to A"));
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
    catalogue::labels().setLabel(4, QStringLiteral("R&D"));
    catalogue::labels().fieldComma();
    w->labelsChanged();
    QCOMPARE(accessibleName(w->control("MOV:LOCATION")), QStringLiteral("R&D:"));
    auto *prompt = qobject_cast<QLabel *>(w->control("FC4"));
    QCOMPARE(prompt->buddy(), w->control("MOV:LOCATION"));
    QVERIFY(QKeySequence::mnemonic(prompt->text()).isEmpty());
    catalogue::labels().load();
    catalogue::labels().fieldComma();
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
    w->showPicture(m_dir.filePath(QStringLiteral("gone.png")));
    QCOMPARE(accessibleName(image), QStringLiteral("No picture"));
}

void TestAccessibility::windowsAreNamed_data()
{
    QTest::addColumn<int>("window");
    const char *names[] = {"about",         "splash",       "new file notice", "press add notice",
                           "find",          "graphic",      "notes",           "field names",
                           "page range",    "report progress", "jump to page", "pages across",
                           "custom options", "preview"};
    for (int n = 0; n < int(std::size(names)); ++n)
        QTest::newRow(names[n]) << n;
}

void TestAccessibility::windowsAreNamed()
{
    QFETCH(int, window);
    const QString catalogue = m_dir.filePath(QStringLiteral("options.zty"));
    platform::RecordFile file(catalogue);
    if (window == 12) {
        QVERIFY(file.create());
        QVERIFY(file.open());
        catalogue::AssetRecord header;
        QVERIFY(file.add(header));
    }
    catalogue::FieldLabels labels;
    labels.buildTempFieldQueue();
    reports::custom::CustomOptions options;
    NoFiles files;
    QTemporaryDir pages;
    std::unique_ptr<QWidget> w;
    switch (window) {
    case 0: w = std::make_unique<windows::AboutBox>(); break;
    case 1: w = std::make_unique<windows::SplashWindow>(); break;
    case 2: w.reset(windows::Notice::newFileOpened()); break;
    case 3: w.reset(windows::Notice::pressAdd()); break;
    case 4: w = std::make_unique<windows::GetFindStringDialog>(QStringLiteral("Acme"), true); break;
    case 5: w = std::make_unique<windows::GraphicDialog>(QString()); break;
    case 6:
        w = std::make_unique<windows::NoteDialog>(QStringLiteral("Zentory Notes Page"),
                                                  QStringLiteral("Notes"), QString(), 3000,
                                                  QStringLiteral("notes"));
        break;
    case 7: w = std::make_unique<windows::CustomNamesDialog>(); break;
    case 8: w = std::make_unique<reports::PrintPagesWindow>(reports::PageRange{true, 1, 1}); break;
    case 9: w = std::make_unique<reports::ProgressWindow>(); break;
    case 10: w = std::make_unique<reports::JumpWindow>(2, 5); break;
    case 11: w = std::make_unique<reports::SelectWindow>(2, 2); break;
    case 12:
        w = std::make_unique<reports::custom::CustomOptionsWindow>(options, labels, file, [] {});
        break;
    case 13:
        w = std::make_unique<reports::ReportPreviewWindow>(
            testsupport::writePages(QDir(pages.path()), 3), files);
        break;
    }
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY2(unnamed(w.get()).isEmpty(), qPrintable(unnamed(w.get()).join(", ")));
    w.reset();
    file.close();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
