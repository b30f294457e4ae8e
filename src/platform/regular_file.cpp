/*
 * Opens a path as a regular file without blocking on a FIFO or device, reads it up to a byte
 * bound, and turns each FileProblem into a sentence for the user. ReadRegularFile builds on
 * OpenRegularFile and adds a size check before reading and a byte count after it. Whenever a
 * problem is set, it clears the bytes. FileProblemText names the bound through SizeText.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

namespace quillon::platform {
namespace {

// "64 MiB", "1 MiB", "46 bytes".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // Only whole MiB are shown as MiB: 64 MiB prints "64 MiB", while 1.5 MiB or anything under 1 MiB
  // prints as bytes, e.g. "1572864 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

int OpenRegularFile(const std::string& path, FileProblem& problem) {
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // ENXIO counts as not regular; every other open failure counts as cannot open.
    problem = errno == ENXIO ? FileProblem::NotRegular : FileProblem::CannotOpen;
    return -1;
  }
  struct stat st {};
  // A folder, FIFO or device opens in non-blocking mode and is refused here by its mode.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    problem = FileProblem::NotRegular;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // Clears O_NONBLOCK again, so the caller gets a descriptor whose reads block normally.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    problem = FileProblem::Unreadable;
    return -1;
  }
  return fd;
}

FileContent ReadRegularFile(const std::string& path, std::size_t maxBytes, PastTheBound past) {
  FileContent content;
  FileProblem problem{};
  const int fd = OpenRegularFile(path, problem);
  if (fd < 0) {
    content.problem = problem;
    return content;
  }
  struct stat st {};
  // If fstat fails the early size check is skipped; the byte count after reading still catches a
  // file over the bound.
  if (past == PastTheBound::Refuse && ::fstat(fd, &st) == 0 &&
      static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    content.problem = FileProblem::TooLarge;
    return content;
  }
  try {
    // One byte more than the bound tells a file at the bound from a larger
    // one, should it grow while it is read.
    const std::size_t wanted = past == PastTheBound::Refuse ? maxBytes + 1 : maxBytes;
    char chunk[65536];
    while (content.bytes.size() < wanted) {
      const std::size_t ask = std::min(sizeof chunk, wanted - content.bytes.size());
      const ssize_t n = ::read(fd, chunk, ask);
      // A read interrupted by a signal is retried and is not counted as a failure.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        content.problem = FileProblem::Unreadable;
        break;
      }
      // End of file ends the loop before the bound is reached.
      if (n == 0) break;
      content.bytes.append(chunk, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    content.problem = FileProblem::OutOfMemory;
  }
  ::close(fd);
  // Only Refuse can get here with more than maxBytes, since Ignore never asks for more.
  if (!content.problem && content.bytes.size() > maxBytes) content.problem = FileProblem::TooLarge;
  // Swapping with an empty string frees the buffer, so a failed read hands back neither partial
  // bytes nor their memory.
  if (content.problem) std::string().swap(content.bytes);
  return content;
}

std::string FileProblemText(FileProblem problem, const std::string& path, std::string_view what,
                            std::size_t maxBytes) {
  const std::string kind(what);
  switch (problem) {
    case FileProblem::CannotOpen: return "Cannot open the " + kind + " " + path + ".";
    case FileProblem::NotRegular: return "The " + kind + " " + path + " is not a regular file.";
    case FileProblem::TooLarge:
      return "The " + kind + " " + path + " is larger than " + SizeText(maxBytes) +
             ", far more than any " + kind + " holds.";
    case FileProblem::Unreadable: return "The " + kind + " " + path + " could not be read.";
    case FileProblem::OutOfMemory: return "Out of memory reading the " + kind + " " + path + ".";
  }
  // Reached only for a value outside the enumerators.
  return "The " + kind + " " + path + " could not be read.";
}

}  // namespace quillon::platform
