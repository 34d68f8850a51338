/*
 * Checks the sorted list of entries and the smaller pick list against written-out results and
 * against slow but obvious reference code. A test builds a local list by append followed by
 * sortAll, or by insert one entry at a time, then reads it back row by row through the static
 * helpers or by pointer. Because the lists are local, no test depends on what an earlier one left
 * behind. The larger tests use random texts from fixed seeds, so a failure comes back on the next
 * run.
 */
#include "mainwindow/entrylist.h"
#include "mainwindow/picklists.h"

#include <QTest>

#include <numeric>
#include <random>

using namespace mainwindow;

// QTest runs the private slots as tests and pairs a slot with the one of the same name plus _data,
// which fills its table. The helpers stay above the slots section so that they are not run as
// tests.
class TestEntryList : public QObject {
    Q_OBJECT

    static QStringList shown(const EntryList &list)
    {
        // Reads every row up to count(), including blank pending lines, so comparing the result
        // checks length, order and pending lines at once.
        QStringList out;
        for (qsizetype row = 0; row < list.count(); ++row)
            out << list.sortText(row).toString();
        return out;
    }
    /// The jump as a plain walk: the first line whose letter is at least letter, else the
    /// last line.
    static qsizetype walkedLetterRow(const EntryList &list, int letter)
    {
        for (qsizetype r = 0; r < list.count(); ++r)
            if (letterOf(list.sortText(r)) >= letter)
                return r;
        // For an empty list this gives -1, the same answer the emptyList test expects from
        // letterRow.
        return list.count() - 1;
    }
    static QStringList shownCategory(const EntryList &list, const QString &category)
    {
        QStringList out;
        // The rows used below are positions inside the category, not rows of the whole list.
        const int id = list.categoryId(category);
        for (qsizetype row = 0; row < list.categoryCount(id); ++row)
            out << list.categorySortText(id, row).toString();
        return out;
    }

private slots:
    void orderByCharacterCode_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");
        // Upper case has the lower codes: P (0x50) comes before p (0x70), and inside the brackets
        // A (0x41) before a (0x61). A locale-aware order would mix the cases.
        QTest::newRow("case") << QStringList{"printer (x)", "Printer (acme)", "Printer (Acme)"}
                              << QStringList{"Printer (Acme)", "Printer (acme)", "printer (x)"};
        QTest::newRow("prefix first")
            << QStringList{"ab", "a", "abc", ""} << QStringList{"", "a", "ab", "abc"};
        // The expected order follows the codes 0 (0x30), Z (0x5A), [ (0x5B) and a (0x61), so a
        // bracket falls between the two cases.
        QTest::newRow("digits and brackets") << QStringList{"Z ()", "[x", "0 ()", "a ()"}
                                             << QStringList{"0 ()", "Z ()", "[x", "a ()"};
        // U+1F600 (a surrogate pair) is a higher code point than U+FF21.
        QTest::newRow("code points beyond the BMP")
            << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xEF\xBC\xA1")}
            << QStringList{QString::fromUtf8("\xEF\xBC\xA1"),
                           QString::fromUtf8("\xF0\x9F\x98\x80")};
    }
    void orderByCharacterCode()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        // Both ways of building must agree: one sorted pass, and insertion one by one.
        EntryList loaded, inserted;
        // The pointers must differ within a list, since inserting a pointer that is already listed
        // replaces its line instead of adding one.
        qint64 pointer = 2;
        for (const QString &t : texts) {
            loaded.append(pointer, t, QString(), QString());
            inserted.insert(pointer, t, QString(), QString());
            ++pointer;
        }
        loaded.sortAll();
        QCOMPARE(shown(loaded), expected);
        QCOMPARE(shown(inserted), expected);
    }

    void loadSortAgreesWithComparison_data()
    {
        QTest::addColumn<int>("count");
        // Both rows use the same seed, so the first 3000 texts of the long run are exactly those
        // of the short one.
        QTest::newRow("short list") << 3000;
        QTest::newRow("long list, sorted on several threads") << 30000;
    }

    void loadSortAgreesWithComparison()
    {
        // Long shared starts, every length around the compact keys, the code units either
        // side of 256 and those at the top of the range.
        QFETCH(int, count);
        // The two surrogate halves are drawn separately, so unpaired ones turn up as well as whole
        // pairs. The zero character is ordinary content here, because a QString carries its length
        // and does not end at a zero.
        const QString alphabet = QStringLiteral("aAb ") + QChar(0xFF) + QChar(0x100) +
                                 QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD83D) + QChar(0xDE00) +
                                 QChar(0xE000) + QChar(0);
        // The standard fixes the output of mt19937 for a given seed, and plain remainders keep the
        // texts the same with every standard library, which its distribution classes would not.
        std::mt19937 random(11);
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            // Odd entries begin with the same 11 characters and reach 11 to 25 in length; even
            // ones have 0 to 14, so empty and repeated texts occur too.
            QString t = i % 2 ? QStringLiteral("Laptop Dell") : QString();
            for (int n = int(random() % 15); n > 0; --n)
                t += alphabet.at(int(random() % alphabet.size()));
            texts << t;
        }
        EntryList list;
        // The pointer records the arrival index plus 2, which lets the check below tell equal
        // texts apart.
        for (int i = 0; i < texts.size(); ++i)
            list.append(i + 2, texts[i], QString(), QString());
        list.sortAll();
        QList<int> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Sorts indices, not texts, and stably, so equal texts stay in arrival order. Comparing
        // pointers afterwards therefore also fails if sortAll swaps two equal texts.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return compareText(texts[a], texts[b]) < 0; });
        for (qsizetype row = 0; row < list.count(); ++row)
            QCOMPARE(list.at(row).pointer, qint64(expected[row] + 2));
    }

    void equalTextsKeepArrivalOrder()
    {
        EntryList list;
        for (qint64 p = 2; p < 6; ++p)
            list.append(p, "Same ()", QString(), QString());
        list.sortAll();
        // A later insert has to land behind all the equal texts already there, not in front of
        // them or among them.
        list.insert(10, "Same ()", QString(), QString());
        QList<qint64> pointers;
        for (qsizetype row = 0; row < list.count(); ++row)
            pointers << list.at(row).pointer;
        QCOMPARE(pointers, (QList<qint64>{2, 3, 4, 5, 10}));
        // Removing from the middle of a run of equal texts finds the right one.
        QCOMPARE(list.remove(4), qsizetype(2));
        pointers.clear();
        for (qsizetype row = 0; row < list.count(); ++row)
            pointers << list.at(row).pointer;
        QCOMPARE(pointers, (QList<qint64>{2, 3, 5, 10}));
    }

    void sortBySupplierOrdersBySupplierText()
    {
        EntryList list;
        // With true, the third argument becomes the sort text. The other tests do not call reset
        // and are ordered by the second argument.
        list.reset(true);
        list.insert(2, "Mouse (Zeta)", "Zeta (Mouse)", "");
        list.insert(3, "Router ()", "", "");
        list.insert(4, "Laptop (Acme)", "Acme (Laptop)", "");
        // Assets without a supplier show as blank lines at the top.
        QCOMPARE(shown(list), (QStringList{"", "Acme (Laptop)", "Zeta (Mouse)"}));
    }

    void categoriesFollowTheList()
    {
        EntryList list;
        list.append(2, "Laser (B)", "", "Printers");
        list.append(3, "Desk ()", "", "Furniture");
        list.append(4, "Inkjet (A)", "", "Printers");
        list.append(5, "Chair ()", "", "");
        list.sortAll();
        QCOMPARE(shownCategory(list, "Printers"), (QStringList{"Inkjet (A)", "Laser (B)"}));
        list.insert(6, "Dot matrix ()", "", "Printers");
        // Category names are case-sensitive: this entry opens a category of its own and must not
        // show up under "Printers".
        list.insert(7, "Zebra ()", "", "printers");
        QCOMPARE(shownCategory(list, "Printers"),
                 (QStringList{"Dot matrix ()", "Inkjet (A)", "Laser (B)"}));
        QCOMPARE(shownCategory(list, "printers"), QStringList{"Zebra ()"});
        list.remove(4);
        QCOMPARE(shownCategory(list, "Printers"), (QStringList{"Dot matrix ()", "Laser (B)"}));
        list.remove(3);
        // Only the count of 0 is fixed here, not whether an emptied category keeps its id.
        QCOMPARE(list.categoryCount(list.categoryId("Furniture")), qsizetype(0));
        QCOMPARE(list.categoryId(""), -1);
        QCOMPARE(list.count(), qsizetype(4));
    }

    void pendingLinesStayAtTheEndUntilSorted()
    {
        EntryList list;
        list.insert(2, "B ()", "", "");
        list.insert(3, "A ()", "", "");
        // The new line is blank but stays at row 2, although an empty text would sort to row 0. It
        // moves there when sortPending runs, which returns true if there was something to sort.
        QCOMPARE(list.appendPending(9), qsizetype(2));
        QCOMPARE(shown(list), (QStringList{"A ()", "B ()", ""}));
        // A new entry goes into the sorted part, not behind the blank line.
        QCOMPARE(list.insert(4, "C ()", "", ""), qsizetype(2));
        QCOMPARE(shown(list), (QStringList{"A ()", "B ()", "C ()", ""}));
        QCOMPARE(list.rowOf(""), qsizetype(3));
        QVERIFY(list.sortPending());
        QCOMPARE(shown(list), (QStringList{"", "A ()", "B ()", "C ()"}));
        QVERIFY(!list.sortPending());
        QCOMPARE(list.remove(9), qsizetype(0));
        QCOMPARE(list.remove(9), qsizetype(-1));
    }

    void insertingAListedPointerReplacesItsLine()
    {
        EntryList list;
        list.insert(2, "A ()", "", "X");
        // Same pointer and same category: the old line has to leave the category's list as well as
        // the main one, or "A ()" would still be shown there.
        list.insert(2, "B ()", "", "X");
        QCOMPARE(shown(list), QStringList{"B ()"});
        QCOMPARE(shownCategory(list, "X"), QStringList{"B ()"});
    }

    void rowOfText()
    {
        EntryList list;
        for (const char *t : {"Keyboard ()", "Laptop ()", "Laptop ()", "Router ()"})
            list.insert(list.count() + 2, t, "", "");
        // Among equal texts the first row is returned, and the whole text must match, so the bare
        // prefix "Laptop" below is not found.
        QCOMPARE(list.rowOf("Laptop ()"), qsizetype(1));
        QCOMPARE(list.rowOf("Router ()"), qsizetype(3));
        QCOMPARE(list.rowOf("Laptop"), qsizetype(-1));
    }

    void letterJump_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("row");
        // Letters count from A = 1, so these lines stand for 11, 12 and 18. Asking for M (13)
        // passes K and L and stops at row 2.
        const QStringList klr{"Keyboard ()", "Laptop ()", "Router ()"};
        QTest::newRow("M goes to R") << klr << 13 << 2;
        QTest::newRow("exact letter") << klr << 12 << 1;
        QTest::newRow("A is the first") << klr << 1 << 0;
        QTest::newRow("nothing at or after: last line") << QStringList{"Apple", "Bag"} << 13 << 1;
        QTest::newRow("lower case counts as its letter")
            << QStringList{"Apple", "Bag", "cable", "mouse", "zip"} << 13 << 3;
        QTest::newRow("lower case below the letter is passed over")
            << QStringList{"Apple", "cable", "desk", "mouse"} << 13 << 3;
        // Digits rank below every letter, so even A finds nothing and the jump falls back to the
        // last line, row 1.
        QTest::newRow("digits never qualify") << QStringList{"1 ()", "2 ()"} << 1 << 1;
        QTest::newRow("brackets sort between the cases and qualify")
            << QStringList{"Apple", "[x]", "mouse"} << 26 << 1;
        QTest::newRow("blank lines never qualify") << QStringList{"", "", "Z"} << 1 << 2;
    }
    void letterJump()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, letter);
        QFETCH(int, row);
        EntryList list;
        qint64 p = 2;
        for (const QString &t : texts)
            list.append(p++, t, QString(), QString());
        list.sortAll();
        QCOMPARE(list.letterRow(letter), qsizetype(row));
        // The jump must agree with a plain walk of the list.
        QCOMPARE(list.letterRow(letter), walkedLetterRow(list, letter));
    }

    void letterJumpAgreesWithAWalk()
    {
        std::mt19937 random(7);
        // Since upper case sorts before lower case, letter values climb to Z and start again at a.
        // They do not rise steadily down the list, so one binary search by letter over all rows
        // could miss the first match.
        const QString alphabet = QStringLiteral("aAbBmMnNzZ09[_ {é");
        EntryList list;
        for (int i = 0; i < 400; ++i) {
            QString t;
            // The loop runs down to and including 0, giving one to three characters and no empty
            // text.
            for (int n = int(random() % 3); n >= 0; --n)
                t += alphabet.at(int(random() % alphabet.size()));
            list.insert(i + 2, t, QString(), QString());
        }
        for (int letter = 1; letter <= 26; ++letter)
            QCOMPARE(list.letterRow(letter), walkedLetterRow(list, letter));
    }

    void emptyList()
    {
        EntryList list;
        QCOMPARE(list.letterRow(5), qsizetype(-1));
        QCOMPARE(list.rowOf(""), qsizetype(-1));
        QVERIFY(!list.sortPending());
    }

    void pickLists()
    {
        PickList list;
        QCOMPARE(list.insert("printer"), qsizetype(0));
        QCOMPARE(list.insert("Printer"), qsizetype(0));
        // Trailing blanks are dropped on the way in, which makes the next "Monitor" a duplicate.
        // Duplicates and blank values are refused with -1; otherwise the result is the row taken.
        QCOMPARE(list.insert("Monitor  "), qsizetype(0));
        QCOMPARE(list.insert("Monitor"), qsizetype(-1));
        QCOMPARE(list.insert("   "), qsizetype(-1));
        QCOMPARE(list.values(), (QStringList{"Monitor", "Printer", "printer"}));
        QCOMPARE(list.indexOf("printer "), qsizetype(2));
        QCOMPARE(list.indexOf("PRINTER"), qsizetype(-1));
        list.removeAt(1);
        QCOMPARE(list.values(), (QStringList{"Monitor", "printer"}));

        PickList loaded;
        // Bulk loading takes values in any order, with blanks and repeats; the list is read after
        // finish, when it must be sorted and free of both.
        for (const char *v : {"b", "a", "", "b", "B"})
            loaded.collect(v);
        loaded.finish();
        QCOMPARE(loaded.values(), (QStringList{"B", "a", "b"}));
    }
};

QTEST_APPLESS_MAIN(TestEntryList)
#include "tst_entrylist.moc"
