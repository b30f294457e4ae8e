/*
 * Keeps two channels' histories for averaging and peak hold. Combine first Takes a new record into
 * the history when asked, or when nothing has been taken yet, then Shows the combination back into
 * the caller's spectrum in place. Linear modes store each record's power in a ring of K slots and
 * keep a running double sum. Exponential averaging keeps a running mean of power, and peak hold
 * keeps each bin's largest amplitude.
 */
#include "spectrum/spectrum_averaging.h"

#include <algorithm>
#include <cmath>

namespace quillon::spectrum {

int AveragedRecordLimit(SpectrumAveraging mode) {
  switch (mode) {
    case SpectrumAveraging::Last4: return 4;
    case SpectrumAveraging::Last16: return 16;
    case SpectrumAveraging::Last64: return 64;
    default: return 0;
  }
}

void SpectrumAverager::Configure(SpectrumAveraging mode, int bins) {
  if (mode == mode_ && bins == bins_) return;
  // Resetting to Off first means that if an assign throws, Combine sees Off and leaves spectra
  // untouched.
  mode_ = SpectrumAveraging::Off;
  bins_ = 0;
  const auto m = static_cast<std::size_t>(std::max(bins, 0));
  const auto k = static_cast<std::size_t>(AveragedRecordLimit(mode));
  for (History& h : channels_) {
    h = {};
    if (mode == SpectrumAveraging::Off) continue;
    h.ring.assign(k * m, 0.0f);
    h.state.assign(m, 0.0);
  }
  mode_ = mode;
  bins_ = bins;
}

void SpectrumAverager::Restart() {
  for (History& h : channels_) {
    std::fill(h.state.begin(), h.state.end(), 0.0);
    h.next = 0;
    h.taken = 0;
  }
}

void SpectrumAverager::Combine(int channel, std::span<float> spectrum, bool newRecord) {
  // A spectrum of the wrong length is left as it is.
  if (mode_ == SpectrumAveraging::Off || spectrum.size() != static_cast<std::size_t>(bins_)) return;
  History& h = channels_[Index(channel)];
  if (newRecord || h.taken == 0) Take(h, spectrum);
  Show(h, spectrum);
}

void SpectrumAverager::Take(History& h, std::span<const float> spectrum) const {
  const std::size_t m = spectrum.size();
  switch (mode_) {
    case SpectrumAveraging::PeakHold:
      // Peak hold compares amplitudes, not powers, against a state that starts at zero.
      for (std::size_t i = 0; i < m; ++i) h.state[i] = std::max(h.state[i], double{spectrum[i]});
      ++h.taken;
      return;
    case SpectrumAveraging::Exponential: {
      ++h.taken;
      // With weight 1/n, the third record gives the plain mean of three; from the eighth on, the
      // weight stays at 1/8.
      const double weight = 1.0 / std::min(h.taken, kExponentialRecords);
      for (std::size_t i = 0; i < m; ++i) {
        const double power = double{spectrum[i]} * spectrum[i];
        h.state[i] += weight * (power - h.state[i]);
      }
      return;
    }
    default: {
      const int k = AveragedRecordLimit(mode_);
      float* slot = h.ring.data() + static_cast<std::size_t>(h.next) * m;
      // Once K records are taken, the slot holds the oldest record's power, which leaves the sum
      // before being overwritten; with K = 4 the fifth record goes into slot 0 and removes the
      // first.
      const bool full = h.taken == k;
      for (std::size_t i = 0; i < m; ++i) {
        const float power = spectrum[i] * spectrum[i];
        if (full) h.state[i] -= slot[i];
        h.state[i] += power;
        slot[i] = power;
      }
      h.next = (h.next + 1) % k;
      if (!full) ++h.taken;
      return;
    }
  }
}

void SpectrumAverager::Show(const History& h, std::span<float> spectrum) const {
  const std::size_t m = spectrum.size();
  switch (mode_) {
    case SpectrumAveraging::PeakHold:
      for (std::size_t i = 0; i < m; ++i) spectrum[i] = static_cast<float>(h.state[i]);
      return;
    case SpectrumAveraging::Exponential:
      for (std::size_t i = 0; i < m; ++i) {
        spectrum[i] = static_cast<float>(std::sqrt(std::max(h.state[i], 0.0)));
      }
      return;
    default: {
      // Take always runs before Show while taken is 0, so taken is at least 1 here.
      const double reciprocal = 1.0 / h.taken;
      // The running sum subtracts what it once added; rounding may leave a
      // hair below zero where every record was silent.
      for (std::size_t i = 0; i < m; ++i) {
        spectrum[i] = static_cast<float>(std::sqrt(std::max(h.state[i] * reciprocal, 0.0)));
      }
      return;
    }
  }
}

}  // namespace quillon::spectrum
