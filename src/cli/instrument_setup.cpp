/*
 * Applies the --panel file and then the --config file to the instrument; each file's head is read
 * by its own reader, turned into bytes or a CliError by BytesOf, and decoded into the instrument's
 * panel and generator or display and calibration.
 */
#include "cli/instrument_setup.h"

#include <span>
#include <string_view>

#include "cli/cli_error.h"
#include "panel/panel_file.h"
#include "settings/configuration_file.h"

namespace quillon::cli {
namespace {

// The bytes a reader took, or the error that ends the command.
std::span<const std::uint8_t> BytesOf(const platform::FileContent& content, const std::string& path,
                                      std::string_view what) {
  // CannotOpen gets a short message, any other problem the platform's wording for this kind of
  // file; on success the span points into content.bytes, so it is valid only while content lives.
  if (content.problem == platform::FileProblem::CannotOpen) throw CliError("cannot open " + path);
  if (content.problem) throw CliError(platform::FileProblemText(*content.problem, path, what));
  return {reinterpret_cast<const std::uint8_t*>(content.bytes.data()), content.bytes.size()};
}

}  // namespace

void LoadPanelFile(const std::string& path, instrument::Instrument& instrument) {
  const platform::FileContent head = panel::ReadPanelFileHead(path);
  const auto bytes = BytesOf(head, path, panel::kPanelFileKind);
  if (auto error =
          panel::DecodePanelSettings(bytes, instrument.panel, instrument.generator).error) {
    throw CliError(*error);
  }
}

void SetUpInstrument(const Arguments& args, instrument::Instrument& instrument) {
  if (const auto path = args.Value("--panel")) LoadPanelFile(*path, instrument);
  if (const auto path = args.Value("--config")) {
    const platform::FileContent head = settings::ReadConfigurationHead(*path);
    const auto bytes = BytesOf(head, *path, settings::kConfigurationFileKind);
    if (!settings::DecodeConfiguration(bytes, instrument.display, instrument.calibration)) {
      throw CliError(*path + " is not a configuration file");
    }
  }
}

}  // namespace quillon::cli
