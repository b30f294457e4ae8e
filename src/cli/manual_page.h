#pragma once
// quillon-cli's manual page, quillon-cli.1 in roff's man macros, made from
// the command table and each command's option description, so that it
// names exactly what --help names. The build writes it with
// `quillon-cli --manual-page`.
#include <string>

namespace quillon::cli {

std::string ManualPage();

// text for roff: backslashes, minus signs, a leading '.' or '\'' and every
// character beyond ASCII (as \[uXXXX]) escaped.
std::string RoffText(const std::string& text);

}  // namespace quillon::cli
