// n real samples go through one complex transform of h = n/2 points: the
// even samples as its real parts, the odd ones as its imaginary parts. The
// spectra of the even and the odd samples are split out of its result, and
// the odd one, turned by e^(−jπk/h), is added to and subtracted from the
// even one to give bins k and k + h.
//
// No scratch memory: the packed points live in im (real parts in its lower
// half, imaginary parts in its upper half) while they are transformed, and
// the combining pass works on bins k and h − k together, which read and
// write the same places of im.
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "spectrum/fft.h"
#include "spectrum/fft_cache.h"
#include "spectrum/fft_lanes.h"
#include "spectrum/fft_passes.h"
#include "spectrum/fft_plan.h"

namespace quillon::spectrum {
namespace {

// The rotation of bin k: θ = float(k)·(1/float(h))·π in float, its sine and
// cosine taken in double and rounded to float.
struct Rotations {
  std::vector<float> cos;  // h values each
  std::vector<float> sin;
};

Rotations MakeRotations(int h) {
  Rotations r;
  r.cos.resize(static_cast<std::size_t>(h));
  r.sin.resize(static_cast<std::size_t>(h));
  const float pi = Pi();
  for (int k = 0; k < h; ++k) {
    const float theta = static_cast<float>(k) * (1.0f / static_cast<float>(h)) * pi;
    r.sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(static_cast<double>(theta)));
    r.cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(static_cast<double>(theta)));
  }
  return r;
}

const Rotations& RotationsOf(int h) {
  static FftCache<Rotations, 32> cache;
  return cache.Get(static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(h))),
                   [&] { return MakeRotations(h); });
}

template <typename V>
void Unzip(const float* x, int h, float* zr, float* zi) {
  for (int t = 0; t < h; t += kWidth<V>) {
    const float* p = x + 2 * t;
    Store(V([&](auto i) { return p[2 * static_cast<int>(i)]; }), zr + t);
    Store(V([&](auto i) { return p[2 * static_cast<int>(i) + 1]; }), zi + t);
  }
}

// Bin k from the spectra of the even samples (er, ei) and of the odd ones (or, oi).
template <typename V>
struct Bin {
  V xLow, imLow, xHigh, imHigh;  // bins k and k + h
};

template <typename V>
inline Bin<V> Combine(const V& er, const V& ei, const V& orr, const V& oi, const V& cs,
                      const V& sn) {
  const V tr = oi * sn + orr * cs;
  const V ti = oi * cs - orr * sn;
  return {er + tr, ei + ti, er - tr, ei - ti};
}

// Bins k and h − k for k in [from, to), lanes running up from k and down
// from h − k. Halving a float sum in double and rounding back gives the
// float halving's result (the product is exact in double), so the split is
// done in float.
template <typename V>
void CombinePairs(const Rotations& rot, int h, int from, int to, float* x, float* im) {
  const float* zr = im;
  const float* zi = im + h;
  const V half(0.5f), minusHalf(-0.5f);
  for (int k = from; k < to; k += kWidth<V>) {
    const int mirror = h - k;
    const V a = Load<V>(zr + k), b = LoadDownwards<V>(zr + mirror);
    const V c = Load<V>(zi + k), d = LoadDownwards<V>(zi + mirror);
    const Bin<V> up = Combine(half * (a + b), half * (c - d), half * (c + d), minusHalf * (a - b),
                              Load<V>(rot.cos.data() + k), Load<V>(rot.sin.data() + k));
    const Bin<V> down = Combine(half * (b + a), half * (d - c), half * (d + c), minusHalf * (b - a),
                                LoadDownwards<V>(rot.cos.data() + mirror),
                                LoadDownwards<V>(rot.sin.data() + mirror));
    Store(up.xLow, x + k), Store(up.imLow, im + k);
    Store(up.xHigh, x + k + h), Store(up.imHigh, im + k + h);
    StoreDownwards(down.xLow, x + mirror), StoreDownwards(down.imLow, im + mirror);
    StoreDownwards(down.xHigh, x + mirror + h), StoreDownwards(down.imHigh, im + mirror + h);
  }
}

// Bin 0, whose even and odd parts are the transform's point 0 taken as
// 0.5·(2·value), the doubling in float and the halving in double.
void CombineFirst(const Rotations& rot, int h, float* x, float* im) {
  const float er = static_cast<float>(0.5 * static_cast<double>(2.0f * im[0]));
  const float orr = static_cast<float>(0.5 * static_cast<double>(2.0f * im[h]));
  const Bin<float> bin = Combine(er, 0.0f, orr, 0.0f, rot.cos[0], rot.sin[0]);
  x[0] = bin.xLow;
  im[0] = bin.imLow;
  x[h] = bin.xHigh;
  im[h] = bin.imHigh;
}

}  // namespace

RealFftResult RealFft(std::span<float> x, std::span<float> im, bool inverse) {
  if (inverse) return RealFftResult::InverseRefused;
  assert(x.size() == im.size() && x.size() >= 4 && std::has_single_bit(x.size()));
  const int h = static_cast<int>(x.size() / 2);
  const FftPlan* plan = nullptr;
  const Rotations* rot = nullptr;
  try {
    plan = &FftPlanOf(h, false);
    rot = &RotationsOf(h);
  } catch (const std::bad_alloc&) {
    return RealFftResult::OutOfMemory;
  }

  float* zr = im.data();
  float* zi = im.data() + h;
  OverRuns(h, [&](auto v) { Unzip<decltype(v)>(x.data(), h, zr, zi); });
  RunFft(*plan, zr, zi);

  CombineFirst(*rot, h, x.data(), im.data());
  // Bins 1 .. h/2 − 1 pair with h − 1 .. h/2 + 1; bin h/2 pairs with itself.
  const int laned = 1 + (h / 2 - 1) / kWidth<Lanes> * kWidth<Lanes>;
  CombinePairs<Lanes>(*rot, h, 1, laned, x.data(), im.data());
  CombinePairs<OneLane>(*rot, h, laned, h / 2 + 1, x.data(), im.data());
  return RealFftResult::Ok;
}

}  // namespace quillon::spectrum
