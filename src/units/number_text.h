#pragma once
// Numbers in a dialog's edit boxes: read as a floating-point box reads them
// (blanks around, an optional sign, nothing else after the number) and shown
// in the fewest digits that read back as the same value.
#include <optional>
#include <string>
#include <string_view>

namespace quillon::units {

// nullopt when the text is not a number. "inf" and "nan" are numbers here;
// range checks refuse them.
std::optional<double> ParseNumberText(std::string_view text);

std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace quillon::units
