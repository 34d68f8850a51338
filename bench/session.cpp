// zt_bench_session: the main window's list work without widgets.
//   zt_bench_session growth BIG SMALL [RUNS]
//       save, delete, undo, letter and tab, each timed on BIG and on SMALL; prints
//       NAME-growth ratio=R ours=BIG-SECONDS peer=SMALL-SECONDS (medians of RUNS).
//   zt_bench_session memory EMPTY BIG
//       prints list-memory bytes-per-asset=N: heap held by the loaded list beyond an empty
//       catalogue's, per listed asset. SQLite's own page cache is not the list's and is left
//       out.
//   zt_bench_session sort CATALOGUE COUNT [RUNS]
//       the sort of a loaded list alone: the name sort texts of the first COUNT live assets,
//       appended in storage order, then sorted; prints the median seconds of the sort over
//       RUNS (default 21).
//   zt_bench_session saveas CATALOGUE TARGET
//       the copy of Save As: the closed catalogue copied byte for byte to TARGET (the reload
//       that follows is the load figure).
// The catalogues are changed (purged, saved into): give copies.
#include "mainwindow/session.h"
#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/entrylist.h"
#include "mainwindow/mainview.h"
#include "platform/settings/inifile.h"
#include "platform/ui/messagebox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

class NullView : public mainwindow::MainView {
public:
    QStringList tabs{QStringLiteral("ALL")};
    catalogue::AssetRecord form;
    int total = 0;
    void setTitle(const QString &) override {}
    void setCommandEnabled(mainwindow::Command, bool) override {}
    void setSortBySupplier(bool) override {}
    int tabCount() const override { return int(tabs.size()); }
    void addTab(const QString &t) override { tabs.append(t); }
    void removeTab(int i) override { tabs.removeAt(i); }
    void setTabText(int i, const QString &t) override { tabs[i] = t; }
    QString tabText(int i) const override { return tabs.value(i); }
    void setCurrentTab(int) override {}
    int currentTab() const override { return 0; }
    void refreshList() override {}
    void rowsInserted(int, int) override {}
    void rowsRemoved(int, int) override {}
    int selectedLine() const override { return 0; }
    void selectLine(int) override {}
    void showRecord(const catalogue::AssetRecord &r) override { form = r; }
    void readForm(catalogue::AssetRecord &r) const override
    {
        r.title = form.title;
        r.category = form.category;
        r.supplier = form.supplier;
    }
    void setTotal(int t) override { total = t; }
    void setLetter(int) override {}
    void setCategoryChoices(const QStringList &) override {}
    void setSupplierChoices(const QStringList &) override {}
    void showPicture(const QString &) override {}
    void focusField(const char *) override {}
    void selectInField(const char *, int, int) override {}
    void focusList() override {}
    void focusNew() override {}
    void redraw() override {}
};

class NullDialogs : public mainwindow::Dialogs {
public:
    std::optional<QString> next;
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override
    {
        return std::exchange(next, std::nullopt);
    }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &) override
    {
        return std::exchange(next, std::nullopt);
    }
    void newFileOpened() override {}
    void pressAdd() override {}
    void commentWindow(catalogue::AssetRecord &) override {}
    void peripheralsWindow(catalogue::AssetRecord &) override {}
    void viewGraphic(const QString &) override {}
    void getFindString(QString &, bool &) override {}
    void customNames(catalogue::FieldLabels &) override {}
    void about() override {}
};

/// Nothing is to be said during a measured run: what is, goes to stderr and takes its default.
class StderrMessages : public platform::MessageBox {
public:
    int show(const QString &text, const QString &caption, platform::Icon, int,
             int defaultButton) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultButton;
    }
    void halt(const QString &text) override
    {
        std::fprintf(stderr, "Halt: %s\n", qPrintable(text));
        std::exit(1);
    }
    void beep() override {}
};

