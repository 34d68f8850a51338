/*
 * Tests the program's small windows, namely the splash, the about box and two notices, along with
 * its icons and widget style. The windows are built directly, driven with simulated clicks and
 * keys, and then checked for visibility, dialog result, texts and geometry, the last often
 * converted from dialog units with the window's own font. The about box reports to a fake message
 * box, and web links go through a shared opener that a test replaces and has to put back. Drawing
 * is checked by rendering off screen and comparing images.
 */
#include "platform/shell/shell.h"
#include "platform/ui/dialogunits.h"
#include "support/fakemessagebox.h"
#include "windows/ui/aboutbox.h"
#include "windows/ui/artwork.h"
#include "windows/ui/notices.h"
#include "windows/ui/splashwindow.h"

#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QtTest>

#include <functional>
#include <memory>

using windows::Notice;
using windows::SplashWindow;

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the rows
// for the slot it is named after. That slot then runs once per row, and QFETCH reads a column by
// name, so the names and types in both have to agree.
class TestSmallWindows : public QObject {
    Q_OBJECT
private slots:
    void splashClosesAtClick_data();
    void splashClosesAtClick();
    void splashIgnoresKeys();
    void splashClosesByItself();
    void splashShowsProductAndPicture();

    void aboutBoxLinkOpensPageEachTime();
    void aboutBoxContent();
    void aboutBoxLinkWithoutBrowserShowsTheAddress();
    void centredWindowsStandInTheMiddleOfTheScreen_data();
    void centredWindowsStandInTheMiddleOfTheScreen();

    void notices_data();
    void notices();
    void noticeClosesWithEnterOrClose();

    void artwork();
    void programStyleDrawsTallControlsAsItsBase_data();
    void programStyleDrawsTallControlsAsItsBase();
};

void TestSmallWindows::splashClosesAtClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("child"); // where the click lands; empty: the window itself
    QTest::newRow("left") << int(Qt::LeftButton) << false << QString();
    QTest::newRow("right") << int(Qt::RightButton) << false << QString();
    QTest::newRow("double") << int(Qt::LeftButton) << true << QString();
    QTest::newRow("on the picture") << int(Qt::LeftButton) << false << "COMP2";
    QTest::newRow("on the name") << int(Qt::RightButton) << false << "PRODUCTNAME";
}

void TestSmallWindows::splashClosesAtClick()
{
    QFETCH(int, button);
    QFETCH(bool, doubleClick);
    QFETCH(QString, child);
    // An hour, 60 * 60 * 1000 = 3600000 ms, keeps the splash's own timeout out of the test, so
    // only the click can have closed it.
    SplashWindow splash(nullptr, 60 * 60 * 1000);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QWidget *target = &splash;
    QPoint at = splash.rect().center();
    if (!child.isEmpty()) {
        QWidget *c = splash.findChild<QWidget *>(child);
        QVERIFY(c);
        // geometry() is in the parent's coordinates, so the point fits the splash, which stays the
        // target of the event.
        at = c->geometry().center();
    }
    if (doubleClick)
        QTest::mouseDClick(target, Qt::MouseButton(button), {}, at);
    else
        QTest::mouseClick(target, Qt::MouseButton(button), {}, at);
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.result(), int(QDialog::Accepted));
}

void TestSmallWindows::splashIgnoresKeys()
{
    SplashWindow splash(nullptr, 60 * 60 * 1000);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // QDialog by itself closes on Escape, so staying visible depends on the splash not passing
    // that key on. The hour's delay again rules out the timeout.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(&splash, key);
    QVERIFY(splash.isVisible());
}

