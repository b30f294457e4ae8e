#pragma once
// FileByteSource: a file read front to back in blocks of a quarter megabyte.
// Remaining() counts from the size the file had when it was opened; a file
// that shrinks while it is read makes Take fail rather than hand out bytes
// that are not there.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "document/byte_source.h"
#include "platform/regular_file.h"

namespace quillon::document {

class FileByteSource final : public ByteSource {
 public:
  // Opens path for reading, a regular file only; IsOpen() tells whether
  // that worked, Problem() why not.
  explicit FileByteSource(const std::string& path);
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  platform::FileProblem Problem() const { return problem_; }

  std::uint64_t Remaining() const override { return remaining_; }
  const std::uint8_t* Take(std::size_t n) override;
  bool Skip(std::uint64_t n) override;

 private:
  static constexpr std::size_t kBufferSize = 4 * kMaxTake;

  std::FILE* file_ = nullptr;
  platform::FileProblem problem_ = platform::FileProblem::CannotOpen;
  std::uint64_t remaining_ = 0;  // from the current position to the end
  std::vector<std::uint8_t> buffer_;
  std::size_t begin_ = 0;  // buffered bytes not yet taken: [begin_, end_)
  std::size_t end_ = 0;
};

}  // namespace quillon::document
