/*
 * Resolves links once in the constructor and picks between two modes. An existing non-regular
 * target is opened and written directly, with temp_ left empty. Otherwise a mkstemp sibling is
 * created and registered with the temporary-file registry. fd_ below zero marks a writer that
 * failed, was abandoned or was committed, and every method checks it first. Commit syncs, closes
 * and renames the temporary file into place; Abandon and the destructor close it and unlink it.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/temporary_files.h"

namespace quillon::platform {
namespace {

// The path a chain of symbolic links ends at (a missing final target
// included); after 40 links, as the kernel gives up, the path reached.
std::string FollowLinks(std::string path) {
  // Forty hops bound the walk, so a link loop ends with the last path reached instead of spinning.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::array<char, 4096> target{};
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (n <= 0) break;
    std::string next(target.data(), static_cast<std::size_t>(n));
    // A relative target is resolved against the link's folder: "/a/b/link" pointing at "c" gives
    // "/a/b/c".
    if (next.front() != '/') {
      const auto slash = path.rfind('/');
      next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
    }
    path = std::move(next);
  }
  return path;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : target_(FollowLinks(std::move(path))) {
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // A directory leaves fd_ at -1, so Write and Commit return false.
    if (S_ISDIR(st.st_mode)) return;
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return;
  }
  // The temporary file sits in the target's folder, so the final rename stays within one file
  // system.
  temp_ = target_ + ".XXXXXX";
  // mkstemp rewrites the six X's in place, which is why temp_ is passed as mutable data.
  fd_ = ::mkstemp(temp_.data());
  if (fd_ < 0) return;
  // Registered at once, so signal-time cleanup can find the file before anything is written.
  RememberTemporaryFile(temp_.c_str());
  // mkstemp creates 0600; files the instrument writes are ordinary user files.
  if (::fchmod(fd_, 0644) != 0) Abandon();
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (temp_.empty()) return;
  ::unlink(temp_.c_str());
  ForgetTemporaryFile(temp_.c_str());
}

bool AtomicFileWriter::Write(std::span<const char> bytes) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried. A zero or failed write abandons the file, which ends the
    // loop.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      Abandon();
    else
      done += static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0) return false;
  const int fd = fd_;
  // Cleared before closing, so the destructor's Abandon neither closes the descriptor twice nor
  // unlinks a file that was renamed.
  fd_ = -1;
  if (temp_.empty()) return ::close(fd) == 0;  // a device or pipe: written as it went
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // Renames only when the data reached disk and close succeeded; otherwise the temporary file is
  // removed and the old target stays.
  const bool placed = synced && closed && std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!placed) ::unlink(temp_.c_str());
  ForgetTemporaryFile(temp_.c_str());
  return placed;
}

bool WriteFileAtomically(const std::string& path, std::span<const char> bytes) {
  AtomicFileWriter writer(path);
  return writer.Write(bytes) && writer.Commit();
}

}  // namespace quillon::platform
