/*
 * Gives commands one description per option for help, the manual and completion. Option and Flag
 * create an OptionSpec, rvalue-only setters each fill one field and return it, and ListSpec fills
 * the labels from a value table. OptionNames and AllLabels gather names and labels across groups
 * and conditions without duplicates, in first-seen order.
 */
#include "cli/option_spec.h"

#include <algorithm>

namespace quillon::cli {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& word) {
  // Keeps first-seen order; a word already present is skipped.
  if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
}

}  // namespace

std::vector<std::string> OptionNames(const OptionGroups& groups) {
  std::vector<std::string> names;
  for (const OptionGroup& group : groups) {
    for (const OptionSpec& option : group.options) AddOnce(names, option.name);
  }
  return names;
}

std::vector<std::string> AllLabels(const OptionSpec& option) {
  std::vector<std::string> labels;
  // A label listed under two conditions appears once, where it first came.
  for (const Choices& choices : option.choices) {
    for (const std::string& label : choices.labels) AddOnce(labels, label);
  }
  return labels;
}

OptionSpec Option(std::string name, std::string placeholder, std::string help) {
  OptionSpec spec;
  spec.name = std::move(name);
  spec.placeholder = std::move(placeholder);
  spec.help = std::move(help);
  return spec;
}

OptionSpec Flag(std::string name, std::string help) {
  return Option(std::move(name), "", std::move(help));
}

OptionSpec OptionSpec::ValueOptional() && {
  // Each setter moves *this into its result, so it must be called on a temporary or a moved
  // object, which is not used again.
  valueOptional = true;
  return std::move(*this);
}

OptionSpec OptionSpec::Labels(std::vector<std::string> labels) && {
  choices.push_back({"", std::move(labels)});
  return std::move(*this);
}

OptionSpec OptionSpec::Labels(std::string when, std::vector<std::string> labels) && {
  // Appends another set of choices; earlier calls to Labels stay.
  choices.push_back({std::move(when), std::move(labels)});
  return std::move(*this);
}

// A later Default replaces an earlier one.
OptionSpec OptionSpec::Default(std::string text) && {
  byDefault = std::move(text);
  return std::move(*this);
}

OptionSpec OptionSpec::Files(std::string glob) && {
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

OptionSpec ListSpec(std::string name, std::string placeholder, const panel::ValueTable& table,
                    int defaultIndex, std::string help) {
  OptionSpec spec = Option(std::move(name), std::move(placeholder), std::move(help));
  spec.choices.push_back({"", table.labels});
  // Outside 0 to Count() - 1, such as -1, the default stays empty and the help says nothing of it.
  if (defaultIndex >= 0 && defaultIndex < table.Count())
    spec.byDefault = table.labels[static_cast<std::size_t>(defaultIndex)];
  return spec;
}

}  // namespace quillon::cli
