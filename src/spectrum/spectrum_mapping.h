#pragma once
// The mappings between results and pixels for the current layout, settings
// and record: which result index a column shows and where an index lands,
// the value of a column (Hz or seconds) and back, and per channel the row of
// a value and back. Single precision; logarithms and powers in double.
//
// Horizontally the full axis is M_x · W pixels wide, of which the plot shows
// W from the scroll offset s = (p_x / R_x) · (M_x − 1) · W on. F is the X
// range's value (doubled when symmetric).
// - Spectra: β = F / W / M_x · N · Ts bins a pixel.
// - Correlations: β = F / W / M_x / Ts lags a pixel, shifted by
//   s' = s − (M_x·W/2 − (N/2 − 1)/β) so that lag 0 sits in the middle of the
//   full axis.
// - Logarithmic ("AMS"): from f_lo = fs/N (bin 1) to F, δ decades a pixel;
//   bin i sits at column log10(i)/δ − s and bin 0 is never shown.
//
// Vertically, with H the plot height, M' the channel's multiplier (Off counts
// 1), V the range's value and σ = (p_y − R_y/2) · H/100 the scroll shift:
// - "AMS" in volts: k = M'·H/V pixels a volt, 0 at y0 + (M'+1)·H/2 − σ;
//   normalised: the same with V replaced by the channel's peak.
// - "AMS" in dB: k = M'·H/100 pixels a dB; level L sits at Y0' − k·L, where
//   Y0' puts the range's own level at the top edge at M' = 1. A level in
//   volts is L(v) = 20·log10(√2·v) (the sine of RMS value v has a peak of
//   √2·v), normalised L(v) = 20·log10(v/P).
// - Symmetric ranges ("PHS", "ACR", "CCR"): k = M'·H/(2V), 0 at y0 + H/2 − σ.
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

class SpectrumMapping {
 public:
  // sampleInterval: Ts of the record in seconds; peakA, peakB: the channels'
  // peak values for the normalised display.
  SpectrumMapping(const SpectrumViewState& state, float sampleInterval, float peakA, float peakB);

  int Width() const { return w_; }   // W = right − left + 1
  int Height() const { return h_; }  // H = bottom − top + 1
  bool Logarithmic() const { return log_; }
  bool Correlation() const { return correlation_; }
  bool Db() const { return db_; }

  // b(j): the fractional result index shown j pixels right of x0.
  float IndexAt(float j) const;
  // The column of result index i (absolute pixels, truncated).
  int ColumnOfIndex(int i) const;
  // The correlation's full axis starts right of x0 (s' < 0).
  bool AxisStartsInsidePlot() const { return correlation_ && sPrime_ < 0; }
  // ρ: how much of the axis the results cover.
  float Coverage() const;
  // f_lo = fs/N, where the logarithmic axis starts.
  float LowestFrequency() const { return 1.0f / (ts_ * static_cast<float>(points_)); }

  // The X value of column x (Hz or seconds) and back.
  float XValueAt(int x) const;
  int ColumnOfXValue(float value) const;

  // The row of a result value (the trace).
  int RowOfResult(Channel channel, float value) const;
  // The value a tapped row stands for, and the row of such a value (the
  // cursors). In dB mode the value is 10^(L/20)/√2 for the row's level L.
  float ValueAtRow(Channel channel, int y) const;
  int RowOfValue(Channel channel, float value) const;

  // dB mode: pixels a dB, and the row where the scale reads 0 dB.
  float PixelsPerUnit(Channel channel) const { return Axis(channel).k; }
  float ZeroRow(Channel channel) const { return Axis(channel).zero; }

 private:
  struct ChannelAxis {
    float k = 1;
    float zero = 0;   // the row of 0 (linear), or of 0 dB
    double peak = 0;  // normalised dB: the level reference
  };
  const ChannelAxis& Axis(Channel channel) const { return channel == Channel::A ? a_ : b_; }
  ChannelAxis MakeAxis(panel::RangeCode code, int mult, int pos, int max, float peak) const;

  const SpectrumViewState& s_;
  int w_ = 1;
  int h_ = 1;
  int points_ = 0;
  float ts_ = 0;
  float f_ = 0;       // the X range's value, doubled when symmetric
  float s_px_ = 0;    // s
  float beta_ = 0;    // indices a pixel (linear spectra, correlations)
  float sPrime_ = 0;  // correlations: s'
  float delta_ = 0;   // decades a pixel (logarithmic)
  float logLo_ = 0;   // log10 f_lo
  bool log_ = false;
  bool correlation_ = false;
  bool db_ = false;
  bool normalized_ = false;
  ChannelAxis a_, b_;
};

}  // namespace quillon::spectrum
