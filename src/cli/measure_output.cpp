/*
 * Formats per-channel measurement figures as key=value lines or as one JSON line. Both read the
 * same Scalars and HarmonicScalars arrays, so the figures' order and digits agree; text keys carry
 * the channel suffix (_a, _b) and harmonics an hN_ prefix, while JSON nests figures under the
 * channel name and lists harmonics in an array.
 */
#include "cli/measure_output.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace quillon::cli {
namespace {

// Decimals6 prints with %.6f and Significant9 with %.9g; volt figures take the latter, because
// %.6f turns 1e-7 into 0.000000 while %.9g gives 1e-07.
enum class Digits { Decimals6, Significant9 };

struct Figure {
  const char* key;
  double value;
  Digits digits;
};

std::array<Figure, 13> Scalars(const measure::ChannelFigures& f) {
  using enum Digits;
  return {{{"f0_hz", f.f0Hz, Decimals6},
           {"amplitude_peak_v", f.amplitudePeakV, Significant9},
           {"amplitude_rms_v", f.amplitudeRmsV, Significant9},
           {"level_dbfs", f.levelDbfs, Decimals6},
           {"dc_v", f.dcV, Significant9},
           {"thd_db", f.thdDb, Decimals6},
           {"thd_percent", f.thdPercent, Decimals6},
           {"thdn_db", f.thdnDb, Decimals6},
           {"thdn_percent", f.thdnPercent, Decimals6},
           {"sinad_db", f.sinadDb, Decimals6},
           {"snr_db", f.snrDb, Decimals6},
           {"sfdr_db", f.sfdrDb, Decimals6},
           {"enob_bits", f.enobBits, Decimals6}}};
}

std::array<Figure, 3> HarmonicScalars(const measure::HarmonicFigure& h) {
  using enum Digits;
  return {{{"hz", h.frequencyHz, Decimals6},
           {"amplitude_peak_v", h.amplitudeV, Significant9},
           {"db", h.levelDb, Decimals6}}};
}

// JSON's names for the harmonic's figures, in HarmonicScalars' order.
constexpr std::array<const char*, 3> kHarmonicJsonKeys{"frequency_hz", "amplitude_peak_v",
                                                       "level_db"};

std::string Number(double value, Digits digits) {
  char text[64];
  std::snprintf(text, sizeof text, digits == Digits::Decimals6 ? "%.6f" : "%.9g", value);
  return text;
}

std::string JsonNumber(double value, Digits digits) {
  // NaN and infinities become null because JSON has no literal for them; the text output prints
  // whatever snprintf gives for them.
  return std::isfinite(value) ? Number(value, digits) : "null";
}

const char* Suffix(measure::MeasuredChannel c) {
  return c == measure::MeasuredChannel::A ? "_a" : "_b";
}

const char* Name(measure::MeasuredChannel c) {
  return c == measure::MeasuredChannel::A ? "A" : "B";
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string MeasureText(std::span<const MeasuredFigures> channels) {
  std::string out;
  for (const MeasuredFigures& m : channels) {
    const std::string suffix = Suffix(m.channel);
    for (const Figure& f : Scalars(m.figures)) {
      out += f.key + suffix + "=" + Number(f.value, f.digits) + "\n";
    }
    for (const measure::HarmonicFigure& h : m.figures.harmonics) {
      // The harmonic's order goes before the figure's key: the level of the third harmonic on
      // channel A reads h3_db_a.
      const std::string prefix = "h" + std::to_string(h.order) + "_";
      for (const Figure& f : HarmonicScalars(h)) {
        out += prefix + f.key + suffix + "=" + Number(f.value, f.digits) + "\n";
      }
    }
  }
  return out;
}

std::string MeasureJson(std::string_view file, std::span<const MeasuredFigures> channels) {
  // Only the file name goes through JsonString; channel names and figure keys are fixed ASCII and
  // are written as they are.
  std::string out = "{\"file\":" + JsonString(file) + ",\"channels\":{";
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const MeasuredFigures& m = channels[i];
    // A comma goes before each channel and harmonic but the first; each scalar ends with a comma
    // because the "harmonics" array always follows.
    out += std::string(i == 0 ? "" : ",") + "\"" + Name(m.channel) + "\":{";
    for (const Figure& f : Scalars(m.figures)) {
      out += "\"" + std::string(f.key) + "\":" + JsonNumber(f.value, f.digits) + ",";
    }
    out += "\"harmonics\":[";
    for (std::size_t k = 0; k < m.figures.harmonics.size(); ++k) {
      const measure::HarmonicFigure& h = m.figures.harmonics[k];
      out += std::string(k == 0 ? "" : ",") + "{\"order\":" + std::to_string(h.order);
      const auto figures = HarmonicScalars(h);
      for (std::size_t j = 0; j < figures.size(); ++j) {
        out += ",\"" + std::string(kHarmonicJsonKeys[j]) +
               "\":" + JsonNumber(figures[j].value, figures[j].digits);
      }
      out += "}";
    }
    out += "]}";
  }
  return out + "}}\n";
}

}  // namespace quillon::cli
