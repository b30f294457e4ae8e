/*
 * Builds the measurement line's text. Each channel in the record's channel mask is measured with
 * default options, A before B. Each channel contributes its figures or the reason it has none, and
 * the parts are joined by four spaces.
 */
#include "frame/measurement_line.h"

#include <cstdio>

#include "measure/measure_record.h"

namespace quillon::frame {
namespace {

std::string Figures(const measure::ChannelFigures& f) {
  // snprintf stops at the buffer size, so a wider line is truncated rather than written past 200
  // bytes.
  char text[200];
  std::snprintf(text, sizeof text,
                "%.2f Hz  %.2f dBFS %.4g Vrms  THD %.1f dB  THD+N %.1f dB  SINAD %.1f dB  "
                "ENOB %.2f bit",
                f.f0Hz, f.levelDbfs, f.amplitudeRmsV, f.thdDb, f.thdnDb, f.sinadDb, f.enobBits);
  return text;
}

std::string ChannelText(const document::WavRecord& record, measure::MeasuredChannel channel) {
  const measure::ChannelMeasurement m = measure::MeasureChannel(record, channel, {});
  switch (m.status) {
    case measure::MeasureStatus::Ok: return Figures(m.figures);
    case measure::MeasureStatus::TooShort: return "record too short to measure";
    case measure::MeasureStatus::NoSignal: return "no tone to measure";
    // Any other status gives a generic text.
    default: return "not measured";
  }
}

}  // namespace

std::string MeasurementLineText(const document::WavRecord& record) {
  // An empty record gives this fixed text instead of per-channel parts.
  if (record.sampleCount == 0) return "No record to measure";
  std::string line;
  const auto add = [&](const char* name, measure::MeasuredChannel channel) {
    // The separator goes only between channels; a mask holding neither A nor B gives an empty
    // line.
    if (!line.empty()) line += "    ";
    line += name;
    line += ChannelText(record, channel);
  };
  if (panel::HasA(record.channelMask)) add("A: ", measure::MeasuredChannel::A);
  if (panel::HasB(record.channelMask)) add("B: ", measure::MeasuredChannel::B);
  return line;
}

}  // namespace quillon::frame
