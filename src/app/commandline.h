#pragma once

#include "reports/reportjob.h"
#include "reports/reportwindows.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

/// What the command line asks for.
struct CommandLine {
    enum class Mode { Window, Help, Version, ListReports, Report, TestSheet, Error };
    Mode mode = Mode::Window;
    QString report;                         ///< --report NAME
    QString testSheet;                      ///< --test-sheet STOCK
    QString pdf;                            ///< --pdf OUT.pdf
    reports::PageRange range{true, -1, -1}; ///< --pages FROM-TO
    QString catalogue;                      ///< empty: the one the settings name
    reports::Options options;               ///< the report's own options (--sort ...)
    QString error;                          ///< Mode::Error: one line
};

/// True when args (without the program name) hold one of the program's own options; else the
/// window starts and the toolkit takes the arguments.
bool hasOwnOptions(const QStringList &args);
/// The program's arguments as texts; nothing (and error says which) when one of them holds
/// bytes that are no UTF-8 text.
std::optional<QStringList> argumentsOf(int argc, char **argv, QString &error);
/// Reads args (without the program name). Report names and their options are checked against
/// the registered procedures.
CommandLine parseCommandLine(const QStringList &args);

/// The catalogue a window start names: the first argument that is not an option (all after
/// "--"), or empty. args are without the program name and the toolkit's own options.
QString windowCatalogue(const QStringList &args);

/// The text of --help.
QString helpText();

/// Exit code for a command line that is not right.
constexpr int UsageError = 2;

/// Runs a command line that needs no window (help, version, list, report); returns the exit
/// code. Output goes to stdout, errors as one line to stderr.
int runWithoutWindow(const CommandLine &command);

} // namespace app
