/*
 * Turns the program's arguments into a CommandLine and carries out the requests that need no
 * window. readArguments collects what each argument says into a Given, then parseCommandLine lets
 * help, version and list win, and hands the rest to testSheetRun or reportRun, which refuse
 * combinations that do not fit. runWithoutWindow then picks the action by mode, and its result is
 * the process's exit code. The table of report procedures has to be filled before parsing, because
 * report names, their options and part of the help text are looked up in it. Failures travel as
 * text and are printed in one place, error().
 */
#include "app/commandline.h"

#include "app/program.h"

#include "catalogue/fieldlabels.h"
#include "platform/recordfile/recordfile.h"
#include "platform/settings/inifile.h"
#include "reports/reportdefinitions.h"
#include "reports/ui/reportrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("app", text);
}

// Exact names, compared with the part of an argument before any "=". A report's own options are
// not listed, so such an option by itself does not count as a run without a window.
const QStringList &ownOptions()
{
    static const QStringList options = {
        QStringLiteral("--report"),     QStringLiteral("--pdf"),          QStringLiteral("--pages"),
        QStringLiteral("--test-sheet"), QStringLiteral("--list-reports"), QStringLiteral("--help"),
        QStringLiteral("-h"),           QStringLiteral("--version")};
    return options;
}

// Starts from a fresh CommandLine, so nothing read before the error reaches the caller.
CommandLine failed(const QString &error)
{
    CommandLine c;
    c.mode = CommandLine::Mode::Error;
    c.error = error;
    return c;
}

// "--name=value" or "--name value".
bool takeValue(const QStringList &args, qsizetype &i, const QString &name, QString &value)
{
    // args is not changed here, so this reference still names the same argument after i moves on.
    const QString &arg = args.at(i);
    // The "=" belongs to the comparison, so a longer option that merely begins with name does not
    // match. For "--pdf=out.pdf" the name has 5 characters and the value starts at 6: "out.pdf".
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    if (arg != name)
        return false;
    // A name with nothing after it still counts as found, with an empty value: the caller's own
    // check for empty then words the error.
    if (i + 1 >= args.size()) {
        value.clear();
        i = args.size();
        return true;
    }
    // The next argument is the value whatever it looks like, a leading dash included. Moving i
    // here keeps the caller's loop from reading it a second time.
    value = args.at(++i);
    return true;
}

void print(FILE *to, const QString &text)
{
    // Written by length in the locale's encoding and flushed at once, so lines to stdout and
    // stderr come out in the order of the calls.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

// Hands code back so that a caller can report and leave in one return statement.
int error(const QString &line, int code)
{
    print(stderr, QStringLiteral("zentory: ") + line + QLatin1Char('\n'));
    return code;
}

// The catalogue the settings name, as the window would open it.
QString settingsCatalogue()
{
    QString name = platform::IniFile()
                       .read(QStringLiteral("CurrentFile"), QStringLiteral("DorvaneFile"))
                       .trimmed();
    // A setting that is missing or holds only blanks gives the example catalogue. A relative name
    // is taken from the current folder; an absolute one stays as it is.
    if (name.isEmpty())
        name = QStringLiteral("Example.zty");
    return QDir::current().absoluteFilePath(name);
}

QString systemText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// Why the PDF cannot be written at pdf, in plain words; empty when it can. Nothing is
// written: a device or FIFO is refused before anything opens it. target becomes the file the
// finished PDF replaces (for a symbolic link, the file it leads to).
QString pdfTargetError(const QString &pdf, QString &target)
{
    target = QFileInfo(pdf).absoluteFilePath();
    struct stat st;
    // lstat looks at the link itself, which tells a link leading nowhere from a name that is
    // simply not there yet. The stat below then refills st from the file behind the link, so the
    // checks after it judge that file.
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (::stat(QFile::encodeName(target).constData(), &st) != 0)
                return tr("it is a link to no file");
            // With the link resolved, the PDF replaces the file behind it and the link itself
            // stays.
            target = QFileInfo(pdf).canonicalFilePath();
        }
        if (S_ISDIR(st.st_mode))
            return tr("it is a folder");
        if (!S_ISREG(st.st_mode))
            return tr("it is not a regular file");
        // Replacing a folder entry needs rights on the folder only, so a write-protected file has
        // to be refused here.
        if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
            return systemText(errno);
    } else if (errno != ENOENT) {
        // ENOENT is the one lstat failure let through: a new file is fine as long as its folder
        // passes the checks below.
        return systemText(errno);
    }
    // Taken from target, not pdf: for a link this is the folder of the file it leads to. It is
    // checked for an existing file too.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::stat(folder.constData(), &st) != 0)
        return systemText(errno);
    if (!S_ISDIR(st.st_mode))
        return systemText(ENOTDIR);
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return systemText(errno);
    return {};
}

