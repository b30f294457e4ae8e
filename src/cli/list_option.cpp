/*
 * Maps typed option values to indices in the instrument's value tables; both sides are compared
 * after the UTF-8 "±" is replaced by "+-" and ASCII letters are lowered.
 */
#include "cli/list_option.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_error.h"

namespace quillon::cli {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "±" may be typed as "+-".
std::string Plain(std::string text) {
  const std::string plusMinus = "\xC2\xB1";
  for (auto at = text.find(plusMinus); at != std::string::npos; at = text.find(plusMinus)) {
    text.replace(at, plusMinus.size(), "+-");
  }
  return Lower(text);
}

}  // namespace

int ListIndex(const panel::ValueTable& table, const std::string& option, const std::string& label) {
  return ListIndex(table.labels, option, label);
}

int ListIndex(const std::vector<std::string>& labels, const std::string& option,
              const std::string& label) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Plain is applied to both sides on every pass, and the first index whose label compares equal
    // wins.
    if (Plain(labels[i]) == Plain(label)) return static_cast<int>(i);
  }
  std::string choices;
  for (const auto& l : labels) choices += (choices.empty() ? "" : ", ") + l;
  throw UsageError(option + " takes one of " + choices);
}

std::string Choices(const std::vector<std::string>& labels) {
  std::string text;
  for (const auto& l : labels) text += (text.empty() ? "" : "|") + l;
  return text;
}

// A label is cut at its first space and loses each '&'; trailing letters are stripped only when it
// starts with a digit, so a label of letters keeps them.
panel::ValueTable ShortForms(const panel::ValueTable& table) {
  panel::ValueTable shortForms = table;
  for (auto& label : shortForms.labels) {
    label = label.substr(0, label.find(' '));
    std::erase(label, '&');
    if (!label.empty() && std::isdigit(static_cast<unsigned char>(label.front())) != 0) {
      while (std::isalpha(static_cast<unsigned char>(label.back())) != 0) label.pop_back();
    }
  }
  return shortForms;
}

// Full labels are tried first, so a text equal both to one label and to another's short form
// selects the full label; when nothing matches, the error lists the short forms.
int ShortListIndex(const panel::ValueTable& table, const std::string& option,
                   const std::string& text) {
  for (int i = 0; i < table.Count(); ++i) {
    if (Plain(table.labels[static_cast<std::size_t>(i)]) == Plain(text)) return i;
  }
  return ListIndex(ShortForms(table), option, text);
}

}  // namespace quillon::cli
