#pragma once
// What `measure` prints. Text: one key=value line a figure, the unit in the
// key and the channel as its suffix, as info's rms_a:
//   f0_hz_a=997.000000  level_dbfs_a=-1.000012  h2_db_a=-80.001000 …
// JSON: one object,
//   {"file":"x.wav","channels":{"A":{"f0_hz":997.000000,…,
//    "harmonics":[{"order":2,"frequency_hz":1994.000000,
//                  "amplitude_peak_v":8.9e-05,"level_db":-80.001000},…]}}}
// Hertz, dB, percent and bits have six decimals, volts nine significant
// digits. A ratio of nothing (a residual of exactly zero) is infinite: "inf"
// or "-inf" in text, null in JSON.
#include <span>
#include <string>
#include <string_view>

#include "measure/channel_figures.h"
#include "measure/measure_options.h"

namespace quillon::cli {

struct MeasuredFigures {
  measure::MeasuredChannel channel = measure::MeasuredChannel::A;
  measure::ChannelFigures figures;
};

std::string MeasureText(std::span<const MeasuredFigures> channels);
std::string MeasureJson(std::string_view file, std::span<const MeasuredFigures> channels);

}  // namespace quillon::cli
