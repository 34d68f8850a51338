/*
 * Sets the application palette to a given window colour, builds windows on it and measures how
 * well their coloured texts stand out. paletteOn makes the palette, inkAndPaper reads a control's
 * two colours, and platform::contrastRatio compares them. On light windows the main window's texts
 * must have exactly the defined navy; on dark ones they need a ratio of at least 4.5 and must stay
 * blue. The palette belongs to the whole application, so it is set before a window is built and
 * put back after each test.
 */
#include "desktop/samplewindows.h"
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/images/pictureloader.h"
#include "platform/settings/inifile.h"
#include "platform/ui/contrast.h"
#include "windows/ui/artwork.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

/// Fusion's palette with the given window colour and texts, buttons and bases to match.
QPalette paletteOn(const QColor &window)
{
    QPalette p = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    // The same isDark that the tests use picks the texts and bases. A window of 0x35 gets texts of
    // 0xee and a base of about 0x28, a white window black texts on white.
    const bool dark = platform::isDark(window);
    const QColor text = dark ? QColor(0xee, 0xee, 0xee) : QColor(Qt::black);
    p.setColor(QPalette::Window, window);
    // Buttons get the window's colour, which lets navyTexts compare the paper of buttons and
    // labels alike with the window.
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, dark ? window.darker(130) : QColor(Qt::white));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, text);
    return p;
}

// Lookup names of the main window's controls whose text is navy on a light palette. A name that
// finds no control fails in navyTexts.
const QStringList navyControls = {
    "ADDPIC",  "COPYPIC",     "DELETEPIC", "SAVEPIC",      "UNDOPIC",     "FINDPIC",  "REVIEWPIC",
    "CASTPIC", "LISTBYSTARS", "TOTMOV",    "TOTALENTRIES", "IMAGEBUTTON", "ADDBUTTON"};

/// The colour a control's text is drawn in and what it stands on.
std::pair<QColor, QColor> inkAndPaper(QWidget *w)
{
    const QPalette p = w->palette();
    // A push button paints with its own pair of palette roles, so reading the window roles would
    // test colours that are not on the screen.
    if (qobject_cast<QPushButton *>(w))
        return {p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    return {p.color(QPalette::WindowText), p.color(QPalette::Window)};
}

/// The pixel of image that differs most from paper: the ink of its text.
double strongestContrast(const QImage &image, const QColor &paper)
{
    // 1 is the ratio of two equal colours and the lowest there is, so a picture of one colour, or
    // an empty one, gives 1.
    double best = 1;
    // Smoothed letter edges mix ink and paper and have lower ratios; taking the largest finds a
    // pixel of full ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, platform::contrastRatio(image.pixelColor(x, y), paper));
    return best;
}

} // namespace

/// Texts of fixed colours stay readable on dark palettes; light ones keep the defined colours.
class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void contrastOfKnownPairs();
    void navyTexts_data();
    void navyTexts();
    void noImageBox_data();
    void noImageBox();
    void followsAPaletteChange();
    void smallWindowHeadings_data();
    void smallWindowHeadings();

private:
    std::unique_ptr<mainwindow::MainWindow> startWindow();

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    RecordingDialogs m_dialogs;
    QPalette m_original;
};

void TestDarkPalette::initTestCase()
{
    QVERIFY(m_dir.isValid());
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
    m_labels.load();
    // Kept before a test changes the palette, for cleanup to put back.
    m_original = QApplication::palette();
}

void TestDarkPalette::cleanup()
{
    // Runs after every test function and data row, also after a failed one, so no palette is
    // carried into the next.
    QApplication::setPalette(m_original);
}

void TestDarkPalette::cleanupTestCase()
{
    QDir::setCurrent(QDir::tempPath());
}

std::unique_ptr<mainwindow::MainWindow> TestDarkPalette::startWindow()
{
    auto w = std::make_unique<mainwindow::MainWindow>(m_dialogs, m_labels, m_box);
    w->startUp();
    w->resolution(); // the picture and its buttons show
    return w;
}

