#pragma once
// quillon-cli's bash completion script, made from the command table and
// each command's option description: it completes the commands, each
// command's options, the labels a list option takes, and files of the kind
// an option or operand names. The build writes it with
// `quillon-cli --bash-completion`.
#include <string>

namespace quillon::cli {

std::string BashCompletion();

}  // namespace quillon::cli
