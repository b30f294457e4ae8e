#pragma once
// Numbers in option values: whole numbers within limits, and decimal numbers
// as the instrument's edit boxes read them (units/number_text.h).
#include <string>

namespace quillon::cli {

// Throws a usage CliError naming the option and its limits for anything but
// a whole number from lo to hi.
long WholeNumberOption(const std::string& option, const std::string& text, long lo, long hi);

// A finite number; throws a usage CliError saying what the option takes
// (`takes`, e.g. "LO:HI in hertz") for anything else.
double FiniteNumberOption(const std::string& option, const std::string& text,
                          const std::string& takes);

}  // namespace quillon::cli
