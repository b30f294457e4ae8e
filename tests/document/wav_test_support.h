#pragma once
// Building WAV files byte by byte for the reader's tests, and a temporary
// folder for tests that go through files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::document::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Le16(std::uint16_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}

inline Bytes Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

inline Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// id, size, body and the pad byte an odd body is followed by.
inline Bytes Chunk(std::string_view id, const Bytes& body) {
  Bytes out = Cat({Text(id), Le32(static_cast<std::uint32_t>(body.size())), body});
  if (body.size() % 2 == 1) out.push_back(0);
  return out;
}

// "RIFF" with the size of what follows, "WAVE" and the chunks.
inline Bytes Riff(const Bytes& chunks) {
  return Cat(
      {Text("RIFF"), Le32(static_cast<std::uint32_t>(chunks.size() + 4)), Text("WAVE"), chunks});
}

// A 16-byte PCM format record; block alignment from channels and bits.
inline Bytes Format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                    std::uint16_t tag = 1) {
  const std::uint16_t align = static_cast<std::uint16_t>(channels * (bits <= 8 ? 1 : 2));
  return Cat({Le16(tag), Le16(channels), Le32(rate), Le32(rate * align), Le16(align), Le16(bits)});
}

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("quillon-wav-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string PathOf(std::string_view name) const { return (dir / name).string(); }

  static Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir;
};

}  // namespace quillon::document::test
