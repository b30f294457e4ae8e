#pragma once
// Writes a whole file under a temporary name in the same folder and renames
// it into place, so a failed save never destroys the previous file.
#include <span>
#include <string>

namespace quillon::platform {

// True when path now holds exactly bytes; on failure the previous file (if
// any) is untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, std::span<const char> bytes);

}  // namespace quillon::platform
