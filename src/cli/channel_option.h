#pragma once
// Channel choices on the command line: A, B or AB (also "A&B" as the
// channels list shows it), in either case.
#include <string>

#include "panel/sampling_parameters.h"

namespace quillon::cli {

// Throws a usage CliError naming the option for any other value.
panel::ChannelMask ChannelMaskOption(const std::string& option, const std::string& value);

}  // namespace quillon::cli
