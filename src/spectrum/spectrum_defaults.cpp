/*
 * Picks default X and Y range indices for a record. The X choice compares the sampling rate, taken
 * from the record or else the sampling list, with table entries raised by a small allowance; the Y
 * choice fits a channel's full scale into the volts table or falls back to fixed On/Off entries.
 */
#include "spectrum/spectrum_defaults.h"

#include <cmath>

#include "document/range_fit.h"
#include "panel/control_ids.h"
#include "panel/range_code.h"
#include "panel/selected_value.h"
#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {
namespace {

// An entry's value with the small allowance that keeps a rate exactly at a
// range from passing it.
double Allowing(panel::RangeCode code) {
  // Exponent code 4 scales by 1, 5 by 1000, 3 by 0.001.
  return (panel::Mantissa(code) + 0.00001) * std::pow(10.0, 3 * (panel::ExponentCode(code) - 4));
}

double SampleRate(const SpectrumContext& c) {
  if (c.document != nullptr && c.document->sampleCount != 0) {
    return c.document->waveHeader.format.samplesPerSec;
  }
  return panel::SelectedValue(c.toolbars, c.instrument.panel, panel::ids::kSamplingFrequency);
}

panel::RangeCode CodeAt(const panel::ValueTable& table, int i) {
  return static_cast<panel::RangeCode>(table.values[static_cast<std::size_t>(i)]);
}

}  // namespace

bool Holds(const SpectrumContext& c, Channel channel) {
  if (c.document == nullptr) return true;
  const panel::ChannelMask mask = c.document->channelMask;
  return channel == Channel::A ? panel::HasA(mask) : panel::HasB(mask);
}

int DefaultXRangeIndex(const SpectrumContext& c, SpectrumType type, int points) {
  const panel::ValueTable& table = c.instrument.panel.tables[panel::SpectrumXRangeTable(type)];
  const int count = table.Count();
  // An empty table has no index to give.
  if (count == 0) return -1;
  const double fs = SampleRate(c);
  if (IsCorrelation(type)) {
    // Delays run from short to long.
    const double span = fs > 0 ? points / fs : 0.0;
    int i = 0;
    while (i < count - 1 && span >= 2 * Allowing(CodeAt(table, i))) ++i;
    return i;
  }
  // Frequencies run from high to low.
  int i = count - 1;
  while (i > 0 && fs / 2 >= Allowing(CodeAt(table, i))) --i;
  return i;
}

int DefaultYRangeIndex(const SpectrumContext& c, SpectrumType type, Channel channel) {
  constexpr int kOff = 0;
  constexpr int kOn = 1;  // "1", "±180" or "±1"
  if (!Holds(c, channel)) return kOff;
  if (type == kCcr) return channel == Channel::A ? kOn : kOff;
  // Only an unnormalised AMS with a document is fitted to volts.
  if (type != kAms || c.state.settings.normalized || c.document == nullptr) return kOn;
  const panel::TableId id =
      channel == Channel::A ? panel::TableId::SpectrumAVolts : panel::TableId::SpectrumBVolts;
  const document::ChannelScale& scale =
      channel == Channel::A ? c.document->channelA : c.document->channelB;
  return document::FitRangeIndex(c.instrument.panel.tables[id], scale);
}

}  // namespace quillon::spectrum
