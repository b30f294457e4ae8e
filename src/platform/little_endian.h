#pragma once
// Little-endian loads and stores on byte pointers: the byte order of every
// multi-byte field the program's files hold (RIFF chunks, panel setting
// files, the configuration file) and of its 16-bit PCM samples. Fields sit
// at any offset, so they go byte by byte, never through an aligned load; a
// float travels as its IEEE bit pattern, which is the file's, whatever the
// machine's byte order.
//
// A Store returns the pointer past what it wrote, so that a record is laid
// out as a chain: p = Store32(p, size); p = Store16(p, tag); ...
#include <bit>
#include <cstdint>

namespace quillon::platform::le {

inline std::uint16_t Load16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t Load32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int16_t LoadS16(const std::uint8_t* p) { return static_cast<std::int16_t>(Load16(p)); }

inline std::int32_t LoadS32(const std::uint8_t* p) { return static_cast<std::int32_t>(Load32(p)); }

inline float LoadF32(const std::uint8_t* p) { return std::bit_cast<float>(Load32(p)); }

inline std::uint8_t* Store16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  return p + 2;
}

inline std::uint8_t* Store32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
  return p + 4;
}

inline std::uint8_t* StoreS16(std::uint8_t* p, std::int16_t v) {
  return Store16(p, static_cast<std::uint16_t>(v));
}

inline std::uint8_t* StoreS32(std::uint8_t* p, std::int32_t v) {
  return Store32(p, static_cast<std::uint32_t>(v));
}

inline std::uint8_t* StoreF32(std::uint8_t* p, float v) {
  return Store32(p, std::bit_cast<std::uint32_t>(v));
}

// Appends a field to a record that grows as it is written: a std::string
// or a std::vector<std::uint8_t>.
template <typename Bytes>
void Append16(Bytes& out, std::uint16_t v) {
  std::uint8_t field[2];
  Store16(field, v);
  out.insert(out.end(), field, field + 2);
}

template <typename Bytes>
void Append32(Bytes& out, std::uint32_t v) {
  std::uint8_t field[4];
  Store32(field, v);
  out.insert(out.end(), field, field + 4);
}

}  // namespace quillon::platform::le
