#pragma once

#include "reports/customchoices.h"
#include "reports/reportjob.h"

class QWidget;

namespace reports::custom {

/// The report definition of CUSTOMREPORT2: one band per column (its label and value), the
/// notes and extras as growing text boxes, and band -1, the separating line.
report::ReportDefinition customReportDefinition();

/// The bands one record prints: those of the checked columns in print order, then -1.
QList<int> bandsToPrint(const std::array<bool, ChoiceCount> &print);

/// CUSTOMREPORT2 for these options: blank bounds become "0" and "zzzzzzzzzzzz"; the order and
/// range come from the label CUSTOMKEY names (none: storage order); each record prints the
/// bands of its checked columns in print order, then the separating line.
ReportJob customReportJob(const CustomOptions &state, const catalogue::FieldLabels &labels);

/// The headless form: "sort", "from", "to" and "fields" (see parseFieldList()) as the window
/// would take them, date bounds included; nothing given prints the separating lines in
/// storage order. A bad field list sets the job's error.
ReportJob customReportJob(const Options &options, const catalogue::FieldLabels &labels);

/// Adds "customreport2" to the procedures.
void registerCustomReport();

/// CUSTOMOPTIONS over the catalogue the runs share; returns CANCELPRINT.
bool customOptions(RunContext &context, QWidget *parent = nullptr);

} // namespace reports::custom