void TestDarkPalette::contrastOfKnownPairs()
{
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21. Scaled by 100 and rounded, the ratios
    // compare as whole numbers, free of floating-point noise.
    QCOMPARE(qRound(platform::contrastRatio(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(qRound(platform::contrastRatio(Qt::white, Qt::white) * 100), 100);
    // Navy on the light grey of a window, and on Fusion's dark grey: close to nothing.
    QVERIFY(platform::contrastRatio(windows::navy(), QColor(0xef, 0xef, 0xef)) > 12);
    // Rounded to one decimal: 13 stands for a ratio of 1.3.
    QCOMPARE(qRound(platform::contrastRatio(windows::navy(), QColor(0x35, 0x35, 0x35)) * 10), 13);
    QVERIFY(platform::isDark(QColor(0x35, 0x35, 0x35)));
    QVERIFY(!platform::isDark(QColor(0xef, 0xef, 0xef)));
}

void TestDarkPalette::navyTexts_data()
{
    // The rows do not say which colours count as dark. navyTexts asks platform::isDark, so a shade
    // in the middle is held to the rule that applies to it.
    QTest::addColumn<QColor>("window");
    QTest::newRow("Fusion dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("near black") << QColor(0x1e, 0x1e, 0x1e);
    QTest::newRow("blue grey") << QColor(0x3c, 0x3f, 0x41);
    QTest::newRow("dark navy") << QColor(0x10, 0x18, 0x40);
    QTest::newRow("mid grey") << QColor(0x70, 0x70, 0x70);
    QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef);
    QTest::newRow("white") << QColor(Qt::white);
}

void TestDarkPalette::navyTexts()
{
    QFETCH(QColor, window);
    // Set before the window is built; a change under an open window is tested in
    // followsAPaletteChange.
    QApplication::setPalette(paletteOn(window));
    auto w = startWindow();
    for (const QString &name : navyControls) {
        QWidget *control = w->control(name);
        QVERIFY2(control, qPrintable(name));
        const auto [ink, paper] = inkAndPaper(control);
        // Makes sure that the contrast below is measured against the row's colour and not some
        // other background.
        QCOMPARE(paper, window);
        if (!platform::isDark(window)) {
            // On a light window the colour must be navy itself, so another dark blue fails
            // although it would be readable.
            QCOMPARE(ink, windows::navy());
            continue;
        }
        // 4.5 to 1 is the least contrast that the WCAG guidelines ask of normal text at level AA.
        const double ratio = platform::contrastRatio(ink, paper);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                              .arg(name, ink.name(), paper.name())
                                              .arg(ratio)));
        // Still a blue.
        QVERIFY2(ink.blue() > ink.red() && ink.blue() > ink.green(), qPrintable(ink.name()));
    }
}

void TestDarkPalette::noImageBox_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("Fusion dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("blue grey") << QColor(0x3c, 0x3f, 0x41);
    QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef);
}

void TestDarkPalette::noImageBox()
{
    QFETCH(QColor, window);
    QApplication::setPalette(paletteOn(window));
    auto w = startWindow();
    auto *image = qobject_cast<QLabel *>(w->control("IMAGE"));
    const QImage shown = image->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // The corner pixel stands for the background, which holds as long as the words do not reach
    // the corner.
    const QColor paper = shown.pixelColor(0, 0);
    if (!platform::isDark(window)) {
        QCOMPARE(paper, QColor(Qt::white));
        // On light palettes the picture must be the standard one, pixel for pixel.
        QCOMPARE(shown, platform::noImagePicture());
        return;
    }
    // The box is dark like the window, its words readable on it.
    QVERIFY2(platform::isDark(paper), qPrintable(paper.name()));
    // The label holds a finished picture, so there is no text colour to ask for; the ink is found
    // by searching its pixels.
    const double ratio = strongestContrast(shown, paper);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void TestDarkPalette::followsAPaletteChange()
{
    // The window starts light, turns dark and turns light again, without being built anew.
    QApplication::setPalette(paletteOn(QColor(0xef, 0xef, 0xef)));
    auto w = startWindow();
    QCOMPARE(inkAndPaper(w->control("TOTMOV")).first, windows::navy());
    QApplication::setPalette(paletteOn(QColor(0x35, 0x35, 0x35)));
    QCoreApplication::processEvents(); // the change reaches the windows as a posted event
    for (const QString &name : navyControls) {
        const auto [ink, paper] = inkAndPaper(w->control(name));
        QCOMPARE(paper, QColor(0x35, 0x35, 0x35));
        QVERIFY2(platform::contrastRatio(ink, paper) >= 4.5, qPrintable(name));
    }
    // The picture's colours are fixed in its pixels, so a dark corner shows that it was made again
    // for the new palette.
    const QImage shown = qobject_cast<QLabel *>(w->control("IMAGE"))->pixmap().toImage();
    QVERIFY(platform::isDark(shown.pixelColor(0, 0)));
    QApplication::setPalette(paletteOn(QColor(0xef, 0xef, 0xef)));
    QCoreApplication::processEvents();
    // Back on light, the exact navy must return, not a shade left over from the dark palette.
    QCOMPARE(inkAndPaper(w->control("IMAGEBUTTON")).first, windows::navy());
}

void TestDarkPalette::smallWindowHeadings_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("Fusion dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef);
}

// The blue and navy headings of the notice, the field names and the page range windows.
void TestDarkPalette::smallWindowHeadings()
{
    QFETCH(QColor, window);
    QApplication::setPalette(paletteOn(window));
    testsupport::SampleWindows samples(m_dir.path());
    // Numbers of SampleWindows: 2 is the new file notice, 7 the field names, 8 the page range.
    for (int n : {2, 7, 8}) {
        std::unique_ptr<QWidget> w = samples.make(n);
        QVERIFY(w);
        int headings = 0;
        for (QLabel *l : w->findChildren<QLabel *>()) {
            const QColor ink = l->palette().color(QPalette::WindowText);
            // Ordinary texts drop out here: black has a blue of 0, below 0x80, and the 0xee of
            // dark palettes has a red above 0xc0.
            if (ink.blue() < 0x80 || ink.red() > 0xc0)
                continue; // not one of the blue texts
            ++headings;
            const QColor paper = l->palette().color(QPalette::Window);
            // Light paper passes without a measurement; only on dark paper is the ratio required.
            QVERIFY2(!platform::isDark(paper) || platform::contrastRatio(ink, paper) >= 4.5,
                     qPrintable(l->text()));
        }
        // Without this, a window whose labels were all skipped would pass with nothing tested.
        QVERIFY2(headings > 0, testsupport::SampleWindows::name(n));
    }
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
