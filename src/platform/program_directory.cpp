/*
 * Chooses the folder for the program's files: the executable's folder when the process may write
 * there, otherwise a per-user configuration folder that is created if needed.
 */
#include "platform/program_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quillon::platform {
namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string UserConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // Only an absolute XDG_CONFIG_HOME is used; an unset or relative one falls back to
  // $HOME/.config, or to /tmp/.config when HOME is unset or empty.
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr && home[0] != '\0' ? home : "/tmp") / ".config";
  }
  return (base / "quillon").string();
}

}  // namespace

std::string ExecutableDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "/";
  return WithSlash(exe.parent_path().string());
}

std::string ProgramDirectory(std::string_view executableDirectory) {
  const std::string exeDir{executableDirectory};
  if (!exeDir.empty() && ::access(exeDir.c_str(), W_OK) == 0) return WithSlash(exeDir);
  const std::string config = UserConfigDirectory();
  std::error_code ec;
  // A failure to create the folder is ignored, and the path is returned anyway.
  std::filesystem::create_directories(config, ec);
  return WithSlash(config);
}

std::string ProgramDirectory() { return ProgramDirectory(ExecutableDirectory()); }

}  // namespace quillon::platform
