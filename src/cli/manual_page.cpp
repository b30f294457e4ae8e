/*
 * Writes quillon-cli's manual page from the command table: a fixed header, one .SS section per
 * command in table order with each option group as a titled list of .TP items, then fixed exit
 * status, environment and see-also sections. Text from the tables goes through RoffText, which
 * escapes roff's special characters and writes each non-ASCII character as a \[uXXXX] escape of
 * the code point NextCodePoint decodes.
 */
#include "cli/manual_page.h"

#include <cstdint>
#include <cstdio>

#include "cli/command_table.h"
#include "version/version.h"

namespace quillon::cli {
namespace {

// The code point of the UTF-8 sequence at text[i], advancing i past it; a
// byte that starts no valid sequence stands for itself.
std::uint32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  // The lead byte alone sets the length: 0xF0 and up 4, 0xE0 and up 3, 0xC0 and up 2, else 1. A
  // sequence that would run past the end, or with a follower not of the form 10xxxxxx, falls back
  // to the lead byte; "±" (C2 B1) gives (0x02 << 6) | 0x31 = 0xB1.
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (i + static_cast<std::size_t>(length) > text.size()) length = 1;
  std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
      length = 1;
      code = lead;
      break;
    }
    code = (code << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return code;
}

std::string Join(const std::vector<std::string>& words, const std::string& between) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : between) + w;
  return text;
}

std::string OptionItem(const OptionDescription& o) {
  std::string item = ".TP\n\\fB" + RoffText(o.name) + "\\fR";
  if (!o.placeholder.empty()) {
    const std::string value = "\\fI" + RoffText(o.placeholder) + "\\fR";
    // A value-optional option shows its placeholder in brackets; an empty placeholder leaves the
    // item as the bare option name.
    item += o.valueOptional ? " [" + value + "]" : " " + value;
  }
  item += "\n" + RoffText(o.help);
  // Each Choices entry gets its own .br line, prefixed by its condition when it has one.
  item += o.byDefault.empty() ? ".\n" : "; default " + RoffText(o.byDefault) + ".\n";
  for (const Choices& c : o.choices) {
    item += ".br\n" + RoffText((c.when.empty() ? "" : c.when + ": ") + Join(c.labels, ", ")) + "\n";
  }
  return item;
}

std::string CommandSection(const Command& c) {
  std::string text = ".SS " + RoffText(std::string(c.name)) + "\n";
  text += "\\fBquillon\\-cli\\fR " + RoffText(std::string(c.synopsis)) + "\n.PP\n";
  text += RoffText(std::string(c.summary)) + ".\n";
  for (const OptionGroup& group : OptionsOf(c)) {
    text += ".PP\n\\fI" + RoffText(group.title) + ":\\fR\n";
    for (const OptionDescription& option : group.options) text += OptionItem(option);
  }
  return text;
}

}  // namespace

std::string RoffText(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Line start is judged on the output built so far, so a '.' or '\'' right after a newline
    // inside the text also gets \& and is not read as a roff request.
    const bool lineStart = out.empty() || out.back() == '\n';
    const char c = text[i];
    // NextCodePoint has already moved i past the whole sequence, so the loop continues without the
    // ++i below.
    if (static_cast<unsigned char>(c) >= 0x80) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", NextCodePoint(text, i));
      out += escape;
      continue;
    }
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    ++i;
  }
  return out;
}

std::string ManualPage() {
  std::string page = ".TH QUILLON\\-CLI 1 \"\" \"Quillon " + std::string(version::kVersion) +
                     "\" \"User Commands\"\n"
                     ".SH NAME\n"
                     "quillon\\-cli \\- the Quillon instrument without a screen\n"
                     ".SH SYNOPSIS\n"
                     "\\fBquillon\\-cli\\fR \\fICOMMAND\\fR [\\fIoptions\\fR]\n"
                     ".br\n"
                     "\\fBquillon\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
                     ".br\n"
                     "\\fBquillon\\-cli \\-\\-version\\fR\n"
                     ".SH DESCRIPTION\n"
                     "\\fBquillon\\-cli\\fR runs the instrument of \\fBquillon\\fR(1) without a "
                     "window: the same oscilloscope, spectrum analyzer and signal generator, the "
                     "same files and the same numbers.\n"
                     ".PP\n"
                     "List options take the labels the instrument's lists show; case does not "
                     "matter, and \\(lq+\\-\\(rq may stand for \\(lq\\[u00B1]\\(rq. "
                     "Listings are \\fIkey\\fR=\\fIvalue\\fR lines, one line a key. Outputs are "
                     "written under a temporary name and renamed into place, so an output file is "
                     "complete or absent.\n"
                     ".SH COMMANDS\n";
  for (const Command& c : Commands()) page += CommandSection(c);
  page +=
      ".SH EXIT STATUS\n"
      "0 on success, 1 when the work failed (the message is the one the window would show), "
      "2 for a usage error.\n"
      ".SH ENVIRONMENT\n"
      ".TP\n"
      "\\fBQUILLON_AUDIO\\fR\n"
      "\\fBsystem\\fR or \\fBloopback\\fR: the sound devices when \\fB\\-\\-device\\fR is not "
      "given.\n"
      ".SH SEE ALSO\n"
      "\\fBquillon\\fR(1)\n";
  return page;
}

}  // namespace quillon::cli
