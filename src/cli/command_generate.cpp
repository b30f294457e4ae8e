// quillon-cli generate -o OUT.wav|OUT.txt [--seconds D] [--text] [generator
// options]: the generator's signal written to a file, as the generator
// dialog's Save writes it. The file type follows the name (.txt is text,
// anything else WAV) unless --text asks for text; a sweep writes its own
// duration.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/generator_options.h"
#include "cli/instrument_setup.h"
#include "generator/file_run.h"
#include "generator/generator_context.h"
#include "generator/generator_file.h"
#include "generator/sweep_limits.h"
#include "platform/ui.h"

namespace quillon::cli {
namespace {

using generator::GeneratorFileType;

bool EndsWithTxt(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

// What the "Duration" dialog proposes.
constexpr std::uint32_t kDefaultSeconds = 1;

std::uint32_t Seconds(const Arguments& args) {
  const auto text = args.Value("--seconds");
  if (!text) return kDefaultSeconds;
  std::uint32_t seconds = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
  if (ec != std::errc() || end != text->data() + text->size()) {
    throw UsageError("--seconds takes a whole number of seconds");
  }
  return seconds;
}

// A bar on standard error, only for a person watching a terminal.
generator::GeneratorFileProgress ProgressBar() {
  if (::isatty(STDERR_FILENO) == 0) return {};
  return [](std::uint32_t done, std::uint32_t total) {
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(std::uint64_t{done} * kWidth / total);
    std::fprintf(stderr, "\r[%.*s%*s] %u/%u s", filled, "########################################",
                 kWidth - filled, "", done, total);
    if (done == total) std::fputc('\n', stderr);
  };
}

}  // namespace

OptionGroups GenerateOptions(const panel::ValueTables& tables) {
  return {
      {"Output",
       {Option("-o", "OUT.wav|OUT.txt", "the file to write; .txt writes text").Files("*"),
        Option("--seconds", "D", "whole seconds of a fixed signal; a sweep writes its own duration")
            .Default(std::to_string(kDefaultSeconds)),
        Flag("--text", "write text whatever the name")}},
      GeneratorOptions(tables),
      CommonOptions()};
}

int RunGenerate(const Arguments& args) {
  const auto out = args.Value("-o");
  if (!args.Positional().empty() || !out || out->empty()) {
    throw UsageError("generate takes -o OUT.wav or -o OUT.txt");
  }

  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  ApplyGeneratorOptions(args, instrument);
  generator::GeneratorSettings& settings = instrument.generator;
  if (settings.sweepDuration == 0) {
    if (settings.sweepEnabled) throw CliError(generator::kSweepDurationMessage);
    // The start of a run would make it 1 and drop this one; without a sweep
    // the duration plays no part, so the file is written at once.
    settings.sweepDuration = 1;
  }

  const auto type =
      args.Has("--text") || EndsWithTxt(*out) ? GeneratorFileType::Text : GeneratorFileType::Wav;
  const generator::GeneratorFileRequest request{generator::GeneratorFileName(*out, type), type,
                                                Seconds(args)};
  generator::PlaybackState run;
  const generator::GeneratorContext context{settings, instrument.tones, instrument.library,
                                            instrument.calibration};
  const generator::FileRunResult result =
      generator::RunToFile(run, request, context, ProgressBar());
  if (result.outcome == generator::FileRunResult::Outcome::OutOfMemory) {
    throw CliError(platform::StandardText(platform::StandardMessage::OutOfMemory));
  }
  if (result.message) throw CliError(*result.message);
  return 0;
}

}  // namespace quillon::cli
