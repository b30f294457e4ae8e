#pragma once
// cos and sin of ω·(n − center) for n = 0, 1, 2, …, one sample after the
// other. A rotation by ω per step costs two multiplications where std::cos
// and std::sin cost tens of nanoseconds; re-seeding from them every
// kReseed samples keeps the rotation's rounding to a few units in the last
// place however long the record.
#include <cmath>
#include <cstddef>

namespace quillon::measure {

class Phasor {
 public:
  // ω in rad per sample; center in samples.
  Phasor(double omega, double center)
      : omega_(omega), center_(center), stepCos_(std::cos(omega)), stepSin_(std::sin(omega)) {
    Seed();
  }

  double Cos() const { return cos_; }
  double Sin() const { return sin_; }

  void Next() {
    if (++n_ % kReseed == 0) {
      Seed();
      return;
    }
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
  }

 private:
  static constexpr std::size_t kReseed = 256;

  void Seed() {
    const double angle = omega_ * (static_cast<double>(n_) - center_);
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
  }

  double omega_;
  double center_;
  double stepCos_;
  double stepSin_;
  std::size_t n_ = 0;
  double cos_ = 1;
  double sin_ = 0;
};

}  // namespace quillon::measure
