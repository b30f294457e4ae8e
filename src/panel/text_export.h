#pragma once
// What the program's text exports share: the rule that names the file a
// chosen path becomes, the message a failed export shows, and the fast "%f"
// writer (platform/fixed_format.h) their numbers go through.
#include <string>

#include "units/fixed_format.h"

namespace quillon::panel {

inline constexpr char kExportCreateFailedMessage[] = "fail to create the file";

// The name an export is written to: chosen with ".txt" appended when its
// file name (the part after the last '/') contains no '.'.
std::string ExportFileName(std::string chosen);

using units::kFixedMaxChars;
using units::PutFixed;

}  // namespace quillon::panel
