/*
 * Turns option text into numbers, throwing a usage error that names the option whenever the text
 * is not a number of the wanted kind.
 */
#include "cli/number_option.h"

#include <charconv>
#include <cmath>

#include "cli/cli_error.h"
#include "units/number_text.h"

namespace quillon::cli {

long WholeNumberOption(const std::string& option, const std::string& text, long lo, long hi) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12x", " 12", "+12" and values past long's range all fail, as does
  // 150 for --level with limits -100 and 100.
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
    throw UsageError(option + " takes a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi));
  }
  return value;
}

double FiniteNumberOption(const std::string& option, const std::string& text,
                          const std::string& takes) {
  const auto value = units::ParseNumberText(text);
  // An infinity or NaN that parses is refused too.
  if (!value || !std::isfinite(*value)) throw UsageError(option + " takes " + takes);
  return *value;
}

}  // namespace quillon::cli
