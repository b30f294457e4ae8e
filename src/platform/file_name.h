#pragma once
// The name a file chosen in a save dialog is written to: the chosen path
// with the dialog's extension appended when its file name (the part after
// the last '/') has no '.' at all, so "test" becomes "test.txt" while
// "test.dat" and "test." keep their names.
#include <string>
#include <string_view>

namespace quillon::platform {

// extension includes its dot (".txt").
std::string WithDefaultExtension(std::string chosen, std::string_view extension);

}  // namespace quillon::platform
