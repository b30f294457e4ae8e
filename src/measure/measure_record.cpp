/*
 * Measures one channel. It checks the options and the channel, reads the channel in volts, finds
 * the tone, then fits and subtracts the fundamental and then the harmonics. It reads the
 * residual's powers and strongest spur and hands everything to MakeFigures. Each failed check
 * returns its status with empty figures.
 */
#include "measure/measure_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "measure/channel_volts.h"
#include "measure/figures.h"
#include "measure/harmonic_fit.h"
#include "measure/residual_spectrum.h"
#include "measure/sine_fit.h"
#include "measure/tone_estimate.h"

namespace quillon::measure {
namespace {

// Fewer periods than this leave the fit's frequency and the offset
// indistinguishable.
constexpr double kMinPeriods = 2;

bool ValidOptions(const MeasureOptions& options, double sampleRate) {
  if (options.harmonics < kMinHarmonics || options.harmonics > kMaxHarmonics) return false;
  if (!options.band) return true;
  const Band& b = *options.band;
  // The band must lie below half the sampling rate, for example at most 24000 Hz at 48 kHz.
  return b.lowHz >= 0 && b.lowHz < b.highHz && b.highHz <= sampleRate / 2;
}

double MeanSquare(std::span<const double> x) {
  double sum = 0;
  for (const double v : x) sum += v * v;
  return sum / static_cast<double>(x.size());
}

ChannelMeasurement Failed(MeasureStatus status) { return {status, {}}; }

}  // namespace

ChannelMeasurement MeasureChannel(const document::WavRecord& record, MeasuredChannel channel,
                                  const MeasureOptions& options) {
  const double sampleRate = record.waveHeader.format.samplesPerSec;
  if (!ValidOptions(options, sampleRate)) return Failed(MeasureStatus::BadOptions);
  const bool held = channel == MeasuredChannel::A ? panel::HasA(record.channelMask)
                                                  : panel::HasB(record.channelMask);
  if (!held) return Failed(MeasureStatus::NoChannel);
  std::vector<double> x = ChannelVolts(record, channel);
  if (x.size() < kMinSamples) return Failed(MeasureStatus::TooShort);
  // A damaged scale (an exponent beyond float) gives no volts to fit.
  const bool constant = std::all_of(x.begin(), x.end(), [&](double v) { return v == x.front(); });
  const bool finite = std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
  if (constant || !finite || !(sampleRate > 0)) return Failed(MeasureStatus::NoSignal);

  const auto start = EstimateTone(x);
  if (!start) return Failed(MeasureStatus::NoSignal);
  const auto count = static_cast<double>(x.size());
  // Counts the periods in the record: ω = 0.05 rad over 200 samples gives 1.59, which is too few.
  if (*start * count / (2 * std::numbers::pi) < kMinPeriods) {
    return Failed(MeasureStatus::TooShort);
  }
  const auto fundamental = FitSine(x, *start);
  // A fit whose amplitude is zero or NaN counts as no tone.
  if (!fundamental || !(fundamental->Amplitude() > 0)) return Failed(MeasureStatus::NoSignal);

  // From here x is the residual: the fundamental, then each harmonic, taken out.
  SubtractSine(x, *fundamental);
  // Band edges are fractions of the sampling rate; without a band, the spur is searched over the
  // whole 0 … 0.5.
  const double low = options.band ? options.band->lowHz / sampleRate : 0.0;
  const double high = options.band ? options.band->highHz / sampleRate : 0.5;
  ResidualPowers powers;
  // This is read before FitHarmonics changes x, so this power still holds the harmonics.
  powers.distortionAndNoise =
      options.band ? ResidualSpectrum(x).BandPower(low, high) : MeanSquare(x);
  // Subtracts in place: after this, x holds only what the harmonics leave.
  const std::vector<SineFit> harmonics = FitHarmonics(x, fundamental->omega, options.harmonics);
  const ResidualSpectrum noise(x);
  powers.noise = options.band ? noise.BandPower(low, high) : MeanSquare(x);
  powers.largestSpurV = noise.LargestSpur(low, high).amplitude;

  const document::ChannelScale& scale =
      channel == MeasuredChannel::A ? record.channelA : record.channelB;
  FigureInputs inputs;
  inputs.sampleRate = sampleRate;
  // The full-scale peak comes from the channel's own scale and is the reference of the dBFS level.
  inputs.fullScalePeakV = FullScalePeakVolts(scale);
  inputs.fundamental = *fundamental;
  // The span points into harmonics, which outlives the call to MakeFigures.
  inputs.harmonics = harmonics;
  inputs.band = options.band;
  inputs.residual = powers;
  return {MeasureStatus::Ok, MakeFigures(inputs)};
}

}  // namespace quillon::measure
