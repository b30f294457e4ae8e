#pragma once
// From the fits and the residual's powers to the figures of
// channel_figures.h: the arithmetic of the definitions, nothing measured.
#include <optional>
#include <span>

#include "measure/channel_figures.h"
#include "measure/measure_options.h"
#include "measure/sine_fit.h"

namespace quillon::measure {

// What the residual holds, within the band when there is one; volts.
struct ResidualPowers {
  double distortionAndNoise = 0;  // mean square after the fundamental's fit (V²)
  double noise = 0;               // mean square after the harmonics' fits too (V²)
  double largestSpurV = 0;        // peak of the noise spectrum's strongest bin
};

struct FigureInputs {
  double sampleRate = 0;      // Hz
  double fullScalePeakV = 0;  // see FullScalePeakVolts
  SineFit fundamental;
  std::span<const SineFit> harmonics;  // orders 2, 3, … in order
  std::optional<Band> band;            // harmonics outside it count in no figure
  ResidualPowers residual;
};

ChannelFigures MakeFigures(const FigureInputs& in);

}  // namespace quillon::measure