// Starts from the label options read for the stock, and --offset overrides only the two offsets,
// for this run alone. A bad offset ends with UsageError before the target is looked at; trouble
// with the file itself ends with Failed.
int runTestSheet(const CommandLine &command)
{
    reports::LabelOptions options = reports::readLabelOptions(command.testSheet.toUpper());
    if (command.options.contains(QStringLiteral("offset"))) {
        const auto offset =
            reports::parseLabelOffset(command.options.value(QStringLiteral("offset")));
        if (!offset)
            return error(tr("bad --offset \"%1\": give X,Y in inches, each from -0.5 to 0.5")
                             .arg(command.options.value(QStringLiteral("offset"))),
                         UsageError);
        options.offsetAcross = offset->first;
        options.offsetDown = offset->second;
    }
    QString target;
    const QString problem = pdfTargetError(command.pdf, target);
    if (!problem.isEmpty())
        return error(
            tr("cannot write %1: %2").arg(QFileInfo(command.pdf).absoluteFilePath(), problem),
            reports::Exit::Failed);
    QString message;
    // The sheet is dereferenced without a test here: this relies on testSheetRun having refused a
    // stock with no labels per sheet.
    const int code =
        reports::writeSheet(*reports::testSheet(command.testSheet, options),
                            reports::testSheetLabels(command.testSheet), target, &message);
    return code == reports::Exit::Ok ? code : error(message, code);
}

// Checks go from cheap to costly: the report name and its options first (UsageError), then the
// catalogue and the PDF target (Failed), and only then is the catalogue opened. A run that is
// refused has therefore written no PDF.
int runReport(const CommandLine &command)
{
    const reports::Procedure *procedure = reports::findProcedure(command.report);
    if (!procedure)
        return error(
            tr("unknown report \"%1\"; zentory --list-reports lists them").arg(command.report),
            UsageError);
    // The run's own labels, as the settings hold them.
    catalogue::FieldLabels labels;
    labels.load();
    // The job is built from the options and the labels, and a value it cannot use comes back in
    // job.error. That is a wrong command line, so it exits with 2 and no file has been looked at.
    const reports::ReportJob job = procedure->job(command.options, labels);
    if (!job.error.isEmpty())
        return error(job.error, UsageError);

    const QString path = command.catalogue.isEmpty()
                             ? settingsCatalogue()
                             : QFileInfo(command.catalogue).absoluteFilePath();
    const QFileInfo catalogueInfo(path);
    if (!catalogueInfo.exists())
        return error(tr("catalogue not found: %1").arg(path), reports::Exit::Failed);
    const QFileInfo pdf(command.pdf);
    // Canonical paths are compared so that a link or a "../" spelling of the catalogue is
    // recognised as well. exists() comes first because canonicalFilePath() is empty for a file
    // that is not there.
    if (pdf.exists() && pdf.canonicalFilePath() == catalogueInfo.canonicalFilePath())
        return error(tr("the PDF file would replace the catalogue %1").arg(path),
                     reports::Exit::Failed);
    QString target;
    const QString problem = pdfTargetError(command.pdf, target);
    if (!problem.isEmpty())
        return error(tr("cannot write %1: %2").arg(pdf.absoluteFilePath(), problem),
                     reports::Exit::Failed);

    platform::RecordFile file(path);
    file.sendOption(QStringLiteral("QUICKSCAN=on"));
    // A copy in one state: the window may save meanwhile, and the report prints either side.
    if (!file.open(platform::OpenMode::Snapshot))
        return error(tr("cannot open the catalogue %1: %2")
                         .arg(path, platform::errorStateText(file.error())),
                     reports::Exit::Failed);
    QString message;
    const int code = reports::runHeadless(job, file, labels, command.range, target, &message);
    file.close();
    // A run can succeed and still have something to say. It goes to stderr, and the exit code
    // stays Ok.
    if (code == reports::Exit::Ok && !message.isEmpty())
        print(stderr, QStringLiteral("zentory: ") + message + QLatin1Char('\n'));
    return code == reports::Exit::Ok ? code : error(message, code);
}

} // namespace

