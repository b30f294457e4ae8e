#include "spectrum/fft_bit_reversal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace quillon::spectrum {
namespace {

constexpr int kTileBits = 4;  // tiles of 16 × 16 points: a row fills a 64-byte cache line

constexpr unsigned Reversed(unsigned v, int bits) {
  unsigned r = 0;
  for (int k = 0; k < bits; ++k, v >>= 1) r = (r << 1) | (v & 1u);
  return r;
}

template <int B>
constexpr std::size_t kSide = std::size_t{1} << B;

template <int B>
constexpr auto kReversed = [] {
  std::array<std::size_t, kSide<B>> r{};
  for (std::size_t k = 0; k < kSide<B>; ++k) r[k] = Reversed(static_cast<unsigned>(k), B);
  return r;
}();

// Row r of a turned tile: to[col] = from[rev col][rev r], from + rev r given.
// Spelled out column by column, so that every offset is a constant.
template <int B, std::size_t... Col>
void TurnedRow(float* to, const float* from, std::index_sequence<Col...>) {
  ((to[Col] = from[kReversed<B>[Col] * kSide<B>]), ...);
}

// Tiles of 2^B × 2^B points; B is fixed at compile time so that rows move as
// whole blocks.
template <int B>
void ReverseByTiles(float* points, int stages) {
  constexpr std::size_t side = kSide<B>;
  const int middleBits = stages - 2 * B;
  const std::size_t rowStride = std::size_t{1} << (stages - B);

  std::array<std::array<float, side * side>, 2> buffers;
  for (unsigned c = 0; c < (1u << middleBits); ++c) {
    const unsigned rc = Reversed(c, middleBits);
    if (rc < c) continue;  // moved with tile rc
    // Tile c goes to tile rc and, unless they are one, tile rc to tile c.
    const std::array<std::size_t, 2> tiles = {c, rc};
    const std::size_t count = rc == c ? 1 : 2;
    for (std::size_t t = 0; t < count; ++t) {
      const float* from = points + tiles[t] * side;
      for (std::size_t a = 0; a < side; ++a) {
        std::copy_n(from + a * rowStride, side, buffers[t].data() + a * side);
      }
    }
    for (std::size_t t = 0; t < count; ++t) {
      float* to = points + tiles[count - 1 - t] * side;
      for (std::size_t r = 0; r < side; ++r) {
        TurnedRow<B>(to + r * rowStride, buffers[t].data() + kReversed<B>[r],
                     std::make_index_sequence<side>());
      }
    }
  }
}

}  // namespace

void BitReverse(float* points, int stages) {
  switch (std::min(kTileBits, stages / 2)) {
    case 0: return;  // one or two points
    case 1: return ReverseByTiles<1>(points, stages);
    case 2: return ReverseByTiles<2>(points, stages);
    case 3: return ReverseByTiles<3>(points, stages);
    default: return ReverseByTiles<kTileBits>(points, stages);
  }
}

}  // namespace quillon::spectrum
