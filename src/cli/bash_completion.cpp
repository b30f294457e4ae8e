/*
 * Builds the bash completion script as text from Commands() and each command's option groups. For
 * each command, Merged folds the groups into one entry per option name. CommandCase then writes a
 * case branch that works in three steps. First, a case on the previous word completes an option's
 * value, from its labels or files, and returns. Second, option names are offered when the current
 * word starts with '-'. Third come the operand words at the second position and the operand files.
 * BashCompletion wraps these branches in a fixed prologue with two helper functions and registers
 * _quillon_cli with complete.
 */
#include "cli/bash_completion.h"

#include <algorithm>
#include <vector>

#include "cli/command_table.h"

namespace quillon::cli {
namespace {

// One word for bash, whatever it holds.
std::string Quoted(const std::string& word) {
  std::string q = "'";
  // Example: it's becomes 'it'\''s': the quote is closed, an escaped quote follows, and the quote
  // is reopened, which bash joins into one word.
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += " " + Quoted(w);
  return text;
}

// An option as completion sees it: one name may stand in two groups
// (capture's --rate sets both sampling and generator), with the labels of
// both.
struct Completed {
  std::string name;
  bool takesValue = false;
  bool valueOptional = false;
  std::vector<std::string> labels;
  std::string filePattern;
};

std::vector<Completed> Merged(const OptionGroups& groups) {
  std::vector<Completed> merged;
  for (const OptionGroup& group : groups) {
    for (const OptionDescription& option : group.options) {
      // The linear search keeps options in first-seen order, so completion offers them in the
      // order the groups list them.
      auto it = std::find_if(merged.begin(), merged.end(),
                             [&](const Completed& c) { return c.name == option.name; });
      if (it == merged.end()) {
        // An option takes a value when it has a placeholder. takesValue, valueOptional and
        // filePattern come from the first group that names the option; only labels are combined
        // across groups.
        merged.push_back({option.name,
                          !option.placeholder.empty(),
                          option.valueOptional,
                          {},
                          option.filePattern});
        it = merged.end() - 1;
      }
      // Duplicate labels are dropped and the first-seen order is kept.
      for (const std::string& label : AllLabels(option)) {
        if (std::find(it->labels.begin(), it->labels.end(), label) == it->labels.end())
          it->labels.push_back(label);
      }
    }
  }
  return merged;
}

std::string ValueCase(const Completed& o) {
  std::string body;
  // Labels win over a file pattern; with neither, the branch only returns, so nothing is offered
  // for the value.
  if (!o.labels.empty()) {
    body = "_quillon_cli_words" + Words(o.labels) + "; ";
  } else if (!o.filePattern.empty()) {
    body = "_quillon_cli_files " + Quoted(o.filePattern) + "; ";
  }
  // A bare option may be followed by the next option.
  if (o.valueOptional)
    return "      " + Quoted(o.name) + ") [[ $cur == -* ]] || { " + body + "return; } ;;\n";
  return "      " + Quoted(o.name) + ") " + body + "return ;;\n";
}

std::string CommandCase(const Command& c) {
  const std::vector<Completed> options = Merged(OptionsOf(c));
  std::string text = "  " + Quoted(std::string(c.name)) + ")\n    case $prev in\n";
  std::vector<std::string> names;
  for (const Completed& o : options) {
    names.push_back(o.name);
    // Options without a value get no branch, so the word after them falls through to option names
    // and operands.
    if (o.takesValue) text += ValueCase(o);
  }
  // --help is offered for every command, although it is not among the command's options.
  names.emplace_back("--help");
  text += "    esac\n";
  text += "    if [[ $cur == -* ]]; then _quillon_cli_words" + Words(names) + "; return; fi\n";
  if (!c.operands.words.empty()) {
    // The operand words are inserted without Quoted, so bash splits them into separate words; they
    // are offered only right after the command name.
    text += "    if ((COMP_CWORD == 2)); then _quillon_cli_words " + std::string(c.operands.words) +
            "; return; fi\n";
  }
  if (!c.operands.files.empty()) {
    // Reached at every position not handled above, including after the operand word.
    text += "    _quillon_cli_files " + Quoted(std::string(c.operands.files)) + "\n";
  }
  return text + "    ;;\n";
}

}  // namespace

std::string BashCompletion() {
  std::vector<std::string> commands;
  // At the first position the candidates are the command names plus --help and --version.
  for (const Command& c : Commands()) commands.emplace_back(c.name);
  commands.insert(commands.end(), {"--help", "--version"});
  // Inside the file helper, IFS set to a newline keeps a file name with spaces as one reply;
  // compopt's errors are discarded.
  std::string script =
      "# bash completion for quillon-cli: commands, options, the labels of list options and\n"
      "# files, as quillon-cli describes them. Made by `quillon-cli --bash-completion`.\n"
      "\n"
      "# Adds the words that start with $cur.\n"
      "_quillon_cli_words() {\n"
      "  local word\n"
      "  for word in \"$@\"; do\n"
      "    [[ $word == \"$cur\"* ]] && COMPREPLY+=(\"$word\")\n"
      "  done\n"
      "}\n"
      "\n"
      "# Adds the folders and the files matching the glob $1 that start with $cur.\n"
      "_quillon_cli_files() {\n"
      "  local IFS=$'\\n'\n"
      "  COMPREPLY+=($(compgen -d -- \"$cur\") $(compgen -f -X \"!$1\" -- \"$cur\"))\n"
      "  compopt -o filenames 2>/dev/null\n"
      "}\n"
      "\n"
      "_quillon_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  COMPREPLY=()\n"
      "  if ((COMP_CWORD == 1)); then\n"
      "    _quillon_cli_words" +
      Words(commands) +
      "\n"
      "    return\n"
      "  fi\n"
      "  case ${COMP_WORDS[1]} in\n";
  // The branch is chosen by the command word, COMP_WORDS[1].
  for (const Command& c : Commands()) script += CommandCase(c);
  script +=
      "  esac\n"
      "}\n"
      "\n"
      "complete -F _quillon_cli quillon-cli\n";
  return script;
}

}  // namespace quillon::cli
