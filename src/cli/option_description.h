#pragma once
// What one option of a command takes, said once: its --help lines, the
// manual page and the shell completion are all printed from it, so that
// none can name an option or a label the others do not. A list option's
// labels come from the instrument's value tables, never typed here.
#include <string>
#include <vector>

#include "panel/value_table.h"

namespace quillon::cli {

// The labels an option takes; when says under which condition ("AMS, PHS"),
// empty when always.
struct Choices {
  std::string when;
  std::vector<std::string> labels;
};

// Made with Option() or Flag() and the setters below, one entry a line:
//   Option("--fft", "N", "points of the transform").Labels(table.labels).Default("512")
struct OptionDescription {
  std::string name;              // "--rate"
  std::string placeholder;       // "HZ", "FILE.wav"; empty for an option that takes no value
  bool valueOptional = false;    // "--log [on|off]": given bare, the option means on
  std::vector<Choices> choices;  // empty for a free value
  std::string byDefault;         // empty when there is nothing to say
  std::string help;              // one line, lower case, no full stop
  std::string filePattern;       // a file value: the glob completion offers ("*.wav", "*")

  OptionDescription ValueOptional() &&;
  OptionDescription Labels(std::vector<std::string> labels) &&;
  OptionDescription Labels(std::string when, std::vector<std::string> labels) &&;
  OptionDescription Default(std::string text) &&;
  OptionDescription Files(std::string glob) &&;
};

// An option that takes a value, written as placeholder in the help.
OptionDescription Option(std::string name, std::string placeholder, std::string help);
// An option that takes no value.
OptionDescription Flag(std::string name, std::string help);

// Options shown under one heading ("Generator options").
struct OptionGroup {
  std::string title;
  std::vector<OptionDescription> options;
};

using OptionGroups = std::vector<OptionGroup>;

// Every option name of the groups, each once, in order.
std::vector<std::string> OptionNames(const OptionGroups &groups);

// Every label an option takes under any condition, each once, in order.
std::vector<std::string> AllLabels(const OptionDescription &option);

// --panel and --config, which every command that sets up the instrument takes.
OptionGroup CommonOptions();

// A list option over one table, by its labels as the list shows them.
OptionDescription ListDescription(std::string name, std::string placeholder,
                                  const panel::ValueTable &table, int defaultIndex,
                                  std::string help);

}  // namespace quillon::cli
