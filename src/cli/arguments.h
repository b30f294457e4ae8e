#pragma once
// The command line after the command name: positional words and
// "--name value" options (a "--flag" followed by another option or nothing
// has an empty value). Options are looked up case-sensitively by name;
// values keep their case.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillon::cli {

class Arguments {
 public:
  Arguments(int argc, char** argv, int first);

  const std::vector<std::string>& Positional() const { return positional_; }
  bool Has(const std::string& name) const { return options_.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // Names of options given that are not in allowed.
  std::vector<std::string> Unknown(const std::vector<std::string>& allowed) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> options_;
};

// For a command that reads one WAV file and writes -o OUT.txt: that path.
// Throws a usage CliError naming the command when either is missing.
std::string OneFileToTextOutput(const Arguments& args, const std::string& command);

}  // namespace quillon::cli
