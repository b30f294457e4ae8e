#include "spectrum/fft_passes.h"

#include <cstddef>

#include "spectrum/fft_bit_reversal.h"
#include "spectrum/fft_lanes.h"

namespace quillon::spectrum {
namespace {

int Half(int stage) { return 1 << (stage - 1); }  // le2 of a stage

// The four points a pass of two stages combines, q apart from r and i: a
// with b and c with d in one stage, a with c and b with d in the other.
template <typename V>
struct FourPoints {
  V ar, ai, br, bi, cr, ci, dr, di;
};

// Marked inline like the butterfly, so that the points stay in registers.
template <typename V>
inline FourPoints<V> LoadFour(const float* r, const float* i, int q) {
  return {Load<V>(r),         Load<V>(i),         Load<V>(r + q),     Load<V>(i + q),
          Load<V>(r + 2 * q), Load<V>(i + 2 * q), Load<V>(r + 3 * q), Load<V>(i + 3 * q)};
}

template <typename V>
inline void StoreFour(const FourPoints<V>& p, float* r, float* i, int q) {
  Store(p.ar, r), Store(p.ai, i);
  Store(p.br, r + q), Store(p.bi, i + q);
  Store(p.cr, r + 2 * q), Store(p.ci, i + 2 * q);
  Store(p.dr, r + 3 * q), Store(p.di, i + 3 * q);
}

// Stages 1 and 2 before the bit reversal, which takes point s to rev(s).
// Points t and t+1 of stage 1 are s and s + n/2 there, with factor 0; points
// t and t+2 of stage 2 are s and s + n/4, with factor 0 when s is in the
// lower half and factor 1 in the upper half.
template <typename V>
void FirstTwoStages(const FftPlan& plan, float* re, float* im) {
  const int q = plan.n / 4;
  const StageTwiddles& w1 = *plan.twiddles[1];
  const StageTwiddles& w2 = *plan.twiddles[2];
  const V w1r(w1.re[0]), w1i(w1.im[0]);
  const V w20r(w2.re[0]), w20i(w2.im[0]), w21r(w2.re[1]), w21i(w2.im[1]);
  for (int s = 0; s < q; s += kWidth<V>) {
    float* r = re + s;
    float* i = im + s;
    FourPoints<V> p = LoadFour<V>(r, i, q);
    Butterfly(p.ar, p.ai, p.cr, p.ci, w1r, w1i);
    Butterfly(p.br, p.bi, p.dr, p.di, w1r, w1i);
    Butterfly(p.ar, p.ai, p.br, p.bi, w20r, w20i);
    Butterfly(p.cr, p.ci, p.dr, p.di, w21r, w21i);
    StoreFour(p, r, i, q);
  }
}

// One stage in bit-reversed order: groups of 2·q points, q = le2.
template <typename V>
void OneStage(const FftPlan& plan, int stage, int length, float* re, float* im) {
  const int q = Half(stage);
  const StageTwiddles& w = *plan.twiddles[static_cast<std::size_t>(stage)];
  for (int g = 0; g < length; g += 2 * q) {
    for (int j = 0; j < q; j += kWidth<V>) {
      float* r = re + g + j;
      float* i = im + g + j;
      V pr = Load<V>(r), pi = Load<V>(i);
      V qr = Load<V>(r + q), qi = Load<V>(i + q);
      Butterfly(pr, pi, qr, qi, Load<V>(w.re.data() + j), Load<V>(w.im.data() + j));
      Store(pr, r), Store(pi, i);
      Store(qr, r + q), Store(qi, i + q);
    }
  }
}

// Stages l and l+1 in bit-reversed order, in groups of 4·q points, q = le2
// of stage l. Point j of a group pairs with j + q in stage l (factor j) and
// with j + 2q in stage l+1 (factors j and j + q).
template <typename V>
void TwoStages(const FftPlan& plan, int stage, int length, float* re, float* im) {
  const int q = Half(stage);
  const StageTwiddles& lo = *plan.twiddles[static_cast<std::size_t>(stage)];
  const StageTwiddles& hi = *plan.twiddles[static_cast<std::size_t>(stage) + 1];
  for (int g = 0; g < length; g += 4 * q) {
    for (int j = 0; j < q; j += kWidth<V>) {
      float* r = re + g + j;
      float* i = im + g + j;
      FourPoints<V> p = LoadFour<V>(r, i, q);
      const V lr = Load<V>(lo.re.data() + j), li = Load<V>(lo.im.data() + j);
      Butterfly(p.ar, p.ai, p.br, p.bi, lr, li);
      Butterfly(p.cr, p.ci, p.dr, p.di, lr, li);
      Butterfly(p.ar, p.ai, p.cr, p.ci, Load<V>(hi.re.data() + j), Load<V>(hi.im.data() + j));
      Butterfly(p.br, p.bi, p.dr, p.di, Load<V>(hi.re.data() + j + q),
                Load<V>(hi.im.data() + j + q));
      StoreFour(p, r, i, q);
    }
  }
}

template <typename V>
void Scale(int n, float* re, float* im) {
  const V scale(1.0f / static_cast<float>(n));
  for (int t = 0; t < n; t += kWidth<V>) {
    Store(Load<V>(re + t) * scale, re + t);
    Store(Load<V>(im + t) * scale, im + t);
  }
}

// Stages first .. last (bit-reversed order) on each block of 2^last points.
void LaterStages(const FftPlan& plan, int first, int last, float* re, float* im) {
  const int length = 1 << last;
  for (int block = 0; block < plan.n; block += length) {
    int stage = first;
    if ((last - first + 1) % 2 == 1) {
      OverRuns(Half(stage),
               [&](auto v) { OneStage<decltype(v)>(plan, stage, length, re + block, im + block); });
      ++stage;
    }
    for (; stage < last; stage += 2) {
      OverRuns(Half(stage), [&](auto v) {
        TwoStages<decltype(v)>(plan, stage, length, re + block, im + block);
      });
    }
  }
}

// Stages up to this one run block by block: a block of 2^11 points, 16 KiB
// of floats, stays in the first-level cache through all of them.
constexpr int kStagesInCache = 11;

}  // namespace

void RunFft(const FftPlan& plan, float* re, float* im) {
  if (plan.stages == 1) {
    OneStage<OneLane>(plan, 1, plan.n, re, im);
  } else {
    OverRuns(plan.n / 4, [&](auto v) { FirstTwoStages<decltype(v)>(plan, re, im); });
    BitReverse(re, plan.stages);
    BitReverse(im, plan.stages);
    if (plan.stages > kStagesInCache) {
      LaterStages(plan, 3, kStagesInCache, re, im);
      LaterStages(plan, kStagesInCache + 1, plan.stages, re, im);
    } else if (plan.stages >= 3) {
      LaterStages(plan, 3, plan.stages, re, im);
    }
  }
  if (plan.inverse) {
    OverRuns(plan.n, [&](auto v) { Scale<decltype(v)>(plan.n, re, im); });
  }
}

void RunFftWithoutTables(float* re, float* im, int n, bool inverse) {
  const int stages = StageCount(n);
  BitReverse(re, stages);
  BitReverse(im, stages);
  for (int stage = 1; stage <= stages; ++stage) {
    TwiddleRecurrence w(stage, inverse);
    const int q = w.Groups();
    for (int j = 0; j < q; ++j, w.Advance()) {
      for (int i = j; i < n; i += 2 * q) {
        Butterfly(re[i], im[i], re[i + q], im[i + q], w.Re(), w.Im());
      }
    }
  }
  if (inverse) Scale<OneLane>(n, re, im);
}

}  // namespace quillon::spectrum
