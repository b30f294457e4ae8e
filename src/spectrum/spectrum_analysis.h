#pragma once
// SpectrumAnalysis holds what the spectrum analyzer computed from the
// current record: one result per channel (M of its N floats used; "CCR"
// keeps the cross-correlation in channel A's), the peak of each computed
// result, and the work arrays the transforms run in. It computes lazily:
// Compute runs the pass only when a recompute was requested (a new record)
// or the settings differ from the last ones, and the record holds samples.
// The display, the cursors and the export read the stored results and never
// recompute them.
//
// Memory is taken only when N changes (seven arrays of N floats: a work
// pair and a result per channel, and the window's weights), never per
// block; the transforms keep tables of their own for each length.
//
// Results by type, for M values each:
//   "AMS" RMS volts per bin k = 0 .. N/2 (the DC and fs/2 bins are plain
//         magnitudes), averaged over frames of N samples;
//   "PHS" degrees per bin, from the first frame;
//   "ACR" normalised auto-correlation per lag, 1 at lag 0, averaged over
//         frames of N/2 samples;
//   "CCR" Σ a[t]·b[t+m] / sqrt(Σa²·Σb²) at index N/2 − 1 + m, in A.
// A block without energy gives 0 rather than a division by zero.
//
// With averaging on ("AMS" only), each new record's spectrum joins the ones
// before it and the results are their combination (SpectrumAverager); a
// recomputation of the same record shows the combination again without
// counting the record twice, and a change of settings starts over.
#include <span>
#include <vector>

#include "document/lumetra_doc.h"
#include "spectrum/spectrum_settings.h"

namespace quillon::spectrum {

enum class ComputeResult {
  Ok,           // computed, or nothing to compute
  OutOfMemory,  // show "Out of memory." and close the document; results invalid
  BadSettings,  // N, type or window outside their choices; nothing done
};

struct Peak {
  int index = 0;
  float value = 0.0f;     // the signed result at the peak
  float position = 0.0f;  // Hz for "AMS" and "PHS", seconds for "ACR" and "CCR"
};

class SpectrumAnalysis {
 public:
  // Holds no arrays until the first Configure or Compute.
  SpectrumAnalysis() = default;

  // Frees and reallocates the arrays when N differs from the current one.
  // On failure every array is gone and OutOfMemory is returned.
  ComputeResult Configure(int points);

  // The pass: brings the arrays to settings.points, takes the settings, and
  // when a recompute is due and the record holds samples, computes every
  // channel that is on (channel B not for "CCR") and finds its peak.
  ComputeResult Compute(const document::CLumetraDoc& doc, const SpectrumSettings& settings);

  // Something the results depend on changed; the record is the same.
  void RequestRecompute() { recompute_ = true; }
  // A new record arrived: the next pass computes it and, while averaging,
  // adds it to the records before it.
  void TakeNewRecord() { recompute_ = newRecord_ = true; }
  // The average starts over with the next pass's record.
  void RestartAveraging();
  // Records in the average or peak hold shown (channel A's, or B's without A).
  int AveragedRecords() const;
  bool RecomputePending() const { return recompute_; }
  // How many passes have computed results: one per change, however often
  // the view repaints in between.
  int Passes() const { return passes_; }

  // The settings of the last Compute (the defaults before it).
  const SpectrumSettings& Settings() const { return settings_; }
  int Points() const { return points_; }
  // M for the current settings: N/2 + 1 bins or N − 1 lags.
  int ResultLength() const;

  // Whether the last pass computed the channel's result for these settings;
  // a channel that is "Off", or B under "CCR", holds none.
  bool HasResultA() const { return hasA_; }
  bool HasResultB() const { return hasB_; }
  // M values; empty while there is no result.
  std::span<const float> ResultA() const;
  std::span<const float> ResultB() const;
  const Peak& PeakA() const { return peakA_; }
  const Peak& PeakB() const { return peakB_; }

 private:
  // One channel's arrays.
  struct Channel {
    std::vector<float> re, im, result;
  };
  bool Analyse(const document::CLumetraDoc& doc, bool channelB);
  // A pass that could not finish leaves no result behind.
  ComputeResult Abandon();
  void Invalidate();

  SpectrumSettings settings_;
  int points_ = 0;
  Channel a_, b_;
  std::vector<float> weights_;
  bool recompute_ = true;
  bool newRecord_ = false;
  SpectrumAverager averager_;
  int passes_ = 0;
  bool hasA_ = false, hasB_ = false;
  Peak peakA_, peakB_;
};

}  // namespace quillon::spectrum