// One match anywhere is enough. "--pdf=out.pdf" is cut to "--pdf" before the lookup, so both ways
// of giving a value are recognised.
bool hasOwnOptions(const QStringList &args)
{
    for (const QString &arg : args) {
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        if (ownOptions().contains(name))
            return true;
    }
    return false;
}

namespace {

// What the arguments say before they are checked against each other.
struct Given {
    CommandLine line;
    bool list = false, help = false, version = false;
    // Kept as typed; reportRun turns it into numbers and can quote it in its error.
    QString pages;
    // All of them are kept, not just the first, so that the error for too many can name them.
    QStringList positional;
};

// The arguments one by one; an error for the first that cannot be read.
QString readArguments(const QStringList &args, Given &g)
{
    CommandLine &c = g.line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString value;
        // The program's own options are tried before the general "--" branch further down, which
        // would otherwise take them for options of the report.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            g.help = true;
        } else if (arg == QLatin1String("--version")) {
            g.version = true;
        } else if (arg == QLatin1String("--list-reports")) {
            g.list = true;
        } else if (takeValue(args, i, QStringLiteral("--report"), value)) {
            if (value.isEmpty())
                return tr("--report needs a report name");
            c.report = value;
        } else if (takeValue(args, i, QStringLiteral("--test-sheet"), value)) {
            if (value.isEmpty())
                return tr("--test-sheet needs a label stock");
            c.testSheet = value;
        } else if (takeValue(args, i, QStringLiteral("--pdf"), value)) {
            if (value.isEmpty())
                return tr("--pdf needs a file name");
            c.pdf = value;
        } else if (takeValue(args, i, QStringLiteral("--pages"), value)) {
            g.pages = value;
            if (g.pages.isEmpty())
                return tr("--pages needs FROM-TO");
        } else if (arg.startsWith(QLatin1String("--"))) {
            // A report's own option: checked once the report is known.
            const QString name = arg.mid(2).section(QLatin1Char('='), 0, 0);
            // Split at the first "=" only: "--sort=a=b" gives the name "sort" and the value "a=b".
            // Without "=", the next argument is the value, so each report option needs one.
            if (arg.contains(QLatin1Char('=')))
                value = arg.section(QLatin1Char('='), 1);
            else if (i + 1 < args.size())
                value = args.at(++i);
            else
                return tr("%1 needs a value").arg(arg);
            c.options.insert(name, value);
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return tr("unknown option %1; zentory --help lists them").arg(arg);
        } else {
            // A lone "-" lands here too, since it is too short to be an option.
            g.positional << arg;
        }
    }
    return {};
}

