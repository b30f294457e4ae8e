/*
 * Builds the help texts: the general usage with its command list, each command's option groups,
 * and the version line. An option line puts the option and its value at the left and the help from
 * column 26, with the default after it. Each list of choices follows on lines of its own, which
 * WrappedChoices wraps before column 100.
 */
#include "cli/usage.h"

#include "version/version.h"

namespace quillon::cli {
namespace {

constexpr std::size_t kHelpColumn = 26;
constexpr std::size_t kLineWidth = 100;

// Labels joined by '|', broken after a '|' before the line grows too wide.
std::string WrappedChoices(const std::vector<std::string>& labels, std::size_t indent) {
  std::string text;
  std::size_t column = indent;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string word = labels[i] + (i + 1 < labels.size() ? "|" : "");
    // A break needs something already on the line, so a label wider than the whole line is written
    // as it is instead of leaving an empty line.
    if (column + word.size() > kLineWidth && column > indent) {
      text += "\n" + std::string(indent, ' ');
      column = indent;
    }
    text += word;
    column += word.size();
  }
  return text;
}

std::string OptionHelp(const OptionDescription& o) {
  std::string text = "  " + OptionWithValue(o);
  // Option text of 25 characters or more leaves too small a gap, so the help starts on the next
  // line at column 26. A 20-character text gets six spaces instead.
  text += text.size() + 2 > kHelpColumn ? "\n" + std::string(kHelpColumn, ' ')
                                        : std::string(kHelpColumn - text.size(), ' ');
  text += o.help;
  if (!o.byDefault.empty()) {
    const std::string byDefault = "default " + o.byDefault;
    const std::size_t lineEnd = text.rfind('\n');
    // The column is counted from the last line break, which the help text or the break above may
    // have added.
    const std::size_t column =
        lineEnd == std::string::npos ? text.size() : text.size() - lineEnd - 1;
    // The default follows "; " on the same line unless that would pass column 100; then it starts
    // a new line at the help column.
    text += column + byDefault.size() + 2 > kLineWidth ? "\n" + std::string(kHelpColumn, ' ')
                                                       : std::string("; ");
    text += byDefault;
  }
  text += "\n";
  for (const Choices& c : o.choices) {
    const std::string when = c.when.empty() ? "" : c.when + ": ";
    text += std::string(kHelpColumn, ' ') + when +
            WrappedChoices(c.labels, kHelpColumn + when.size()) + "\n";
  }
  return text;
}

}  // namespace

std::string OptionWithValue(const OptionDescription& o) {
  if (o.placeholder.empty()) return o.name;
  return o.name + (o.valueOptional ? " [" + o.placeholder + "]" : " " + o.placeholder);
}

std::string Usage() {
  std::string text =
      "Usage: quillon-cli COMMAND [options]\n"
      "       quillon-cli COMMAND --help\n"
      "       quillon-cli --version\n"
      "\n"
      "The Quillon instrument without a screen: the same measurements, files and numbers.\n"
      "\n"
      "Commands:\n";
  for (const auto& c : Commands()) {
    std::string name(c.name);
    // Each command name is padded, or cut, to ten characters so the summaries start in one column.
    name.resize(10, ' ');
    text += "  " + name + std::string(c.summary) + "\n";
  }
  text +=
      "\n"
      "Common options:\n"
      "  --panel FILE.psf   start from a panel setting file instead of the built-in defaults\n"
      "  --config FILE.cfg  take display options and calibration from this configuration file\n"
      "List values take the labels the instrument's lists show (--rate 44100, --x-range 10ms);\n"
      "case does not matter, and \"+-\" may stand for \"\xC2\xB1\". Each command's --help lists\n"
      "its options with their labels and defaults.\n"
      "Sound devices (play, capture): system, loopback, or QUILLON_AUDIO when --device is not "
      "given.\n"
      "\n"
      "Listings (info, panel show, devices) are key=value lines, one line a key. In a value a "
      "line\n"
      "break reads \\n, a tab \\t, a backslash \\\\, and every other control character and byte\n"
      "beyond ASCII \\xHH (and, in a device's name, ';' \\x3B).\n";
  return text;
}

std::string CommandUsage(const Command& c) {
  std::string text =
      "Usage: quillon-cli " + std::string(c.synopsis) + "\n\n" + std::string(c.summary) + "\n";
  for (const OptionGroup& group : OptionsOf(c)) {
    text += "\n" + group.title + ":\n";
    for (const OptionDescription& option : group.options) text += OptionHelp(option);
  }
  return text;
}

std::string VersionText() { return std::string("quillon-cli ") + version::kVersion + "\n"; }

}  // namespace quillon::cli
