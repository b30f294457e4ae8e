#pragma once
// List-valued options take the labels the instrument's lists show: the index
// of the label in its table, matched without regard to case ("han" → HAN).
#include <string>
#include <vector>

#include "panel/value_table.h"

namespace quillon::cli {

// A list-valued option and the toolbar list it sets.
struct ListOption {
  const char* option;
  int control;
};

// Throws a usage CliError naming the option and the labels it takes.
int ListIndex(const panel::ValueTable& table, const std::string& option, const std::string& label);
// The same over the labels a list shows now (the spectrum lists change with
// the analysis type).
int ListIndex(const std::vector<std::string>& labels, const std::string& option,
              const std::string& label);

// The labels joined by "|", as the help lists a choice.
std::string Choices(const std::vector<std::string>& labels);

// Lists whose labels carry a unit or a joiner ("44100 Hz", "44100H",
// "16 Bit", "16B", "A&B"), with the short forms the command line gives
// instead (44100, 16, AB).
panel::ValueTable ShortForms(const panel::ValueTable& table);

// The index for a short form or the label itself.
int ShortListIndex(const panel::ValueTable& table, const std::string& option,
                   const std::string& text);

}  // namespace quillon::cli
