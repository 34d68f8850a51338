/*
 * Checks the German translation from two sides: the .ts source is parsed for unfinished entries,
 * and real windows are built with the compiled .qm to find texts without a translation or without
 * room. The tests share one RecordingTranslator, which Qt asks for texts while a window is built
 * and which notes the misses. It is installed just around the construction under study and then
 * removed, so that the next window comes up in English. The fit tests compare a German window with
 * its English twin through crowded(), so overlaps the English layout already has do not count. The
 * locale test runs last, as it does not undo what it loads.
 */
#include "desktop/samplewindows.h"
#include "support/fakemessagebox.h"
#include "support/windowfakes.h"

#include "app/program.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "platform/settings/inifile.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

/// The contexts of the German catalogue's source, and its messages still to be translated.
struct Catalogue {
    QSet<QString> contexts;
    // Each entry reads "context: source", with the source cut to 60 characters.
    QStringList unfinished;
};

// An unreadable file gives an empty result, which catalogueIsComplete() notices because it asks
// for more than 20 contexts.
Catalogue readCatalogue()
{
    Catalogue c;
    QFile f(QStringLiteral(ZT_SOURCE_DIR "/translations/zentory_de.ts"));
    if (!f.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&f);
    QString context, source;
    // readNextStartElement() also returns false at an end tag, so the loop goes on until atEnd()
    // and skips those stops. That way it reaches elements at every depth; a parse error ends it
    // too.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            c.contexts.insert(context = xml.readElementText());
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
            c.unfinished << context + QStringLiteral(": ") + source.left(60);
    }
    return c;
}

/// The German catalogue, noting each of the program's texts it has no translation for.
class RecordingTranslator final : public QTranslator {
public:
    explicit RecordingTranslator(QSet<QString> contexts) : m_contexts(std::move(contexts)) {}
    bool loadGerman() { return m_german.load(QStringLiteral(":/translations/zentory_de.qm")); }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        const QString t = m_german.translate(context, source, disambiguation, n);
        // Qt asks an installed translator for its own texts as well; the context check keeps those
        // out of the list.
        if (t.isEmpty() && m_contexts.contains(QString::fromUtf8(context)))
            missing.insert(QString::fromUtf8(context) + QStringLiteral(": ") +
                           QString::fromUtf8(source));
        return t;
    }
    // The base class has no file loaded, as the messages live in m_german, and would report itself
    // empty. Qt looks at this when a translator is installed, before it announces the language
    // change.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const; a set, so a text asked for repeatedly is listed once.
    mutable QSet<QString> missing;

private:
    QSet<QString> m_contexts;
    QTranslator m_german;
};

/// Pairs of sibling texts of w that overlap, and texts that leave their window.
QStringList crowded(QWidget *window)
{
    QList<QWidget *> texts;
    // isVisibleTo() also works while the window itself is not shown. Widgets without an object
    // name are left out, since the findings are told apart by name.
    for (QWidget *w : window->findChildren<QWidget *>())
        if ((qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) &&
            w->isVisibleTo(window) && !w->objectName().isEmpty())
            texts << w;
    QStringList found;
    for (QWidget *w : texts) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            found << w->objectName() + QStringLiteral(" leaves the window");
        // Geometries are comparable only under the same parent. The name order reports a pair
        // once, as "A / B" and not again as "B / A", and keeps a widget from meeting itself.
        for (QWidget *other : texts)
            if (other->parentWidget() == w->parentWidget() &&
                w->objectName() < other->objectName() &&
                w->geometry().intersects(other->geometry()))
                found << w->objectName() + QStringLiteral(" / ") + other->objectName();
    }
    // Sorted so that the lists of two windows can be compared directly.
    found.sort();
    return found;
}

} // namespace

/// The German catalogue: complete, found for every text the menus show, and fitting the
/// windows as they are.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void catalogueIsComplete();
    void menusHaveNoUntranslatedText();
    void defaultLabelsFollowTheLanguage();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void userLocaleIsLoaded();

private:
    std::unique_ptr<mainwindow::MainWindow> startWindow(bool enlarged);

    QTemporaryDir m_dir;
    testsupport::FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    RecordingDialogs m_dialogs;
    std::unique_ptr<RecordingTranslator> m_german;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    platform::IniFile::setConfigFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
    m_german = std::make_unique<RecordingTranslator>(readCatalogue().contexts);
    QVERIFY(m_german->loadGerman());
}

void TestTranslations::cleanupTestCase()
{
    // A failed check returns from its test before the removal there, so the translator is taken
    // out here at the latest.
    QCoreApplication::removeTranslator(m_german.get());
    QDir::setCurrent(QDir::tempPath());
}

std::unique_ptr<mainwindow::MainWindow> TestTranslations::startWindow(bool enlarged)
{
    // The default labels take the language installed at this moment, so they are loaded anew
    // before each window.
    m_labels.load();
    auto w = std::make_unique<mainwindow::MainWindow>(m_dialogs, m_labels, m_box);
    w->startUp();
    if (enlarged)
        w->resolution();
    return w;
}

void TestTranslations::catalogueIsComplete()
{
    const Catalogue c = readCatalogue();
    QVERIFY(c.contexts.size() > 20);
    QVERIFY2(c.unfinished.isEmpty(), qPrintable(c.unfinished.join(QLatin1Char('\n'))));
}

