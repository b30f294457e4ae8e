#pragma once
// Float lanes for the transforms' inner loops: the butterflies and the
// combining pass run the same scalar arithmetic on several neighbouring
// points at once. Every lane does exactly the float operations a one-point
// loop would do, in the same order, so the results do not depend on the
// lane count. OneLane runs the same code where a run is too short to fill
// a full set of lanes.
#include <experimental/simd>

namespace quillon::spectrum {

namespace stdx = std::experimental;

using Lanes = stdx::native_simd<float>;
using OneLane = stdx::fixed_size_simd<float, 1>;

template <typename V>
inline constexpr int kWidth = static_cast<int>(V::size());

// Runs pass(V{}) with full lanes when runs of `run` points fill them, with
// one lane otherwise.
template <typename Pass>
void OverRuns(int run, Pass pass) {
  if (run % kWidth<Lanes> == 0) {
    pass(Lanes{});
  } else {
    pass(OneLane{});
  }
}

template <typename V>
V Load(const float* p) {
  return V(p, stdx::element_aligned);
}

template <typename V>
void Store(const V& v, float* p) {
  v.copy_to(p, stdx::element_aligned);
}

// Lane i holds p[-i]: a run read downwards from p.
template <typename V>
V LoadDownwards(const float* p) {
  return V([&](auto i) { return p[-static_cast<int>(i)]; });
}

// Lane i goes to p[-i].
template <typename V>
void StoreDownwards(const V& v, float* p) {
  Store(V([&](auto i) { return v[kWidth<V> - 1 - static_cast<int>(i)]; }), p - (kWidth<V> - 1));
}

// The radix-2 butterfly of the decimation-in-time transform:
// (p, q) becomes (p + q·w, p − q·w), each product and sum rounded to float.
// Marked inline: at -O2 GCC would otherwise call it, at twice the cost.
template <typename V>
inline void Butterfly(V& pr, V& pi, V& qr, V& qi, const V& wr, const V& wi) {
  const V tr = qr * wr - qi * wi;
  const V ti = qr * wi + qi * wr;
  qr = pr - tr;
  qi = pi - ti;
  pr = pr + tr;
  pi = pi + ti;
}

}  // namespace quillon::spectrum
