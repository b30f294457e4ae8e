#pragma once
// The figures of one channel's measurement, as IEEE Std 1241 defines them
// for a sine record. Levels in dB are ratios of RMS values (20·log10); a
// ratio of nothing to something reads −inf dB, something over nothing +inf.
#include <vector>

namespace quillon::measure {

struct HarmonicFigure {
  int order = 0;           // k of k·f0
  double frequencyHz = 0;  // where k·f0 lands after sampling folds it into 0..fs/2
  double amplitudeV = 0;   // peak volts of its three-parameter fit
  double levelDb = 0;      // its amplitude relative to the fundamental's
};

struct ChannelFigures {
  double f0Hz = 0;            // frequency of the four-parameter sine fit
  double amplitudePeakV = 0;  // peak amplitude of the fitted fundamental
  double amplitudeRmsV = 0;   // amplitudePeakV / √2
  double levelDbfs = 0;       // fundamental over the largest sine the channel's range holds
  double dcV = 0;             // offset term of the fit
  double thdDb = 0;           // RMS of the harmonics 2..K (in the band) over the fundamental's
  double thdPercent = 0;      // the same ratio in percent
  double thdnDb = 0;          // RMS of the residual after the fundamental (in the band) over it
  double thdnPercent = 0;     // the same ratio in percent
  double sinadDb = 0;         // fundamental over the residual after the fundamental: −thdnDb
  double snrDb = 0;           // fundamental over the residual after fundamental and harmonics
  double sfdrDb = 0;          // fundamental over the largest spur: harmonic or spectral peak
  double enobBits = 0;        // (SINAD − 1.76 dB) / 6.02 dB
  std::vector<HarmonicFigure> harmonics;  // orders 2..K in order
};

}  // namespace quillon::measure
