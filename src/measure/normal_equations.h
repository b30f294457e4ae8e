#pragma once
// A linear least-squares problem of M unknowns gathered row by row as its
// normal equations (AᵀA·p = Aᵀy), solved once all rows are in. M is small
// (3 or 4 for the sine fits), so the sums live on the stack and a row costs
// M·(M + 3)/2 multiply-adds.
#include <algorithm>
#include <array>
#include <cmath>

namespace quillon::measure {

template <int M>
class NormalEquations {
 public:
  void Add(const std::array<double, M>& row, double y) {
    for (int r = 0; r < M; ++r) {
      for (int c = r; c < M; ++c) ata_[r][c] += row[r] * row[c];
      aty_[r] += row[r] * y;
    }
  }

  // The coefficients p. A column that the others reproduce to ten digits
  // (a cosine at 0 beside the offset), or that is ten orders of magnitude
  // smaller than the largest (the sine of 0 or of fs/2, which rounding
  // makes 1e-16 instead of 0), says nothing the others do not: it gets 0
  // instead of a division by almost nothing, and the rest are fitted
  // without it.
  std::array<double, M> Solve() const {
    double largest = 0;
    for (int i = 0; i < M; ++i) largest = std::max(largest, ata_[i][i]);
    // Cholesky of the matrix scaled to a unit diagonal, so the threshold
    // reads as a correlation whatever the columns' units.
    std::array<double, M> scale{};
    for (int i = 0; i < M; ++i) {
      scale[i] = ata_[i][i] > kNegligible * largest ? 1 / std::sqrt(ata_[i][i]) : 0;
    }
    std::array<std::array<double, M>, M> l{};
    std::array<bool, M> used{};
    for (int j = 0; j < M; ++j) {
      double d = scale[j] == 0 ? 0 : 1.0;
      for (int k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
      used[j] = d > kDependent;
      if (!used[j]) continue;
      l[j][j] = std::sqrt(d);
      for (int i = j + 1; i < M; ++i) {
        double s = ata_[j][i] * scale[i] * scale[j];
        for (int k = 0; k < j; ++k) s -= l[i][k] * l[j][k];
        l[i][j] = s / l[j][j];
      }
    }
    std::array<double, M> z{};
    for (int i = 0; i < M; ++i) {
      if (!used[i]) continue;
      double s = aty_[i] * scale[i];
      for (int k = 0; k < i; ++k) s -= l[i][k] * z[k];
      z[i] = s / l[i][i];
    }
    std::array<double, M> p{};
    for (int i = M - 1; i >= 0; --i) {
      if (!used[i]) continue;
      double s = z[i];
      for (int k = i + 1; k < M; ++k) s -= l[k][i] * p[k];
      p[i] = s / l[i][i];
    }
    for (int i = 0; i < M; ++i) p[i] *= scale[i];
    return p;
  }

 private:
  static constexpr double kDependent = 1e-10;
  static constexpr double kNegligible = 1e-20;  // of the squared norms: 1e-10 of the norm

  std::array<std::array<double, M>, M> ata_{};  // upper triangle used
  std::array<double, M> aty_{};
};

}  // namespace quillon::measure
