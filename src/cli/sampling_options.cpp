#include "cli/sampling_options.h"

#include "cli/cli_error.h"
#include "cli/list_option.h"
#include "cli/number_option.h"

namespace quillon::cli {

using panel::TableId;

const std::vector<std::string>& SamplingOptionNames() {
  static const std::vector<std::string> names = {"--rate",   "--bits",    "--channels",
                                                 "--points", "--trigger", "--source",
                                                 "--edge",   "--level",   "--delay"};
  return names;
}

void ApplySamplingOptions(const Arguments& args, instrument::Instrument& instrument) {
  auto& t = instrument.panel.tables;
  const struct {
    const char* option;
    TableId table;
  } lists[] = {{"--rate", TableId::SamplingFrequency},    {"--bits", TableId::SamplingResolution},
               {"--channels", TableId::SamplingChannels}, {"--trigger", TableId::TriggerMode},
               {"--source", TableId::TriggerSource},      {"--edge", TableId::TriggerEdge}};
  for (const auto& list : lists) {
    if (auto v = args.Value(list.option))
      t[list.table].current = ShortListIndex(t[list.table], list.option, *v);
  }
  if (auto v = args.Value("--points"))
    t[TableId::RecordLength].current =
        static_cast<int>(WholeNumberOption("--points", *v, 1, 1'000'000));
  if (auto v = args.Value("--level"))
    t[TableId::TriggerLevel].current =
        static_cast<int>(WholeNumberOption("--level", *v, -100, 100));
  if (auto v = args.Value("--delay"))
    t[TableId::TriggerDelay].current =
        static_cast<int>(WholeNumberOption("--delay", *v, -100, 100));
}

}  // namespace quillon::cli