/// Settings go to a scratch folder, so the user's own are never touched.
struct Scratch {
    QTemporaryDir dir;
    Scratch() { platform::IniFile::setConfigFolder(dir.path()); }
    void remember(const QString &catalogue)
    {
        platform::IniFile().write(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"),
                                  QFileInfo(catalogue).absoluteFilePath());
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Run {
    NullView view;
    NullDialogs dialogs;
    StderrMessages messages;
    catalogue::FieldLabels labels;
    mainwindow::Session session{view, dialogs, labels, messages};
};

/// Seconds of each call of op, after one untimed warm-up; prep runs untimed before each.
std::vector<double> timeOp(int runs, const std::function<void(int)> &prep,
                           const std::function<void(int)> &op)
{
    std::vector<double> out;
    for (int i = -1; i < runs; ++i) {
        prep(i + 1);
        QElapsedTimer t;
        t.start();
        op(i + 1);
        const double s = double(t.nsecsElapsed()) / 1e9;
        if (i >= 0)
            out.push_back(s);
    }
    return out;
}

/// The operations of one figure on one catalogue; the median seconds of each.
struct Figures {
    double save = 0, del = 0, undo = 0, letter = 0, tab = 0;
};

Figures measure(const QString &catalogue, int runs)
{
    Scratch scratch;
    scratch.remember(catalogue);
    Run r;
    r.session.startupOpen();
    mainwindow::Session &s = r.session;
    const int count = s.activeCount();
    auto middle = [count](int i) {
        return std::max(1, count / 2 + (i * 7) % std::max(1, count / 4));
    };
    Figures f;
    f.save = median(timeOp(
        runs, [&](int i) { s.lineSelected(middle(i)); }, [&](int) { s.pressSave(); }));
    f.del = median(timeOp(
        runs, [&](int i) { s.lineSelected(middle(i)); }, [&](int) { s.pressDelete(); }));
    f.undo = median(timeOp(
        runs,
        [&](int i) {
            s.lineSelected(middle(i));
            s.pressSave();
        },
        [&](int) { s.undo(); }));
    f.letter = median(timeOp(
        runs, [](int) {}, [&](int i) { s.letterChosen(1 + (i * 5) % 26); }));
    // Two category tabs in turn; tab 1 and the last one.
    const int tabs = int(r.view.tabs.size());
    f.tab = median(timeOp(
        runs, [](int) {}, [&](int i) { s.tabChosen(tabs > 2 ? (i % 2 ? 1 : tabs - 1) : 0); }));
    s.close();
    return f;
}

/// The name sort texts of the first count live assets, in storage order.
QStringList sortTexts(const QString &catalogue, int count)
{
    platform::RecordFile file(catalogue);
    QStringList texts;
    catalogue::AssetRecord r;
    if (!file.open(platform::OpenMode::ReadOnly) || !file.setStart())
        return texts;
    while (texts.size() < count && file.next(r))
        if (r.deleted == 0 && !catalogue::isBlank(r.title))
            texts << catalogue::rtrim(r.titleSortText);
    file.close();
    return texts;
}

double timeSort(const QStringList &texts, int runs)
{
    std::vector<double> seconds;
    for (int i = -1; i < runs; ++i) {
        mainwindow::EntryList list;
        qint64 pointer = 2;
        for (const QString &t : texts)
            list.append(pointer++, t, QString(), QString());
        QElapsedTimer clock;
        clock.start();
        list.sortAll();
        if (i >= 0)
            seconds.push_back(double(clock.nsecsElapsed()) / 1e9);
    }
    return median(seconds);
}

void printGrowth(const char *name, double big, double small)
{
    std::printf("%s ratio=%.2f ours=%.6f peer=%.6f\n", name, small > 0 ? big / small : 0.0, big,
                small);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("sort")) {
        const QStringList texts = sortTexts(args[2], args[3].toInt());
        std::printf("%lld %.6f\n", static_cast<long long>(texts.size()),
                    timeSort(texts, args.size() >= 5 ? args[4].toInt() : 21));
        return texts.isEmpty() ? 1 : 0;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("saveas")) {
        platform::RecordFile file(args[2]);
        return file.copyTo(args[3]) ? 0 : 1;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("growth")) {
        const int runs = args.size() >= 5 ? args[4].toInt() : 21;
        const Figures big = measure(args[2], runs);
        const Figures small = measure(args[3], runs);
        printGrowth("save-growth", big.save, small.save);
        printGrowth("delete-growth", big.del, small.del);
        printGrowth("undo-growth", big.undo, small.undo);
        printGrowth("letter-growth", big.letter, small.letter);
        printGrowth("tab-growth", big.tab, small.tab);
        return 0;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("memory")) {
        Scratch scratch;
        scratch.remember(args[2]);
        Run r;
        r.session.startupOpen();
        malloc_trim(0);
        const double before = double(mallinfo2().uordblks) - double(sqlite3_memory_used());
        r.dialogs.next = QFileInfo(args[3]).absoluteFilePath();
        r.session.fileOpen();
        malloc_trim(0);
        const double after = double(mallinfo2().uordblks) - double(sqlite3_memory_used());
        const int count = r.session.activeCount();
        r.session.close();
        std::printf("list-memory bytes-per-asset=%.0f\n",
                    count > 0 ? (after - before) / count : 0.0);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: zt_bench_session growth BIG SMALL [RUNS] | "
                 "memory EMPTY BIG | sort CATALOGUE COUNT [RUNS] | saveas CATALOGUE TARGET\n");
    return 2;
}
