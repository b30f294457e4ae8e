/*
 * Transforms in float done one scalar step at a time, against which the fast ones are compared.
 * Fft reorders re/im into bit-reversed order, runs log2 n radix-2 butterfly stages whose twiddle
 * is advanced by a rotation recurrence, and for the inverse multiplies every value by 1/n. RealFft
 * refuses the inverse, packs even samples as real and odd samples as imaginary into an n/2-point
 * complex Fft, splits that into the spectra of the two halves, and combines them into all n bins
 * written back over x and im.
 */
#include "reference_fft.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace quillon::spectrum::reference {
namespace {

// π is formed in double from atan and then rounded once to float.
float Pi() { return static_cast<float>(4.0 * std::atan(1.0)); }

}  // namespace

void Fft(std::span<float> re, std::span<float> im, bool inverse) {
  const int n = static_cast<int>(re.size());
  // The stage count is log2 n; the added 0.1 keeps a ratio that lands just under an integer from
  // truncating, so n = 1024 gives 10.
  const int m = static_cast<int>(std::log(static_cast<double>(n)) / std::log(2.0) + 0.1);

  // j holds i's bit-reversed index, and swapping only when i < j exchanges each pair once; for n =
  // 8, 1↔4 and 3↔6 are swapped.
  int j = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
    // Adds one to j from the top bit down: it clears the leading set bits, then sets the first
    // clear one.
    int k = n / 2;
    while (k <= j) {
      j -= k;
      k /= 2;
    }
    j += k;
  }

  const float pi = Pi();
  for (int l = 1; l <= m; ++l) {
    // le is the span of this stage's butterflies and le2 is the distance to each partner; for l =
    // 1, le = 2 and le2 = 1.
    const int le = static_cast<int>(std::pow(2.0, l) + 0.1);
    const int le2 = le / 2;
    float ur = 1.0f;
    float ui = 0.0f;
    const float a = pi / static_cast<float>(le2);
    const float sr = static_cast<float>(std::cos(static_cast<double>(a)));
    float si = static_cast<float>(-std::sin(static_cast<double>(a)));
    if (inverse) si = -si;
    // The twiddle ur + j·ui starts at 1 and is rotated by sr + j·si after each column jj.
    for (int jj = 0; jj < le2; ++jj) {
      for (int i = jj; i < n; i += le) {
        const int ip = i + le2;
        // t = x[ip]·u; the difference is written to ip before x[i] is overwritten, since both use
        // the old x[i].
        const float tr = re[ip] * ur - im[ip] * ui;
        const float ti = re[ip] * ui + im[ip] * ur;
        re[ip] = re[i] - tr;
        im[ip] = im[i] - ti;
        re[i] = re[i] + tr;
        im[i] = im[i] + ti;
      }
      // The old values are kept so that ur is updated from the ui that came before this step.
      const float oldUr = ur;
      const float oldUi = ui;
      ui = sr * oldUi + si * oldUr;
      ur = sr * oldUr - si * oldUi;
    }
  }

  if (inverse) {
    // Scales by multiplying with a float reciprocal; for example, n = 4 gives 0.25.
    const float scale = 1.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      re[i] = re[i] * scale;
      im[i] = im[i] * scale;
    }
  }
}

bool RealFft(std::span<float> x, std::span<float> im, bool inverse) {
  // Returns before anything is allocated or written, so the inputs stay untouched.
  if (inverse) return false;
  const int n = static_cast<int>(x.size());
  const int h = n / 2;
  std::vector<float> zr(h), zi(h), er(h), ei(h), orr(h), oi(h);

  for (int t = 0; t < h; ++t) {
    zr[t] = x[2 * t];
    zi[t] = x[2 * t + 1];
  }
  Fft(zr, zi, false);

  // Bin 0's partner h − 0 wraps back to bin 0, so E0 = Re Z0 and O0 = Im Z0, both real.
  er[0] = static_cast<float>(0.5 * static_cast<double>(2.0f * zr[0]));
  ei[0] = 0.0f;
  orr[0] = static_cast<float>(0.5 * static_cast<double>(2.0f * zi[0]));
  oi[0] = 0.0f;
  // Splits the packed spectrum: E[k] = (Z[k] + conj Z[h−k])/2 and O[k] = (Z[k] − conj
  // Z[h−k])/(2j).
  for (int k = 1; k < h; ++k) {
    er[k] = static_cast<float>(0.5 * static_cast<double>(zr[k] + zr[h - k]));
    ei[k] = static_cast<float>(0.5 * static_cast<double>(zi[k] - zi[h - k]));
    orr[k] = static_cast<float>(0.5 * static_cast<double>(zi[k] + zi[h - k]));
    oi[k] = static_cast<float>(-0.5 * static_cast<double>(zr[k] - zr[h - k]));
  }

  const float pi = Pi();
  for (int k = 0; k < h; ++k) {
    const float theta = static_cast<float>(k) * (1.0f / static_cast<float>(h)) * pi;
    const float sn = static_cast<float>(std::sin(static_cast<double>(theta)));
    const float cs = static_cast<float>(std::cos(static_cast<double>(theta)));
    // (tr, ti) is O[k]·(cs − j·sn), that is O[k]·e^(−jπk/h). This gives X[k] = E + t and X[k+h] =
    // E − t, and x can be overwritten because its samples were already copied into zr/zi.
    const float tr = oi[k] * sn + orr[k] * cs;
    const float ti = oi[k] * cs - orr[k] * sn;
    x[k] = er[k] + tr;
    im[k] = ei[k] + ti;
    x[k + h] = er[k] - tr;
    im[k + h] = ei[k] - ti;
  }
  return true;
}

}  // namespace quillon::spectrum::reference
