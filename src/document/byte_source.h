#pragma once
// ByteSource: the bytes of a file read front to back, as the WAV reader walks
// its chunks. It never hands out more than is there: Take and Skip fail when
// fewer bytes remain, so that a size field can be checked against Remaining()
// before anything is allocated from it.
//
// SpanByteSource reads bytes already in memory (tests, fuzzing);
// FileByteSource (file_byte_source.h) reads a file in blocks, so that loading
// a 192 MB document costs the record's memory and no copy of the file.
#include <cstddef>
#include <cstdint>
#include <span>

namespace quillon::document {

class ByteSource {
 public:
  // The most Take hands out at once.
  static constexpr std::size_t kMaxTake = 64 * 1024;

  virtual ~ByteSource() = default;

  // Bytes from the current position to the end.
  virtual std::uint64_t Remaining() const = 0;

  // The next n bytes (0 ≤ n ≤ kMaxTake), valid until the next call; nullptr
  // when fewer than n remain or they cannot be read.
  virtual const std::uint8_t* Take(std::size_t n) = 0;

  // Moves past n bytes; false when fewer remain.
  virtual bool Skip(std::uint64_t n) = 0;
};

class SpanByteSource final : public ByteSource {
 public:
  explicit SpanByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t Remaining() const override { return bytes_.size() - position_; }

  const std::uint8_t* Take(std::size_t n) override {
    if (n > Remaining()) return nullptr;
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += n;
    return p;
  }

  bool Skip(std::uint64_t n) override {
    if (n > Remaining()) return false;
    position_ += static_cast<std::size_t>(n);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace quillon::document