// Works on its own copy of Given. Whatever a test sheet has no use for is refused instead of
// ignored, so a mixed-up command does not quietly print something else.
CommandLine testSheetRun(Given g)
{
    CommandLine &c = g.line;
    if (!c.report.isEmpty() || !g.pages.isEmpty() || !g.positional.isEmpty())
        return failed(tr("--test-sheet takes --pdf OUT.pdf and --offset X,Y only"));
    // Zero labels per sheet is the sign of a stock that is not known.
    if (reports::labelsPerSheet(c.testSheet) == 0)
        return failed(
            tr("unknown label stock \"%1\"; zentory --list-reports lists them").arg(c.testSheet));
    for (auto it = c.options.cbegin(); it != c.options.cend(); ++it)
        if (it.key() != QLatin1String("offset"))
            return failed(tr("--test-sheet takes --pdf OUT.pdf and --offset X,Y only"));
    if (c.pdf.isEmpty())
        return failed(tr("--test-sheet needs --pdf OUT.pdf"));
    c.mode = CommandLine::Mode::TestSheet;
    return c;
}

// Checks what was read against the procedure's own list of options, so an option that belongs to
// another report is an error here. The catalogue may be left out; runReport then takes the one
// from the settings.
CommandLine reportRun(Given g)
{
    CommandLine &c = g.line;
    const reports::Procedure *procedure = reports::findProcedure(c.report);
    if (!procedure)
        return failed(tr("unknown report \"%1\"; zentory --list-reports lists them").arg(c.report));
    for (auto it = c.options.cbegin(); it != c.options.cend(); ++it)
        if (!procedure->options.contains(it.key()))
            return failed(tr("unknown option --%1 for report %2").arg(it.key(), procedure->name));
    if (c.pdf.isEmpty())
        return failed(tr("--report needs --pdf OUT.pdf"));
    if (g.positional.size() > 1)
        return failed(tr("one catalogue only, not %1").arg(g.positional.join(QLatin1Char(' '))));
    if (!g.positional.isEmpty())
        c.catalogue = g.positional.first();
    if (!g.pages.isEmpty()) {
        // Six digits at most keep toInt() within range. "3-7" gives from 3 and to 7, while "0-5"
        // and "7-3" match the pattern but fail the test below.
        static const QRegularExpression range(QStringLiteral("^(\\d{1,6})-(\\d{1,6})$"));
        const QRegularExpressionMatch m = range.match(g.pages);
        const int from = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int to = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (!m.hasMatch() || from < 1 || to < from)
            return failed(
                tr("bad page range \"%1\": give FROM-TO with 1 <= FROM <= TO").arg(g.pages));
        // Without --pages the range keeps the default from CommandLine, with -1 for both ends.
        c.range = {true, from, to};
    }
    c.mode = CommandLine::Mode::Report;
    return c;
}

} // namespace

CommandLine parseCommandLine(const QStringList &args)
{
    Given g;
    if (const QString error = readArguments(args, g); !error.isEmpty())
        return failed(error);
    CommandLine &c = g.line;
    // These win over every other option, so "--help --pdf x.pdf" shows the help and does not
    // complain that the report is missing. An argument that cannot be read has already ended the
    // parse above.
    if (g.help || g.version || g.list) {
        c.mode = g.help      ? CommandLine::Mode::Help
                 : g.version ? CommandLine::Mode::Version
                             : CommandLine::Mode::ListReports;
        return c;
    }
    // Asked before the report: when both are given, testSheetRun sees the report name and refuses
    // the mix.
    if (!c.testSheet.isEmpty())
        return testSheetRun(std::move(g));
    if (c.report.isEmpty()) {
        if (!c.pdf.isEmpty() || !g.pages.isEmpty() || !c.options.isEmpty() ||
            !g.positional.isEmpty())
            return failed(tr("--pdf, --pages and a catalogue go with --report NAME"));
        // Nothing was asked for, so mode is still Window.
        return c;
    }
    return reportRun(std::move(g));
}

