#include "document/wav_samples.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/little_endian.h"

namespace quillon::document {
namespace {

constexpr std::uint16_t kSignFlip = 0x8000;

template <int kBytes>
std::uint16_t Decode(const std::uint8_t* p) {
  if constexpr (kBytes == 1) {
    return *p;
  } else {
    return static_cast<std::uint16_t>(platform::le::Load16(p) ^ kSignFlip);
  }
}

template <int kBytes>
std::uint8_t* Encode(std::uint8_t* p, std::uint16_t count) {
  if constexpr (kBytes == 1) {
    *p = static_cast<std::uint8_t>(count);
    return p + 1;
  } else {
    return platform::le::Store16(p, static_cast<std::uint16_t>(count ^ kSignFlip));
  }
}

// Kept apart per layout so that each loop is simple enough to vectorise.
template <int kBytes, int kChannels>
void DecodeFrames(const std::uint8_t* p, std::size_t frames, std::uint16_t* a, std::uint16_t* b) {
  for (std::size_t i = 0; i < frames; ++i, p += kBytes * kChannels) {
    a[i] = Decode<kBytes>(p);
    if constexpr (kChannels == 2) b[i] = Decode<kBytes>(p + kBytes);
  }
}

template <int kBytes, int kChannels>
void EncodeFrames(std::uint8_t* p, std::size_t frames, const std::uint16_t* a,
                  const std::uint16_t* b) {
  for (std::size_t i = 0; i < frames; ++i) {
    p = Encode<kBytes>(p, a[i]);
    if constexpr (kChannels == 2) p = Encode<kBytes>(p, b[i]);
  }
}

// 16-bit stereo, the layout of the largest documents, two frames per 64-bit
// word: about 40 % faster than the loop above, which the compiler does not
// vectorise at -O2.
void DecodeStereo16(const std::uint8_t* p, std::size_t frames, std::uint16_t* a, std::uint16_t* b) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kFlips = 0x8000'8000'8000'8000;
    for (; i + 2 <= frames; i += 2, p += 8) {
      std::uint64_t word;  // A0 B0 A1 B1
      std::memcpy(&word, p, 8);
      word ^= kFlips;
      const auto pairA = static_cast<std::uint32_t>((word & 0xFFFF) | ((word >> 16) & 0xFFFF'0000));
      const auto pairB =
          static_cast<std::uint32_t>(((word >> 16) & 0xFFFF) | ((word >> 32) & 0xFFFF'0000));
      std::memcpy(a + i, &pairA, 4);
      std::memcpy(b + i, &pairB, 4);
    }
  }
  DecodeFrames<2, 2>(p, frames - i, a + i, b + i);
}

using Decoder = void (*)(const std::uint8_t*, std::size_t, std::uint16_t*, std::uint16_t*);
using Encoder = void (*)(std::uint8_t*, std::size_t, const std::uint16_t*, const std::uint16_t*);

Decoder DecoderFor(const WaveFormat& f) {
  const bool wide = BytesPerSample(f.bitsPerSample) == 2;
  if (f.channels == 2) return wide ? DecodeStereo16 : DecodeFrames<1, 2>;
  return wide ? DecodeFrames<2, 1> : DecodeFrames<1, 1>;
}

Encoder EncoderFor(const WaveFormat& f) {
  const bool wide = BytesPerSample(f.bitsPerSample) == 2;
  if (f.channels == 2) return wide ? EncodeFrames<2, 2> : EncodeFrames<1, 2>;
  return wide ? EncodeFrames<2, 1> : EncodeFrames<1, 1>;
}

}  // namespace

bool ReadFrames(ByteSource& in, const WaveFormat& format, std::uint32_t frames,
                std::vector<std::uint16_t>& a, std::vector<std::uint16_t>& b) {
  // The previous storage goes first, so that a long record is never held twice.
  std::vector<std::uint16_t>().swap(a);
  std::vector<std::uint16_t>().swap(b);
  const bool twoChannels = format.channels == 2;
  a.reserve(frames);
  if (twoChannels) b.reserve(frames);

  const Decoder decode = DecoderFor(format);
  const std::size_t frameBytes = format.blockAlign;
  if (frameBytes == 0 || frameBytes > ByteSource::kMaxTake) return false;
  const std::size_t framesPerBlock = ByteSource::kMaxTake / frameBytes;
  // Growing block by block writes each sample while its cache line is hot,
  // instead of clearing the whole buffer first.
  while (a.size() < frames) {
    const std::size_t done = a.size();
    const std::size_t count = std::min<std::size_t>(framesPerBlock, frames - done);
    const std::uint8_t* p = in.Take(count * frameBytes);
    if (p == nullptr) return false;
    a.resize(done + count);
    if (twoChannels) b.resize(done + count);
    decode(p, count, a.data() + done, twoChannels ? b.data() + done : nullptr);
  }
  if (!twoChannels) b.assign(frames, 0);
  return true;
}

void WriteFrames(const WaveFormat& format, std::uint32_t frames, const std::uint16_t* a,
                 const std::uint16_t* b, std::uint8_t* out) {
  EncoderFor(format)(out, frames, a, b);
}

}  // namespace quillon::document
