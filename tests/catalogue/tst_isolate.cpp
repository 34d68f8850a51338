/*
 * Compares exact strings, invisible direction controls included, for a single text and for a sort
 * text made of a name and a supplier in brackets. Text that needs it is wrapped in a first strong
 * isolate (U+2068) and a pop directional isolate (U+2069).
 */
#include "catalogue/isolate.h"

#include <QtTest>

// What the user typed cannot turn the program's own text around it; plain texts stay as they
// are, so nothing changes where no right-to-left text or direction control is.
class TestIsolate : public QObject {
    Q_OBJECT

private slots:
    void isolated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), rlo(QChar(0x202E));
        QTest::newRow("plain") << QStringLiteral("Laptop 15 (spare)")
                               << QStringLiteral("Laptop 15 (spare)");
        QTest::newRow("empty") << QString() << QString();
        const QString hebrew = QStringLiteral("\u05de\u05d7\u05e9\u05d1");
        QTest::newRow("right to left letters") << hebrew << fsi + hebrew + pdi;
        // The closing isolate also ends an override opened inside it, so no separate control is
        // needed to stop U+202E.
        QTest::newRow("override never closed")
            << rlo + QStringLiteral("abc") << fsi + rlo + QStringLiteral("abc") + pdi;
        // A closing isolate inside the text would end the wrapper early and let the override after
        // it act on what follows, so it is dropped.
        QTest::newRow("stray closing isolate left out")
            << QStringLiteral("a") + pdi + rlo + QStringLiteral("b")
            << fsi + QStringLiteral("a") + rlo + QStringLiteral("b") + pdi;
        // Two closings are needed: the first ends the isolate opened in the text, the second the
        // wrapper.
        QTest::newRow("isolate of its own closed too")
            << QStringLiteral("a") + fsi + QStringLiteral("b")
            << fsi + QStringLiteral("a") + fsi + QStringLiteral("b") + pdi + pdi;
    }
    void isolated()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(catalogue::isolated(text), shown);
    }

    void sortTextPartsEachIsolated_data()
    {
        QTest::addColumn<QString>("sortText");
        QTest::addColumn<QString>("shown");
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), rlo(QChar(0x202E));
        QTest::newRow("plain") << QStringLiteral("Router (Acme)")
                               << QStringLiteral("Router (Acme)");
        // Only the part with the control is wrapped. The brackets stay outside, so they keep the
        // direction of the surrounding text.
        QTest::newRow("override in the name")
            << rlo + QStringLiteral("Router (Acme)")
            << fsi + rlo + QStringLiteral("Router") + pdi + QStringLiteral(" (Acme)");
        // A sort text may lack its closing bracket; the supplier then runs to the end and is still
        // isolated.
        QTest::newRow("override in the supplier, cut short")
            << QStringLiteral("Router (") + rlo + QStringLiteral("Acm")
            << QStringLiteral("Router (") + fsi + rlo + QStringLiteral("Acm") + pdi;
    }
    void sortTextPartsEachIsolated()
    {
        QFETCH(QString, sortText);
        QFETCH(QString, shown);
        QCOMPARE(catalogue::isolatedSortText(sortText), shown);
    }
};

QTEST_MAIN(TestIsolate)
#include "tst_isolate.moc"