void TestSmallWindows::splashClosesByItself()
{
    // Five seconds unless told otherwise.
    QCOMPARE(SplashWindow().milliseconds(), 5000);
    QCOMPARE(SplashWindow(nullptr, 10).milliseconds(), 10);
    SplashWindow splash(nullptr, 10);
    QTimer guard; // a safety net, so a splash that never closes fails instead of hanging
    guard.setSingleShot(true);
    // A guard that fires makes exec() return Rejected, which the compare below reports as a
    // failure. With 10 ms against 20000 ms the splash has ample room to finish first on a slow
    // machine.
    connect(&guard, &QTimer::timeout, &splash, &QDialog::reject);
    guard.start(20000);
    const int result = splash.exec();
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestSmallWindows::splashShowsProductAndPicture()
{
    SplashWindow splash;
    QCOMPARE(splash.findChild<QLabel *>("PRODUCTNAME")->text(), QStringLiteral("Zentory"));
    QCOMPARE(splash.findChild<QLabel *>("VERSION")->text(), QStringLiteral("Version 5.1"));
    QVERIFY(!splash.findChild<QLabel *>("NOTICE")->text().isEmpty());
    const QPixmap comp = splash.findChild<QLabel *>("COMP2")->pixmap();
    QCOMPARE(comp.size(), QSize(48, 48));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    const platform::DialogUnits du(splash.font());
    QCOMPARE(splash.size(), QSize(du.x(204), du.y(94)));
    QCOMPARE(splash.findChild<QLabel *>("VERSION")->geometry(), du.rect(90, 59, 95, 12));
    // The version's text sits in the middle of its sunken frame.
    const auto *version = splash.findChild<QLabel *>("VERSION");
    // contentsRect() is relative to the label's own corner, so it is moved by pos() to compare
    // with a rectangle in the splash. The label begins at 59 and the frame at 62, both 12 units
    // high, so it is the contents and not the label's outline that has to share the frame's
    // centre. One pixel is allowed for rounding.
    const QRect text = version->contentsRect().translated(version->pos());
    QVERIFY(qAbs(text.center().y() - du.rect(11, 62, 182, 12).center().y()) <= 1);
}

void TestSmallWindows::aboutBoxLinkOpensPageEachTime()
{
    QList<QUrl> opened;
    // The opener records the address instead of starting a browser, and returns true to report
    // success. It refers to a local list, so it must not stay installed after this method.
    platform::setUrlOpener([&opened](const QUrl &u) {
        opened << u;
        return true;
    });
    testsupport::FakeMessageBox messages;
    windows::AboutBox box(messages);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.linkButton(), Qt::LeftButton);
    QTest::mouseClick(box.linkButton(), Qt::LeftButton);
    // Put back before the comparisons, because a failing QCOMPARE returns from the method at once
    // and would skip a later reset.
    platform::setUrlOpener({});
    QCOMPARE(opened, QList<QUrl>({platform::makerHomePage(), platform::makerHomePage()}));
    QVERIFY(box.isVisible());
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestSmallWindows::aboutBoxContent()
{
    testsupport::FakeMessageBox messages;
    windows::AboutBox box(messages);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Zentory"));
    QVERIFY(!box.windowIcon().isNull());
    QStringList texts;
    for (QLabel *l : box.findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    QVERIFY(texts.contains(QStringLiteral("Zentory v5.1")));
    QVERIFY(texts.contains(QStringLiteral("Written by:")));
    QVERIFY(texts.contains(QStringLiteral("Quenbry Software")));
    QCOMPARE(box.findChild<QLabel *>("LOGO")->pixmap().size(), QSize(146, 107));
    QCOMPARE(box.linkButton()->objectName(), QStringLiteral("LINK"));
    QCOMPARE(box.linkButton()->text(), platform::makerHomePage().host());
    QVERIFY(box.linkButton()->sizeHint().width() <= box.linkButton()->width());
    QCOMPARE(box.okButton()->text(), QStringLiteral("OK"));
    const platform::DialogUnits du(box.font());
    QCOMPARE(box.linkButton()->pos(), du.point(53, 110));
    QCOMPARE(box.linkButton()->width(), du.x(150));
    QCOMPARE(box.linkButton()->palette().color(QPalette::ButtonText), QColor(0xff, 0x00, 0x00));
    QCOMPARE(box.okButton()->pos(), du.point(105, 142));
}

void TestSmallWindows::aboutBoxLinkWithoutBrowserShowsTheAddress()
{
    testsupport::FakeMessageBox box;
    // Returning false stands for a page that could not be opened. The about box has to answer with
    // a message that carries the address, recorded here by the fake named box.
    platform::setUrlOpener([](const QUrl &) { return false; });
    windows::AboutBox about(box);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.linkButton(), Qt::LeftButton);
    platform::setUrlOpener({});
    QCOMPARE(box.captions(), QStringList({"Can't Open Web Page"}));
    QVERIFY(box.shown.at(0).text.contains(platform::makerHomePage().toString()));
    QCOMPARE(box.shown.at(0).icon, platform::Icon::Exclamation);
    QVERIFY(about.isVisible());
}

void TestSmallWindows::centredWindowsStandInTheMiddleOfTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("new file opened") << "NEWFILEOPENED";
    QTest::newRow("press add") << "PRESSADD";
    QTest::newRow("about box") << "ABOUTDORVANE";
}

