#pragma once
// The commands of quillon-cli; each returns the exit status or throws
// CliError. Beside each, the description of every option it takes.
#include "cli/arguments.h"
#include "cli/option_description.h"
#include "panel/value_table.h"

namespace quillon::cli {

int RunInfo(const Arguments& args);
int RunExport(const Arguments& args);
int RunAnalyze(const Arguments& args);
int RunMeasure(const Arguments& args);
int RunPanel(const Arguments& args);
int RunGenerate(const Arguments& args);
int RunPlay(const Arguments& args);
int RunCapture(const Arguments& args);
int RunRender(const Arguments& args);
int RunDevices(const Arguments& args);

OptionGroups InfoOptions(const panel::ValueTables& tables);
OptionGroups ExportOptions(const panel::ValueTables& tables);
OptionGroups AnalyzeOptions(const panel::ValueTables& tables);
OptionGroups MeasureOptions(const panel::ValueTables& tables);
OptionGroups PanelOptions(const panel::ValueTables& tables);
OptionGroups GenerateOptions(const panel::ValueTables& tables);
OptionGroups PlayOptions(const panel::ValueTables& tables);
OptionGroups CaptureOptions(const panel::ValueTables& tables);
OptionGroups RenderOptions(const panel::ValueTables& tables);
OptionGroups DevicesOptions(const panel::ValueTables& tables);

}  // namespace quillon::cli