void TestTranslations::menusHaveNoUntranslatedText()
{
    QCoreApplication::installTranslator(m_german.get());
    // Drops misses noted by earlier tests; what remains comes from building this window.
    m_german->missing.clear();
    auto w = startWindow(false);
    // A text the catalogue lacks: run the update_translations target, then translate it.
    QVERIFY2(m_german->missing.isEmpty(),
             qPrintable(QStringList(m_german->missing.values()).join(QLatin1Char('\n'))));
    QStringList menus;
    for (QAction *a : w->menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, QStringList({"&Datei", "&Gerät", "G&rafik", "&Etiketten", "&Berichte",
                                 "Eigene &Felder", "&Hilfe"}));
    QCOMPARE(w->action(QStringLiteral("JUSTLOCATIONREPORT"))->text(),
             QStringLiteral("Drucken, sortiert nach Standort - Kurzbericht"));
    // Every item of a menu has its own key.
    for (QAction *m : w->menuBar()->actions()) {
        // Keys need to differ only within one menu, so each menu starts with an empty set.
        QSet<QChar> keys;
        for (QAction *a : m->menu()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty() || !a->isVisible())
                continue;
            // The mnemonic of "&Datei" is Alt+D; key() leaves out the modifier and gives the
            // letter D.
            const QChar c = QChar(key[0].key());
            QVERIFY2(!keys.contains(c), qPrintable(a->text()));
            keys.insert(c);
        }
    }
    QCoreApplication::removeTranslator(m_german.get());
}

void TestTranslations::defaultLabelsFollowTheLanguage()
{
    QCoreApplication::installTranslator(m_german.get());
    m_labels.load();
    QCOMPARE(m_labels.trimmed(1), QStringLiteral("Gerät"));
    QCOMPARE(m_labels.trimmed(4), QStringLiteral("Standort"));
    // Each fits the label's width.
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        QVERIFY(catalogue::FieldLabels::defaultLabel(k).size() <= catalogue::FieldLabels::width(k));
    QCoreApplication::removeTranslator(m_german.get());
    // Removing the translator does not change labels already loaded; this second load brings the
    // English defaults back.
    m_labels.load();
    QCOMPARE(m_labels.trimmed(1), QStringLiteral("Asset"));
}

void TestTranslations::mainWindowTextsFit_data()
{
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("defined layout") << false;
    QTest::newRow("enlarged layout") << true;
}

void TestTranslations::mainWindowTextsFit()
{
    QFETCH(bool, enlarged);
    auto english = startWindow(enlarged);
    QCoreApplication::installTranslator(m_german.get());
    auto german = startWindow(enlarged);
    // The German window keeps the texts it was built with, which the check for LÖSCHEN below
    // confirms.
    QCoreApplication::removeTranslator(m_german.get());
    QCOMPARE(german->size(), english->size());
    QCOMPARE(qobject_cast<QLabel *>(german->control("DELETEPIC"))->text(),
             QStringLiteral("LÖSCHEN"));
    // Nothing crowds that did not in English; each caption ends before the next begins.
    QCOMPARE(crowded(german.get()), crowded(english.get()));
    const QStringList captions = {"ADDPIC",  "COPYPIC", "DELETEPIC", "SAVEPIC",
                                  "UNDOPIC", "FINDPIC", "REVIEWPIC", "CASTPIC"};
    for (int n = 0; n + 1 < int(captions.size()); ++n) {
        QWidget *c = german->control(captions.at(n));
        QVERIFY2(c->x() + c->width() <= german->control(captions.at(n + 1))->x(),
                 qPrintable(captions.at(n)));
        // The check above compares the widgets' boxes; this one makes sure the text is not cut off
        // inside its box.
        QVERIFY(c->fontMetrics().horizontalAdvance(qobject_cast<QLabel *>(c)->text()) <=
                c->width());
    }
    for (int k = 1; k <= 18; ++k) {
        auto *prompt = qobject_cast<QLabel *>(german->control(QStringLiteral("FC%1").arg(k)));
        QWidget *entry = prompt->buddy();
        // Uses the width the full text needs, not the label's present width, so a prompt that
        // would run into its entry field is found.
        QVERIFY2(prompt->x() + prompt->sizeHint().width() <= entry->x(),
                 qPrintable(prompt->text()));
    }
}

void TestTranslations::windowsKeepTheirSize_data()
{
    QTest::addColumn<int>("window");
    for (int n = 0; n < testsupport::SampleWindows::Count; ++n)
        QTest::newRow(testsupport::SampleWindows::name(n)) << n;
}

void TestTranslations::windowsKeepTheirSize()
{
    QFETCH(int, window);
    // Declared before the windows it makes, so it outlives them.
    testsupport::SampleWindows samples(m_dir.path());
    std::unique_ptr<QWidget> english = samples.make(window);
    QCoreApplication::installTranslator(m_german.get());
    std::unique_ptr<QWidget> german = samples.make(window);
    QCoreApplication::removeTranslator(m_german.get());
    // Checked after the translator is removed, so a window that could not be made does not leave
    // German installed.
    QVERIFY(english && german);
    for (QWidget *w : {english.get(), german.get()}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    QCOMPARE(german->size(), english->size());
    // The titles differ by language, so only having or lacking one is compared.
    QCOMPARE(german->windowTitle().isEmpty(), english->windowTitle().isEmpty());
    const QStringList before = crowded(english.get());
    // German may have fewer overlaps than English, but none that English lacks.
    for (const QString &c : crowded(german.get()))
        QVERIFY2(before.contains(c), qPrintable(c));
}

void TestTranslations::userLocaleIsLoaded()
{
    // A Swiss locale shows that a regional variant of German finds the general German catalogue.
    app::loadTranslations(QLocale(QLocale::German, QLocale::Switzerland));
    QCOMPARE(QCoreApplication::translate("mainwindow::MainWindow", "&File"),
             QStringLiteral("&Datei"));
    // Qt's own texts come along.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
