/*
 * Keeps up to 16 temporary-file paths in an atomic table that the signal handler can read.
 * RememberTemporaryFile claims an empty slot by compare-exchange, and ForgetTemporaryFile clears
 * the slot holding that same pointer. The handler installed for SIGINT, SIGTERM and SIGHUP unlinks
 * every remembered path, then raises the signal again.
 */
#include "platform/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>

namespace quillon::platform {
namespace {

std::array<std::atomic<const char*>, 16> remembered{};

// The signal's action is reset to SIG_DFL before it is raised again, so the process ends by that
// signal rather than entering this handler a second time.
extern "C" void RemoveAndEnd(int signalNumber) {
  for (auto& slot : remembered) {
    if (const char* path = slot.load()) ::unlink(path);
  }
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

}  // namespace

bool RememberTemporaryFile(const char* path) {
  for (auto& slot : remembered) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, path)) return true;
  }
  return false;
}

void ForgetTemporaryFile(const char* path) {
  for (auto& slot : remembered) {
    // The slot is matched by pointer value, not by string contents, so the caller must pass the
    // same pointer it remembered.
    const char* expected = path;
    if (slot.compare_exchange_strong(expected, nullptr)) return;
  }
}

void RemoveTemporaryFilesOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
    ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace quillon::platform
