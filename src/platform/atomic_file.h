#pragma once
// Writes a file under a temporary name in the same folder and renames it
// into place, so a failed save never destroys the previous file.
//
// A path that is a symbolic link is written where the link points (the
// link stays a link). An existing target that is no regular file, such as
// /dev/null or a FIFO, is written directly: renaming over it would replace
// the device or pipe with a regular file.
#include <span>
#include <string>

namespace quillon::platform {

// A file written piece by piece: nothing appears at path until Commit
// succeeds; a writer dropped without Commit leaves no temporary file, nor
// does a process ended by a signal once RemoveTemporaryFilesOnSignals
// (temporary_files.h) is in force.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once anything failed (the temporary file could not be made, a
  // write fell short); later writes then do nothing.
  bool Ok() const { return fd_ >= 0; }
  bool Write(std::span<const char> bytes);
  // Flushes to disk and renames into place; true when path now holds what
  // was written.
  bool Commit();

 private:
  void Abandon();

  std::string target_;  // path with its links followed
  std::string temp_;    // empty when writing the target directly
  int fd_ = -1;
};

// True when path now holds exactly bytes; on failure the previous file (if
// any) is untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, std::span<const char> bytes);

}  // namespace quillon::platform
