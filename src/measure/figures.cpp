/*
 * Turns the fits and the residual's powers into one channel's figures, each a ratio to the
 * fundamental's power. Every harmonic is listed, but only those inside the optional band add to
 * THD and compete for SFDR.
 */
#include "measure/figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillon::measure {
namespace {

double Db(double powerRatio) { return 10 * std::log10(powerRatio); }

double Hz(double omega, double sampleRate) { return omega * sampleRate / (2 * std::numbers::pi); }

bool InBand(double hz, const std::optional<Band>& band) {
  return !band || (hz >= band->lowHz && hz <= band->highHz);
}

}  // namespace

ChannelFigures MakeFigures(const FigureInputs& in) {
  ChannelFigures f;
  const double peak = in.fundamental.Amplitude();
  // Mean square of a sine of that peak.
  const double power = peak * peak / 2;
  f.f0Hz = Hz(in.fundamental.omega, in.sampleRate);
  f.amplitudePeakV = peak;
  f.amplitudeRmsV = peak / std::numbers::sqrt2;
  f.levelDbfs = 20 * std::log10(peak / in.fullScalePeakV);
  f.dcV = in.fundamental.offset;

  double harmonicPower = 0;
  double largestHarmonic = 0;
  for (std::size_t i = 0; i < in.harmonics.size(); ++i) {
    const SineFit& h = in.harmonics[i];
    const double hz = Hz(h.omega, in.sampleRate);
    const double amplitude = h.Amplitude();
    f.harmonics.push_back(
        {static_cast<int>(i) + 2, hz, amplitude, 20 * std::log10(amplitude / peak)});
    if (InBand(hz, in.band)) {
      harmonicPower += amplitude * amplitude / 2;
      largestHarmonic = std::max(largestHarmonic, amplitude);
    }
  }
  // A power ratio: 1e-4 gives −40 dB and 1 %.
  const double thd = harmonicPower / power;
  f.thdDb = Db(thd);
  f.thdPercent = 100 * std::sqrt(thd);
  const double thdn = in.residual.distortionAndNoise / power;
  f.thdnDb = Db(thdn);
  f.thdnPercent = 100 * std::sqrt(thdn);
  f.sinadDb = -f.thdnDb;
  f.snrDb = Db(power / in.residual.noise);
  // The larger of the in-band harmonics and the residual's strongest bin sets the spur.
  f.sfdrDb = 20 * std::log10(peak / std::max(largestHarmonic, in.residual.largestSpurV));
  // A SINAD of 74 dB gives (74 − 1.76)/6.02 = 12 bits.
  f.enobBits = (f.sinadDb - 1.76) / 6.02;
  return f;
}

}  // namespace quillon::measure
