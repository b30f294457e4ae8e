/*
 * Describes and applies the sampling and trigger options. SamplingOptions builds the help: list
 * options by their tables' labels, with short forms for rate, bits and channels, and number
 * options showing the table's built-in default as a number. ApplySamplingOptions writes each given
 * option straight into its table's current entry, and tables whose option is absent stay as they
 * are.
 */
#include "cli/sampling_options.h"

#include "cli/list_option.h"
#include "cli/number_option.h"

namespace quillon::cli {

using panel::TableId;

OptionGroup SamplingOptions(const panel::ValueTables& t) {
  const auto list = [&](const char* name, const char* placeholder, TableId id, bool shortForms,
                        const char* help) {
    const panel::ValueTable& table = t[id];
    // Rate, bits and channels show ShortForms of their tables' labels; the trigger lists show
    // their labels unchanged.
    return ListDescription(name, placeholder, shortForms ? ShortForms(table) : table,
                           table.builtInDefault, help);
  };
  const auto number = [&](const char* name, const char* placeholder, TableId id, const char* help) {
    // For these tables the built-in default is the value itself, not a list index, and is printed
    // as a number.
    return Option(name, placeholder, help).Default(std::to_string(t[id].builtInDefault));
  };
  return {"Sampling and trigger options",
          {list("--rate", "HZ", TableId::SamplingFrequency, true, "the sampling frequency"),
           list("--bits", "BITS", TableId::SamplingResolution, true, "the sampling resolution"),
           list("--channels", "CH", TableId::SamplingChannels, true, "the channels recorded"),
           number("--points", "N", TableId::RecordLength, "points in a record, 1 to 1000000"),
           list("--trigger", "MODE", TableId::TriggerMode, false, "the trigger mode"),
           list("--source", "CH", TableId::TriggerSource, false, "the trigger's channel"),
           list("--edge", "EDGE", TableId::TriggerEdge, false, "the trigger's edge"),
           number("--level", "PCT", TableId::TriggerLevel,
                  "the trigger level in percent of full scale, -100 to 100"),
           number("--delay", "PCT", TableId::TriggerDelay,
                  "the trigger delay in percent of the record, -100 to 100")}};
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
    // A bad label throws at once, after the options earlier in this order have already been
    // written.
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
