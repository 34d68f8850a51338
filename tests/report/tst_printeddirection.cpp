// Right-to-left text and direction controls in what the user typed (fields and labels) cannot
// turn the program's own printed text around: every painted line holds either the program's
// text or a piece of one of the user's values, never both, and a code holds the value as
// stored, with nothing added.
#include "catalogue/fieldlabels.h"
#include "catalogue/isolate.h"
#include "exchange/catalogues.h"
#include "platform/report/layout.h"
#include "platform/settings/inifile.h"
#include "reports/reportdefinitions.h"
#include "reports/reportjob.h"
#include "reports/ui/reportprocedures.h"
#include "support/files.h"
#include "support/pdftext.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using catalogue::AssetRecord;

namespace {

const QChar kOverride(0x202E); // right-to-left override, never closed
// Letters that run right to left by themselves, so text can turn without a control character in
// it.
const QString kHebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd");

// Every text column begins with an override or with Hebrew letters; one word each, so that a
// broken line is a piece of its value.
QList<AssetRecord> assets()
{
    // Builds three records whose values differ by the number at their end. The test calls this
    // once to collect the values and layOutEveryBand() calls it again to print them, so it must
    // give the same records each time.
    QList<AssetRecord> list;
    for (int n = 1; n <= 3; ++n) {
        AssetRecord r;
        for (const catalogue::Column &c : catalogue::columns()) {
            // Columns without a text member are passed over, and so are the two sort texts and the
            // graphic file, which get no typed value here.
            if (!c.text || c.text == &AssetRecord::titleSortText ||
                c.text == &AssetRecord::supplierSortText || c.text == &AssetRecord::graphicFile)
                continue;
            // The parity of the width merely mixes the two kinds of lead over the columns; no
            // column depends on which one it gets.
            const QString lead = c.width % 2 ? kHebrew : QString(kOverride);
            // The lead comes first, so a value cut to its column's width keeps the character that
            // turns it.
            r.*c.text = catalogue::fitText(lead + QString::fromLatin1(c.name) + QString::number(n),
                                           c.width);
        }
        // Set after the loop, so that the dates hold digits whatever the loop has put there.
        r.buyDate = r.installDate = QStringLiteral("73052");
        r.value = 12345;
        r.buyPrice = 678;
        // Called last, once the fields above hold their final values.
        catalogue::buildKeys(r);
        list << r;
    }
    return list;
}

catalogue::FieldLabels labels()
{
    // Labels count from 1 up to and including Count. Odd ones begin with the override and even
    // ones with Hebrew, so label 3 is the override followed by "L3".
    catalogue::FieldLabels labels;
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        labels.setLabel(k, (k % 2 ? QString(kOverride) : kHebrew) + QStringLiteral("L%1").arg(k));
    return labels;
}

report::Variables variablesOf(const catalogue::FieldLabels &labels)
{
    report::Variables v;
    // The labels go in trimmed under the names FIELD1, FIELD2 and so on, and these trimmed forms
    // are what userValues() later accepts as the user's.
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        v.insert(QStringLiteral("FIELD%1").arg(k), labels.trimmed(k));
    return v;
}

QStringList userValues(const QList<AssetRecord> &records, const report::Variables &variables)
{
    // Collects what a turning line may be a piece of. Fields left empty may stay in the list,
    // because an empty value contains no such line.
    QStringList values = variables.values();
    for (const AssetRecord &r : records)
        for (const catalogue::Column &c : catalogue::columns())
            if (c.text)
                values << r.*c.text;
    return values;
}

// Every band of the definition for every record, in the definition's order.
QList<report::Page> layOutEveryBand(const report::ReportDefinition &definition,
                                    const report::Variables &variables)
{
    QList<report::Page> pages;
    report::Layout layout(definition);
    layout.setVariables(variables);
    // Set before the first band is printed, since a page can fill up and be handed over while
    // bands are still being placed.
    layout.setPageDone([&pages](const report::Page &page) { pages << page; });
    for (const AssetRecord &r : assets())
        for (const report::Band &band : definition.details)
            layout.printBand(band.number, r);
    // Hands over the page still being filled; without it a short report would give no pages.
    layout.end();
    return pages;
}

} // namespace

