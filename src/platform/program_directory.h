#pragma once
// Where the program keeps "default.psf", "default.tcf" and "Tolva.cfg": the
// executable's folder when it is writable (a build tree, a portable copy),
// otherwise the per-user configuration folder.
#include <string>
#include <string_view>

namespace quillon::platform {

// The folder of the running executable (from /proc/self/exe), with a
// trailing '/'; "/" when it cannot be found.
std::string ExecutableDirectory();

// executableDirectory when it is writable; otherwise $XDG_CONFIG_HOME/quillon/
// (or ~/.config/quillon/), created on demand. Always ends with '/'.
std::string ProgramDirectory(std::string_view executableDirectory);

// ProgramDirectory(ExecutableDirectory()).
std::string ProgramDirectory();

}  // namespace quillon::platform
