#pragma once
// Averaging and peak hold of the amplitude spectrum over the records that
// keep arriving while the input runs, so that a noisy spectrum settles and a
// passing component is remembered.
//
// A spectrum here is M RMS values in volts, one per bin. Averages combine
// power, not amplitude: the combined bin is sqrt(mean of v²), so the noise
// floor keeps its level and only its spread shrinks. Linear averaging keeps
// the last K spectra (K = 4, 16 or 64) in a ring and a running sum of their
// powers; exponential averaging weighs each new spectrum by
// 1/min(n, kExponentialRecords), so its first records are a plain average
// rather than a slow climb from zero; peak hold keeps each bin's largest
// value.
//
// Memory is taken by Configure when the mode or M changes (at most
// 64 × M floats and M doubles per channel), never per record.
#include <cstdint>
#include <span>
#include <vector>

namespace quillon::spectrum {

enum class SpectrumAveraging : std::uint8_t { Off, Last4, Last16, Last64, Exponential, PeakHold };

// How many records a linear average spans; 0 for the other modes.
int AveragedRecordLimit(SpectrumAveraging mode);

// The weight of the newest record settles at 1/kExponentialRecords.
inline constexpr int kExponentialRecords = 8;

class SpectrumAverager {
 public:
  // Sizes the history for mode and M bins per channel; a change starts
  // over. Throws std::bad_alloc when the history does not fit.
  void Configure(SpectrumAveraging mode, int bins);
  SpectrumAveraging Mode() const { return mode_; }

  // Forgets every record taken: the next one starts the average anew.
  void Restart();

  // Replaces channel's spectrum (M values) by the combination of the records
  // taken so far. newRecord adds it to them first; a recomputation of the
  // same record (newRecord false) only shows the combination again, unless
  // nothing has been taken yet.
  void Combine(int channel, std::span<float> spectrum, bool newRecord);

  // Records in the combination shown, per channel: at most the linear
  // average's K; counts on for exponential averaging and peak hold.
  int Records(int channel) const { return channels_[Index(channel)].taken; }

 private:
  struct History {
    std::vector<float> ring;    // K spectra of powers (linear modes)
    std::vector<double> state;  // sum of powers, average power or peak, per bin
    int next = 0;               // the ring's slot for the next record
    int taken = 0;
  };
  static std::size_t Index(int channel) { return channel == 0 ? 0 : 1; }
  void Take(History& h, std::span<const float> spectrum) const;
  void Show(const History& h, std::span<float> spectrum) const;

  SpectrumAveraging mode_ = SpectrumAveraging::Off;
  int bins_ = 0;
  History channels_[2];
};

}  // namespace quillon::spectrum
