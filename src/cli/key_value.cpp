/*
 * Escapes a value so that it fits one key=value line and prints the line with a single fputs.
 */
#include "cli/key_value.h"

#include <cstdio>

namespace quillon::cli {

std::string EscapedValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte >= 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

void PrintKeyValue(std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + "=" + EscapedValue(value) + "\n";
  std::fputs(line.c_str(), stdout);
}

}  // namespace quillon::cli