// Checks the same promise twice: on the laid-out lines inside this process, and on the text of a
// PDF made by the program's binary. The temporary folder holds the settings for both.
class TestPrintedDirection : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        platform::IniFile::setConfigFolder(m_dir.path()); // the stocks' options: defaults
        // Qt Test runs initTestCase() before the _data slots, so the reports are registered by the
        // time the rows are built from reports::procedures().
        reports::registerReports();
    }

    // Every report, label stock and test sheet of the program, laid out.
    void linesNeverJoinTheProgramsTextWithTheUsers_data()
    {
        QTest::addColumn<QString>("procedure"); // or "sheet:STOCK"
        for (const reports::Procedure &p : reports::procedures())
            QTest::newRow(qPrintable(p.name)) << p.name;
        for (const reports::StockChoice &s : reports::labelStocks())
            QTest::newRow(qPrintable(QStringLiteral("test sheet ") + s.name))
                << QStringLiteral("sheet:") + s.name;
    }
    void linesNeverJoinTheProgramsTextWithTheUsers()
    {
        QFETCH(QString, procedure);
        report::ReportDefinition definition;
        const catalogue::FieldLabels shownLabels = labels();
        report::Variables variables = variablesOf(shownLabels);
        // Stays false for a test sheet, so a code holding turning text there would fail the last
        // check.
        bool coded = false;
        if (procedure.startsWith(QLatin1String("sheet:"))) {
            // The name follows the six characters of "sheet:".
            const auto sheet = reports::testSheet(procedure.mid(6), {});
            QVERIFY(sheet);
            definition = *sheet;
        } else {
            const reports::Procedure *p = reports::findProcedure(procedure);
            QVERIFY(p);
            // Every column of the custom report, a code on every label.
            reports::Options options{{QStringLiteral("fields"),
                                      QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"
                                                     "18,notes,extras")},
                                     {QStringLiteral("code"), QStringLiteral("qr")}};
            // Drops the options this procedure does not have. erase() already returns the next
            // entry, so the loop steps forward by itself only when it keeps one.
            for (auto it = options.begin(); it != options.end();)
                it = p->options.contains(it.key()) ? std::next(it) : options.erase(it);
            const reports::ReportJob job = p->job(options, shownLabels);
            QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
            definition = job.definition;
            // Where both have a name, the job's value replaces the label's. The values are
            // collected after this, so they match what is printed.
            variables.insert(job.variables);
            coded = options.contains(QStringLiteral("code"));
        }
        const QStringList values = userValues(assets(), variables);
        const QList<report::Page> pages = layOutEveryBand(definition, variables);
        QVERIFY(!pages.isEmpty());
        int users = 0, codes = 0;
        for (const report::Page &page : pages)
            for (const report::PlacedBand &band : page.bands)
                for (const report::PlacedControl &placed : band.controls) {
                    // A placed control refers to its control by pointer, which is why the
                    // definition is kept in scope until the pages have been read.
                    const report::Control &c = *placed.control;
                    for (const QString &line : placed.lines) {
                        const QString where =
                            QStringLiteral("page %1: %2").arg(page.number).arg(line);
                        if (c.kind == report::ControlKind::Text) {
                            // The program's own, whole or cut at its end.
                            QVERIFY2(c.text.startsWith(line) && !catalogue::turnsText(line),
                                     qPrintable(where));
                        } else if (catalogue::turnsText(line)) {
                            // A piece of one value alone, with nothing added.
                            QVERIFY2(c.kind == report::ControlKind::Variable ||
                                         c.kind == report::ControlKind::TextBox ||
                                         c.kind == report::ControlKind::Code,
                                     qPrintable(where));
                            // A line holding the override and "Tit" is accepted when some value
                            // contains it, but the same piece after a caption is in no value and
                            // fails. So does a code with a direction mark added to its value.
                            QVERIFY2(
                                std::any_of(values.cbegin(), values.cend(),
                                            [&](const QString &v) { return v.contains(line); }),
                                qPrintable(where));
                            ++users;
                            codes += c.kind == report::ControlKind::Code;
                        }
                    }
                }
        // Without this the test would also pass if no turning text reached the pages at all.
        QVERIFY(users > 0);
        // Codes with turning text must appear exactly when the code option was kept, so a label
        // that loses its code is noticed too.
        QCOMPARE(codes > 0, coded);
    }

    // The same through the program itself: in the PDF the program's texts read as written.
    void pdfKeepsTheProgramsTextInOrder_data()
    {
        QTest::addColumn<QStringList>("args");
        // The beginning of a line on the first page. It stops before the user's text, whose order
        // in the PDF is not checked.
        QTest::addColumn<QString>("text");
        const QStringList location{QStringLiteral("--report"),
                                   QStringLiteral("justlocationreport")};
        QTest::newRow("short report title") << location << "Zentory sorted by -";
        QTest::newRow("page footer") << location << "Page #";
        QTest::newRow("totals") << QStringList{"--report", "justvaluereport"}
                                << "Total Purchase Price of Assets:";
        QTest::newRow("listing captions") << QStringList{"--report", "titlereport"} << "Extras:";
        QTest::newRow("custom report")
            << QStringList{"--report", "customreport2", "--fields", "1,4,notes"}
            << "Zentory - Custom Report";
    }
    void pdfKeepsTheProgramsTextInOrder()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QFETCH(QStringList, args);
        QFETCH(QString, text);
        // This variable shares its name with the namespace, but a name before "::" is not looked
        // up among variables, so catalogue::headerRecord() below still works.
        const QString catalogue = m_dir.filePath(QStringLiteral("overrides.zty"));
        // Made by the first row and used again by the later ones. The header record has to come
        // first in the list, before the assets.
        if (!QFile::exists(catalogue))
            QVERIFY(testsupport::makeCatalogue(
                catalogue, QList<AssetRecord>{catalogue::headerRecord()} + assets()));
        // Every label begins with an override or Hebrew letters.
        QByteArray ini;
        const catalogue::FieldLabels shownLabels = labels();
        // Writes a section for each label: number 1 gives [field1] with f1= and the label. The
        // label is inserted last, so a "%1" inside it would not be replaced.
        for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
            ini += QStringLiteral("[field%1]\r\nf%1=%2\r\n")
                       .arg(k)
                       .arg(shownLabels.trimmed(k))
                       .toUtf8();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("config/zentory"))));
        QVERIFY(testsupport::writeFile(m_dir.filePath(QStringLiteral("config/zentory/Zentory.INI")),
                                       ini));
        const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The report must print without an X display, so the program's copy of the environment
        // loses it.
        env.remove(QStringLiteral("DISPLAY"));
        // Points the program at the folder holding the Zentory.INI just written, and not at the
        // settings of whoever runs the test.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(ZENTORY_BINARY),
                  args + QStringList{QStringLiteral("--pdf"), pdf, catalogue});
        // Two minutes instead of Qt's usual 30 seconds, for slow machines and large reports.
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        const QStringList pages = testsupport::pdfPageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        const QStringList lines = pages.constFirst().split(u'\n');
        // Looks at the start of a line, not merely for the words: a turned line could still
        // contain the program's text, but no longer begin with it.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &l) { return l.trimmed().startsWith(text); }),
                 qPrintable(pages.constFirst()));
    }
};

QTEST_MAIN(TestPrintedDirection)
#include "tst_printeddirection.moc"
