/*
 * Builds the spectrum text export into a string, then writes it atomically. The header lines come
 * from the document, the rows from the analysis' stored settings and results; the channel mask and
 * the type choose one column layout that both the column header and each row follow. Each row is
 * formatted into a fixed stack buffer and appended whole.
 */
#include "spectrum/spectrum_export.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "platform/atomic_file.h"
#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {
namespace {

constexpr const char* kTitles[] = {"RMS Spectrum", "Phase Spectrum", "Auto-Correlation",
                                   "Cross-Correlation"};
// Indexed by the spectrum type like kTitles; correlations carry no unit.
constexpr const char* kUnits[] = {"(V)", "(Degree) ", "", ""};

enum class Columns { A, B, AandB, CrossAB };

Columns ColumnsOf(panel::ChannelMask channelMask, SpectrumType type) {
  // Only a two-channel record can show the cross column; any mask other than B alone gets column
  // A.
  if (panel::IsStereo(channelMask)) return type == kCcr ? Columns::CrossAB : Columns::AandB;
  return channelMask == panel::ChannelMask::B ? Columns::B : Columns::A;
}

std::string ColumnHeader(Columns columns, SpectrumType type) {
  std::string header =
      IsCorrelation(type) ? "No.,   Time Delay (S),   " : "No.,   Frequency (Hz),   ";
  const std::string unit = kUnits[static_cast<int>(type)];
  switch (columns) {
    case Columns::A: return header + "Channel A " + unit;
    case Columns::B: return header + "Channel B " + unit;
    case Columns::CrossAB: return header + "Channel A & Channel B";
    case Columns::AandB: return header + "Channel A, " + unit + "Channel B " + unit;
  }
  return header;
}

// The value at i of a result, 0 where there is none.
float At(std::span<const float> result, std::size_t i) {
  return i < result.size() ? result[i] : 0.0f;
}

char* PutText(char* p, std::string_view text) {
  for (const char c : text) *p++ = c;
  return p;
}

void AppendLine(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

}  // namespace

void WriteSpectrumExport(const document::CLumetraDoc& doc, const SpectrumAnalysis& analysis,
                         std::string& out) {
  const SpectrumSettings& s = analysis.Settings();
  const int n = s.points;
  const SpectrumType type = s.type;
  // "%d" shows the fields as signed 32-bit numbers.
  const auto rate = static_cast<std::int32_t>(doc.waveHeader.format.samplesPerSec);
  const int bits = doc.channelMask == panel::ChannelMask::B ? doc.channelB.bits : doc.channelA.bits;

  AppendLine(out, kTitles[static_cast<int>(type)]);
  AppendLine(out, "Sampling Frequency=" + std::to_string(rate) + " Hz");
  AppendLine(out, "Sampling Resolution=" + std::to_string(bits) + " Bits");
  AppendLine(out,
             "Total Data Points=" + std::to_string(static_cast<std::int32_t>(doc.sampleCount)));
  AppendLine(out, "FFT Point=" + std::to_string(n));
  // An empty record stops after the five header lines, before any column header.
  if (doc.sampleCount == 0) return;

  const Columns columns = ColumnsOf(doc.channelMask, type);
  AppendLine(out, ColumnHeader(columns, type));

  // The abscissa comes from the rate as line 2 prints it; a record without
  // a rate gets 0 rather than a division by zero.
  const float fs = static_cast<float>(rate);
  const bool correlation = IsCorrelation(type);
  // Spectra step fs/N per row (44100/1024 = 43.066406 Hz); correlations step one sample interval
  // 1/fs.
  const float step = correlation ? (fs != 0.0f ? 1.0f / fs : 0.0f) : fs / static_cast<float>(n);
  // Row i prints the delay (i − lagZero)/fs, so at N = 1024 row 511 is 0 s.
  const int lagZero = correlation ? LagZeroIndex(n) : 0;
  const std::span<const float> a = analysis.ResultA();
  const std::span<const float> b = analysis.ResultB();
  // A B-only record reads its one column from result B.
  const std::span<const float> first = columns == Columns::B ? b : a;

  const int rows = ResultLength(type, n);
  // About 48 characters a row, so the appends rarely reallocate.
  out.reserve(out.size() + static_cast<std::size_t>(rows) * 48);
  // Room for the index, up to three fixed-point numbers, the separators and the line end.
  char line[16 + 3 * panel::kFixedMaxChars + 32];
  char* const end = line + sizeof line;
  for (int i = 0; i < rows; ++i) {
    const auto index = static_cast<std::size_t>(i);
    char* p = std::to_chars(line, end, i).ptr;
    p = PutText(p, ",   ");
    p = panel::PutFixed(p, end, static_cast<float>(i - lagZero) * step);
    p = PutText(p, columns == Columns::CrossAB ? ",      " : ",   ");
    // At returns 0 beyond a result's length, so an uncomputed, empty result prints zeros.
    p = panel::PutFixed(p, end, At(first, index));
    if (columns == Columns::AandB) {
      p = PutText(p, ",   ");
      p = panel::PutFixed(p, end, At(b, index));
    }
    p = PutText(p, "\r\n");
    out.append(line, p);
  }
}

std::optional<std::string> ExportSpectrum(const std::string& path, const document::CLumetraDoc& doc,
                                          const SpectrumAnalysis& analysis) {
  std::string text;
  WriteSpectrumExport(doc, analysis, text);
  if (!platform::WriteFileAtomically(path, std::span<const char>(text.data(), text.size()))) {
    // On failure the text is dropped and only the message returns.
    return panel::kExportCreateFailedMessage;
  }
  return std::nullopt;
}

}  // namespace quillon::spectrum