// Only the first "--" ends the options; a later one would be returned as a name. For "-x", "--",
// "-old.zty" the result is "-old.zty".
QString windowCatalogue(const QStringList &args)
{
    bool options = true;
    for (const QString &arg : args) {
        if (options && arg == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (!options || !arg.startsWith(QLatin1Char('-')))
            return arg;
    }
    return {};
}

QString helpText()
{
    QString text =
        tr("Usage: zentory [CATALOGUE]\n"
           "       zentory --report NAME --pdf OUT.pdf [--pages FROM-TO] [CATALOGUE]\n"
           "       zentory --test-sheet STOCK --pdf OUT.pdf [--offset X,Y]\n"
           "       zentory --list-reports | --help | --version\n"
           "\n"
           "Without options Zentory opens its window on CATALOGUE, else on the catalogue it used\n"
           "last.\n"
           "\n"
           "  --report NAME     print report NAME to a PDF file without a window\n"
           "                    (names: zentory --list-reports)\n"
           "  --pdf OUT.pdf     the PDF file to write; needed with --report\n"
           "  --pages FROM-TO   only pages FROM to TO, counted from 1 (default: every page)\n"
           "  --test-sheet STOCK  the test sheet of label stock STOCK: each label's outline\n"
           "                    and number, to hold against a sheet of labels\n"
           "  --list-reports    list the report names with their menu items\n"
           "  --help            show this help\n"
           "  --version         show the program's version\n"
           "\n"
           "CATALOGUE is a .zty file. A report without it reads the catalogue the settings\n"
           "name; a report only reads it, never changes it.\n");
    // The option help comes from the registered procedures, so it is missing from the text when
    // the table has not been filled yet.
    QString own;
    for (const reports::Procedure &p : reports::procedures())
        if (!p.optionHelp.isEmpty())
            own += p.optionHelp + QLatin1Char('\n');
    if (!own.isEmpty())
        text += QLatin1Char('\n') + own;
    text += tr("\nExit codes: 0 written, 1 failed, 2 wrong command line, 3 no asset to print\n"
               "(nothing written).\n");
    return text;
}

std::optional<QStringList> argumentsOf(int argc, char **argv, QString &error)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString arg = QString::fromLocal8Bit(bytes);
        // A name is used as its bytes say: one that cannot be read back the same would be
        // written under another name.
        if (arg.toLocal8Bit() != bytes) {
            // arg is the decoded text, so the bytes that could not be read show in the message as
            // replacement characters.
            error = tr("%1 is not UTF-8 text; rename it").arg(arg);
            return std::nullopt;
        }
        args << arg;
    }
    return args;
}

// The switch has no default, so a compiler that warns about unhandled enum values points to a mode
// added later. Window does nothing here and returns 0, as starting the window is the caller's job.
int runWithoutWindow(const CommandLine &command)
{
    switch (command.mode) {
    case CommandLine::Mode::Help:
        print(stdout, helpText());
        return 0;
    case CommandLine::Mode::Version:
        print(stdout, QStringLiteral("Zentory %1\n").arg(version()));
        return 0;
    case CommandLine::Mode::ListReports: {
        // The menu texts are made from the user's field labels, so these are loaded first.
        catalogue::FieldLabels labels;
        labels.load();
        QString text;
        // Names are padded to 20 characters and never cut, so a longer one only pushes its menu
        // text to the right. A procedure without a menu text leaves that column empty.
        for (const reports::Procedure &p : reports::procedures())
            text += p.name.leftJustified(20) + QLatin1Char(' ') +
                    (p.menuText ? p.menuText(labels) : QString()) + QLatin1Char('\n');
        print(stdout, text);
        return 0;
    }
    case CommandLine::Mode::Report:
        return runReport(command);
    case CommandLine::Mode::TestSheet:
        return runTestSheet(command);
    case CommandLine::Mode::Error:
        return error(command.error, UsageError);
    case CommandLine::Mode::Window:
        break;
    }
    return 0;
}

} // namespace app
