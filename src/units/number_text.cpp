/*
 * Trims blanks and takes one sign by hand, then parses with from_chars; numbers are formatted in
 * their shortest form that reads back as the same float or double.
 */
#include "units/number_text.h"

#include <array>
#include <charconv>
#include <limits>

namespace quillon::units {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars takes no '+' and would take a second '-' after the first.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Any trailing character, as in "12abc", makes the whole text not a number.
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Still a number, only beyond a double: as large or as small as one gets.
    const std::size_t e = text.find_first_of("eE");
    // An exponent starting with '-' means underflow, as in "1e-999", which gives 0; otherwise, as
    // in "1e999", it gives infinity. The sign taken earlier is applied afterwards.
    const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (error != std::errc{}) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

template <typename Float>
std::string Shortest(Float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // The 32-character buffer holds the shortest form; if to_chars reports an error, "0" is returned
  // instead.
  return error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

std::string NumberText(float value) { return Shortest(value); }
std::string NumberText(double value) { return Shortest(value); }

}  // namespace quillon::units
