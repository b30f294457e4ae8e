/*
 * Builds the descriptions that help, the manual and completion are printed from. Option and Flag
 * make one, and each setter, callable only on a temporary, changes one field and hands the object
 * on, so a description is written as one chained expression. OptionNames and AllLabels flatten
 * groups and choices into lists without repeats, in first-seen order. CommonOptions and
 * ListDescription give ready-made descriptions.
 */
#include "cli/option_description.h"

#include <algorithm>

namespace quillon::cli {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& word) {
  // A linear search: a repeated word keeps the place it first had, and later copies are dropped.
  if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
}

}  // namespace

std::vector<std::string> OptionNames(const OptionGroups& groups) {
  std::vector<std::string> names;
  for (const OptionGroup& group : groups) {
    for (const OptionDescription& option : group.options) AddOnce(names, option.name);
  }
  return names;
}

std::vector<std::string> AllLabels(const OptionDescription& option) {
  std::vector<std::string> labels;
  for (const Choices& choices : option.choices) {
    for (const std::string& label : choices.labels) AddOnce(labels, label);
  }
  return labels;
}

OptionDescription Option(std::string name, std::string placeholder, std::string help) {
  OptionDescription option;
  option.name = std::move(name);
  option.placeholder = std::move(placeholder);
  option.help = std::move(help);
  return option;
}

OptionDescription Flag(std::string name, std::string help) {
  return Option(std::move(name), "", std::move(help));
}

// Being &&-qualified, the setters move *this out, so the object they were called on is left
// moved-from; chain them on the temporary that Option() returns.
OptionDescription OptionDescription::ValueOptional() && {
  valueOptional = true;
  return std::move(*this);
}

OptionDescription OptionDescription::Labels(std::vector<std::string> labels) && {
  // Each Labels call appends a set of choices rather than replacing the earlier ones; an empty
  // when means always.
  choices.push_back({"", std::move(labels)});
  return std::move(*this);
}

OptionDescription OptionDescription::Labels(std::string when, std::vector<std::string> labels) && {
  choices.push_back({std::move(when), std::move(labels)});
  return std::move(*this);
}

OptionDescription OptionDescription::Default(std::string text) && {
  byDefault = std::move(text);
  return std::move(*this);
}

OptionDescription OptionDescription::Files(std::string glob) && {
  filePattern = std::move(glob);
  return std::move(*this);
}

OptionGroup CommonOptions() {
  return {"Common options",
          {Option("--panel", "FILE.psf", "start from a panel setting file")
               .Default("the built-in defaults")
               .Files("*.psf"),
           Option("--config", "FILE.cfg",
                  "take display options and calibration from this configuration file")
               .Default("the program folder's configuration")
               .Files("*.cfg")}};
}

OptionDescription ListDescription(std::string name, std::string placeholder,
                                  const panel::ValueTable& table, int defaultIndex,
                                  std::string help) {
  OptionDescription option = Option(std::move(name), std::move(placeholder), std::move(help));
  option.choices.push_back({"", table.labels});
  // An index outside the table, such as -1, leaves byDefault empty so the caller can write its own
  // text; with four labels, index 2 gives the third.
  if (defaultIndex >= 0 && defaultIndex < table.Count())
    option.byDefault = table.labels[static_cast<std::size_t>(defaultIndex)];
  return option;
}

}  // namespace quillon::cli
