#include "platform/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon::platform::le {
namespace {

using Bytes4 = std::array<std::uint8_t, 4>;

// Each field against its bytes in the file, with a guard past the end that
// no store may touch; the top bit set shows that signed loads extend the
// sign and unsigned ones do not.
TEST(LittleEndian, FieldsMatchTheirFileBytesBothWays) {
  struct Case {
    Bytes4 bytes;
    std::uint32_t u32;
    std::int32_t s32;
    std::uint16_t u16;  // the first two bytes
    std::int16_t s16;
  };
  const Case cases[] = {
      {{0x78, 0x56, 0x34, 0x12}, 0x12345678u, 0x12345678, 0x5678, 0x5678},
      {{0xFE, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFEu, -2, 0xFFFE, -2},
      {{0x00, 0x80, 0x00, 0x80}, 0x80008000u, INT32_MIN + 0x8000, 0x8000, INT16_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u32);
    EXPECT_EQ(Load32(c.bytes.data()), c.u32);
    EXPECT_EQ(LoadS32(c.bytes.data()), c.s32);
    EXPECT_EQ(Load16(c.bytes.data()), c.u16);
    EXPECT_EQ(LoadS16(c.bytes.data()), c.s16);

    std::array<std::uint8_t, 5> out{0, 0, 0, 0, 0xAA};
    EXPECT_EQ(Store32(out.data(), c.u32), out.data() + 4);
    EXPECT_EQ((Bytes4{out[0], out[1], out[2], out[3]}), c.bytes);
    out.fill(0);
    StoreS32(out.data(), c.s32);
    EXPECT_EQ((Bytes4{out[0], out[1], out[2], out[3]}), c.bytes);
    out = {0, 0, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(Store16(out.data(), c.u16), out.data() + 2);
    EXPECT_EQ(out, (std::array<std::uint8_t, 5>{c.bytes[0], c.bytes[1], 0xAA, 0xAA, 0xAA}));
    out.fill(0);
    StoreS16(out.data(), c.s16);
    EXPECT_EQ(out[0], c.bytes[0]);
    EXPECT_EQ(out[1], c.bytes[1]);
  }
}

TEST(LittleEndian, FloatsTravelAsTheirIeeeBitPattern) {
  const Bytes4 thousand = {0x00, 0x00, 0x7A, 0x44};  // 1000.0f
  EXPECT_EQ(LoadF32(thousand.data()), 1000.0f);
  Bytes4 out{};
  StoreF32(out.data(), -0.5f);
  EXPECT_EQ(out, (Bytes4{0x00, 0x00, 0x00, 0xBF}));
}

TEST(LittleEndian, AppendGrowsStringsAndByteVectorsAlike) {
  std::string text = "RIFF";
  Append32(text, 0x01020304u);
  Append16(text, 0xFFFE);
  EXPECT_EQ(text, std::string("RIFF\x04\x03\x02\x01\xFE\xFF", 10));
  std::vector<std::uint8_t> bytes;
  Append16(bytes, 0x1234);
  Append32(bytes, 0x89ABCDEFu);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
}

}  // namespace
}  // namespace quillon::platform::le
