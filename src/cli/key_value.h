#pragma once
// The key=value lines scripts read: one line a key, whatever a value holds.
// In a value a line break reads "\n", a tab "\t", a backslash "\\", and
// every other control character and every byte beyond ASCII "\xHH".
#include <string>
#include <string_view>

namespace quillon::cli {

std::string EscapedValue(std::string_view value);

// "key=value\n" on standard output, the value escaped.
void PrintKeyValue(std::string_view key, std::string_view value);

}  // namespace quillon::cli
