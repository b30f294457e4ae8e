/*
 * RunCli forks a child that runs the program through /bin/sh with stdout and stderr sent to files
 * in a fresh temporary directory. The parent waits with wait4 to get the exit status and rusage,
 * then reads both files back and deletes them along with the directory.
 */
#include "cli_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillon::cli::testing {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

Run RunCli(const std::string& args) {
  char dir[] = "/tmp/quillon-cli-XXXXXX";
  // If no directory can be made, the default Run comes back: status -1, empty output, zero peak.
  if (::mkdtemp(dir) == nullptr) return {};
  const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
  // exec: the shell becomes the program, so that its status and peak
  // memory are the program's own.
  const std::string command = "exec timeout 60 " + std::string(QUILLON_CLI) + " " + args + " >" +
                              out + " 2>" + err + " </dev/null";
  Run run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int raw = 0;
  struct rusage usage {};
  if (child > 0 && ::wait4(child, &raw, 0, &usage) == child) {
    // A signal ends the run as the shell would report it: signal 9 gives 128 + 9 = 137. Any other
    // outcome stays -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    run.peakKiB = usage.ru_maxrss;
  }
  run.out = Slurp(out);
  run.err = Slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  ::rmdir(dir);
  return run;
}

}  // namespace quillon::cli::testing