void TestSmallWindows::centredWindowsStandInTheMiddleOfTheScreen()
{
    QFETCH(QString, window);
    // A parent in a corner of the screen: the window is centred on the screen, not on it.
    testsupport::FakeMessageBox messages;
    QWidget parent;
    parent.resize(300, 200);
    parent.move(0, 0);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Declared after parent, so the window is deleted first and takes itself off the parent's
    // children; the other way round both would delete it.
    std::unique_ptr<QDialog> w;
    if (window == QLatin1String("ABOUTDORVANE"))
        w = std::make_unique<windows::AboutBox>(messages, &parent);
    else
        w.reset(window == QLatin1String("PRESSADD") ? Notice::pressAdd(&parent)
                                                    : Notice::newFileOpened(&parent));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The frame includes the title bar, and the available area leaves out space such as a task
    // bar. Centres are rounded to whole pixels, hence the tolerance of one. A window centred on
    // the parent would have its middle near (150, 100) and fail on a screen much larger than that.
    const QRect area = parent.screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(window));
    QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(window));
}

void TestSmallWindows::notices_data()
{
    QTest::addColumn<bool>("newFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("new file opened")
        << true << "NEWFILEOPENED"
        << "New File Opened"
        << QStringList({"First Time User", "A New Zentory File was opened using the",
                        "name 'NewFile.zty'.", "If you would like to rename this file, use the",
                        "File Menu command 'Save Zentory File As..'",
                        "and give the file a different name.",
                        "If you would like to open an existing file, use the",
                        "File Menu command 'Open Zentory File'.",
                        "When you open this program in the future, it will",
                        "automatically open the last Zentory file you", "used."});
    QTest::newRow("press add") << false << "PRESSADD"
                               << "How to Add Asset Entries"
                               << QStringList({"Please press ADD to enter a new Asset."});
}

void TestSmallWindows::notices()
{
    QFETCH(bool, newFile);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    // Both factories return a bare pointer and no parent is given, so the test owns the notice.
    std::unique_ptr<Notice> n(newFile ? Notice::newFileOpened() : Notice::pressAdd());
    QCOMPARE(n->objectName(), name);
    QCOMPARE(n->windowTitle(), title);
    QCOMPARE(n->texts(), texts);
    QCOMPARE(n->okButton()->text(), QStringLiteral("&OK"));
    QVERIFY(n->okButton()->isDefault());
    QVERIFY(!n->windowIcon().isNull());
    // Lines stand one under the other, top to bottom.
    int y = -1;
    // The children come in the order they were added to the window, so this also requires that the
    // lines are created from top to bottom. Starting from -1 lets the first line stand at 0, and
    // the strict comparison rejects two lines at the same height.
    for (QLabel *l : n->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(l->y() > y);
        y = l->y();
    }
    QVERIFY(n->okButton()->y() > y);
}

void TestSmallWindows::noticeClosesWithEnterOrClose()
{
    std::unique_ptr<Notice> n(Notice::pressAdd());
    n->show();
    QVERIFY(QTest::qWaitForWindowExposed(n.get()));
    // The key goes to the window and not to the button; QDialog passes Return on to its default
    // button.
    QTest::keyClick(n.get(), Qt::Key_Return);
    QVERIFY(!n->isVisible());
    n.reset(Notice::newFileOpened());
    n->show();
    QVERIFY(QTest::qWaitForWindowExposed(n.get()));
    n->close();
    QVERIFY(!n->isVisible());
}

void TestSmallWindows::artwork()
{
    namespace a = windows::artwork;
    QVERIFY(!a::applicationIcon().isNull());
    for (const char *name :
         {"tower", "towercop", "cancel", "save", "undo", "gFind", "write", "key"})
        QVERIFY2(!a::toolbarIcon(QString::fromLatin1(name)).pixmap(32).isNull(), name);
    // The valid letter numbers are 0 to 25; 26 is the first one past the end and has to give a
    // null icon.
    for (int n = 0; n < 26; ++n)
        QVERIFY(!a::letterIcon(n).pixmap(16).isNull());
    QVERIFY(a::letterIcon(26).isNull());
    // Letters differ from one another.
    QVERIFY(a::letterIcon(0).pixmap(32).toImage() != a::letterIcon(1).pixmap(32).toImage());
    QVERIFY(a::render(QStringLiteral(":/icons/nothing.svg"), QSize(8, 8)).isNull());
}

void TestSmallWindows::programStyleDrawsTallControlsAsItsBase_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("maximum"); // of the scroll bar
    QTest::addColumn<qreal>("ratio");
    // A maximum of 0 gives a bar with nothing to scroll. The ratio is device pixels per logical
    // pixel; 1.5 makes some edges fall between device pixels.
    QTest::newRow("empty scroll bar") << "scroll bar" << 0 << 1.0;
    QTest::newRow("scroll bar") << "scroll bar" << 500 << 1.0;
    QTest::newRow("scroll bar, ratio 2") << "scroll bar" << 500 << 2.0;
    QTest::newRow("scroll bar, ratio 1.5") << "scroll bar" << 500 << 1.5;
    QTest::newRow("tab sheet") << "tab sheet" << 0 << 1.0;
    QTest::newRow("tab sheet, ratio 2") << "tab sheet" << 0 << 2.0;
}

