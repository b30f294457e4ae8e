#pragma once
// MeasureChannel: the distortion and noise figures of one channel of a
// record. The channel is read in volts through the record's own scale; its
// fundamental is found by the four-parameter sine fit of IEEE Std 1057,
// started from the interpolated peak of a windowed spectrum, the harmonics
// 2..K by three-parameter fits on what the fundamental leaves, and the
// figures follow IEEE Std 1241 (see channel_figures.h).
//
// The work is a few dozen passes over the channel: the fit's rounds and
// one fit and one subtraction a harmonic, each a multiply-add loop without
// a call to sin or cos, and two Welch spectra of the residual. Memory (the
// channel in double, the spectra's frames) is taken once per call, never
// per round. A document (CLumetraDoc) is a WavRecord and is measured as one.
#include "document/wav_record.h"
#include "measure/channel_figures.h"
#include "measure/measure_options.h"

namespace quillon::measure {

enum class MeasureStatus {
  Ok,
  TooShort,    // fewer than kMinSamples samples, or fewer than two periods of the tone
  NoSignal,    // the channel holds no tone: constant, or no fit settles
  NoChannel,   // the record does not hold the channel
  BadOptions,  // harmonics or band outside their limits (see measure_options.h)
};

inline constexpr std::uint32_t kMinSamples = 64;

struct ChannelMeasurement {
  MeasureStatus status = MeasureStatus::Ok;
  ChannelFigures figures;  // meaningful only when status is Ok
};

ChannelMeasurement MeasureChannel(const document::WavRecord& record, MeasuredChannel channel,
                                  const MeasureOptions& options);

}  // namespace quillon::measure
