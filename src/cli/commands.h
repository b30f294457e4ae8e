#pragma once
// The commands of quillon-cli; each returns the exit status or throws CliError.
#include <string>

#include "cli/arguments.h"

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

// render's picture and view options with the labels they take, for its --help.
std::string RenderOptionsHelp();

}  // namespace quillon::cli