// The program's style draws some tall controls in bands: pixel for pixel as its base style.
void TestSmallWindows::programStyleDrawsTallControlsAsItsBase()
{
    QFETCH(QString, control);
    QFETCH(int, maximum);
    QFETCH(qreal, ratio);
    std::unique_ptr<QStyle> style(windows::artwork::newApplicationStyle());
    auto *proxy = qobject_cast<QProxyStyle *>(style.get());
    QVERIFY(proxy);
    // With an opaque colour under the drawing, a pixel that one style paints and the other leaves
    // alone shows up as a difference.
    const QColor ground(0x80, 0x90, 0xa0);
    std::function<QImage(QStyle *)> draw;
    // Both outlive draw, which refers to them.
    QScrollBar bar(Qt::Vertical);
    QStyleOptionTabWidgetFrame frame;
    if (control == QLatin1String("scroll bar")) {
        bar.setRange(0, maximum);
        // With a maximum of 500 the value is 500 / 3 = 166, so the slider stands away from both
        // ends.
        bar.setValue(maximum / 3);
        bar.resize(16, 345);
        draw = [&](QStyle *with) {
            // setStyle() does not take ownership. The bar is declared after the style, so it is
            // gone before the style is deleted.
            bar.setStyle(with);
            // The image is sized in device pixels: 16 by 345 at ratio 2 gives 32 by 690, and at
            // 1.5 the height of 517.5 is rounded to 518. Setting the ratio lets the drawing go on
            // in logical coordinates.
            QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // A new QImage holds undefined pixels, so without fill() the two images could differ
            // where nothing was drawn.
            image.fill(ground);
            bar.render(&image);
            return image;
        };
    } else {
        // The frame alone, with room around it for what its lines draw past its rect.
        frame.rect = QRect(10, 30, 420, 333);
        frame.palette = QApplication::palette();
        frame.state = QStyle::State_Enabled;
        draw = [&](QStyle *with) {
            QImage image(QSize(440, 373) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(ground);
            QPainter painter(&image);
            with->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
            return image;
        };
    }
    const QImage base = draw(proxy->baseStyle());
    const QImage banded = draw(style.get());
    QCOMPARE(banded, base);
}

// QTEST_MAIN creates the QApplication that widgets and pixmaps need.
QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
