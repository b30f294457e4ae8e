#include "cli/instrument_setup.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "cli/cli_error.h"
#include "panel/panel_file.h"
#include "settings/configuration_file.h"

namespace quillon::cli {
namespace {

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CliError("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void LoadPanelFile(const std::string& path, panel::Instrument& instrument) {
  const auto bytes = ReadWholeFile(path);
  if (auto error = panel::DecodePanelSettings(bytes, instrument.panel, instrument.generator).error) {
    throw CliError(*error);
  }
}

void SetUpInstrument(const Arguments& args, panel::Instrument& instrument) {
  if (const auto path = args.Value("--panel")) LoadPanelFile(*path, instrument);
  if (const auto path = args.Value("--config")) {
    const auto bytes = ReadWholeFile(*path);
    if (!settings::DecodeConfiguration(bytes, instrument.display, instrument.calibration)) {
      throw CliError(*path + " is not a configuration file");
    }
  }
}

}  // namespace quillon::cli
