/*
 * Reads a file in quarter-megabyte blocks through an unbuffered stdio stream. It counts the bytes
 * left from the size measured when the file was opened, and a buffer window of unread bytes serves
 * Take.
 */
#include "document/file_byte_source.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace quillon::document {

FileByteSource::FileByteSource(const std::string& path) : buffer_(kBufferSize) {
  const int fd = platform::OpenRegularFile(path, problem_);
  if (fd < 0) return;
  file_ = ::fdopen(fd, "rb");
  if (file_ == nullptr) {
    ::close(fd);
    problem_ = platform::FileProblem::Unreadable;
    return;
  }
  // The blocks are large: stdio's own buffer would only add a copy.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  long size = -1;
  if (std::fseek(file_, 0, SEEK_END) == 0) size = std::ftell(file_);
  // Without a size, Remaining could not bound the reader, so the stream is closed and IsOpen()
  // reports false.
  if (size < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  remaining_ = static_cast<std::uint64_t>(size);
}

FileByteSource::~FileByteSource() {
  if (file_ != nullptr) std::fclose(file_);
}

const std::uint8_t* FileByteSource::Take(std::size_t n) {
  if (n > remaining_ || n > kMaxTake) return nullptr;
  // Refill: the unread tail moves to the front and the rest of the buffer is filled, but never
  // past the counted end. Because n never exceeds kMaxTake, the kept bytes always leave room for
  // it.
  if (end_ - begin_ < n) {
    const std::size_t kept = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(kBufferSize - kept, remaining_ - kept));
    end_ += std::fread(buffer_.data() + kept, 1, wanted, file_);
    if (end_ < n) return nullptr;  // the file is shorter than it was
  }
  const std::uint8_t* p = buffer_.data() + begin_;
  begin_ += n;
  remaining_ -= n;
  return p;
}

bool FileByteSource::Skip(std::uint64_t n) {
  if (n > remaining_) return false;
  const std::size_t buffered = end_ - begin_;
  if (n <= buffered) {
    begin_ += static_cast<std::size_t>(n);
  } else {
    std::uint64_t ahead = n - buffered;
    begin_ = end_ = 0;
    while (ahead > 0) {
      // fseek takes a long offset, so a longer distance is covered in several steps.
      const auto step = static_cast<long>(std::min<std::uint64_t>(ahead, LONG_MAX));
      if (std::fseek(file_, step, SEEK_CUR) != 0) return false;
      ahead -= static_cast<std::uint64_t>(step);
    }
  }
  remaining_ -= n;
  return true;
}

}  // namespace quillon::document
