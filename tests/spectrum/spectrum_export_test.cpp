// The spectrum export's text: header, column layout by channels and type,
// abscissae, values as printf writes them, and the file it goes to.
#include "spectrum/spectrum_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "spectrum/spectrum_test_record.h"
#include "support/temp_dir.h"

namespace quillon::spectrum {
namespace {

using fixtures::Rough;
using fixtures::TestRecord;

// Sets only the type, the point count and the channels; every other field keeps SpectrumSettings'
// defaults.
SpectrumSettings Settings(SpectrumType type, int points, bool a, bool b) {
  SpectrumSettings s;
  s.type = type;
  s.points = points;
  s.channelAOn = a;
  s.channelBOn = b;
  return s;
}

// Splits at each CR LF and drops the separators; a trailing piece without CR LF is not returned
// and fails the check below. For example, "a\r\nb\r\n" yields {"a","b"} and ends with start = 6,
// the size.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

// Writes the export into a string, so its text can be compared without a file.
std::string Export(const TestRecord& r, const SpectrumAnalysis& analysis) {
  std::string text;
  WriteSpectrumExport(r.doc, analysis, text);
  return text;
}

// Formats like printf's %f, six decimals, as the export's values are expected to appear.
std::string Fixed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

TEST(SpectrumExport, AmsOfOneChannelAt44100Hz) {
  TestRecord r(44100);
  r.SetA(Rough(4410, 1));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 1024, true, false)), ComputeResult::Ok);
  const std::vector<std::string> lines = Lines(Export(r, analysis));

  // Six header lines plus N/2 + 1 = 513 bins for 1024 points.
  ASSERT_EQ(lines.size(), 6u + 513u);
  const std::vector<std::string> header(lines.begin(), lines.begin() + 6);
  EXPECT_EQ(header,
            (std::vector<std::string>{"RMS Spectrum", "Sampling Frequency=44100 Hz",
                                      "Sampling Resolution=16 Bits", "Total Data Points=4410",
                                      "FFT Point=1024", "No.,   Frequency (Hz),   Channel A (V)"}));
  // lines[7] is bin 1: 44100 / 1024 = 43.066406 Hz.
  EXPECT_EQ(lines[7], "1,   43.066406,   " + Fixed(analysis.ResultA()[1]));
  // Bin 512 is half the sample rate, 22050 Hz.
  EXPECT_EQ(lines.back(), "512,   22050.000000,   " + Fixed(analysis.ResultA()[512]));
}

TEST(SpectrumExport, AcrAt128PointsHas127LagsCentredOnZero) {
  TestRecord r(44100);
  r.SetA(Rough(1000, 2));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAcr, 128, true, false)), ComputeResult::Ok);
  const std::vector<std::string> lines = Lines(Export(r, analysis));

  // N − 1 = 127 lags for 128 points.
  ASSERT_EQ(lines.size(), 6u + 127u);
  EXPECT_EQ(lines[0], "Auto-Correlation");
  EXPECT_EQ(lines[5], "No.,   Time Delay (S),   Channel A ");
  const float step = 1.0f / 44100.0f;
  // Row 0 is lag −63 samples, −63/44100 s.
  EXPECT_EQ(lines[6], "0,   " + Fixed(-63.0f * step) + ",   " + Fixed(analysis.ResultA()[0]));
  // Row 63 is zero lag, where the normalised autocorrelation is 1.
  EXPECT_EQ(lines[6 + 63], "63,   0.000000,   1.000000");
  EXPECT_EQ(lines.back().substr(0, 5), "126, ");
}

// Every line of each layout against printf with the layout's own format.
TEST(SpectrumExport, ColumnsFollowTheChannelsOfTheRecord) {
  struct Case {
    std::uint8_t mask;
    SpectrumType type;
    const char* title;
    const char* columns;
    const char* row;  // the printf format of a data line
  };
  // Mask 1 is A alone, 2 is B alone and 3 is both.
  const Case cases[] = {
      {1, kAms, "RMS Spectrum", "No.,   Frequency (Hz),   Channel A (V)", "%d,   %f,   %f"},
      {2, kPhs, "Phase Spectrum", "No.,   Frequency (Hz),   Channel B (Degree) ", "%d,   %f,   %f"},
      {3, kAms, "RMS Spectrum", "No.,   Frequency (Hz),   Channel A, (V)Channel B (V)",
       "%d,   %f,   %f,   %f"},
      {3, kPhs, "Phase Spectrum",
       "No.,   Frequency (Hz),   Channel A, (Degree) Channel B (Degree) ", "%d,   %f,   %f,   %f"},
      {3, kAcr, "Auto-Correlation", "No.,   Time Delay (S),   Channel A, Channel B ",
       "%d,   %f,   %f,   %f"},
      {3, kCcr, "Cross-Correlation", "No.,   Time Delay (S),   Channel A & Channel B",
       "%d,   %f,      %f"},
  };
  constexpr int kN = 128;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.columns);
    TestRecord r(8000);
    if (c.mask == 1) r.SetA(Rough(300, 1));
    if (c.mask == 2) r.SetB(Rough(300, 2));
    if (c.mask == 3) r.SetAB(Rough(300, 1), Rough(300, 2));
    r.doc.channelA.bits = 12;  // the resolution line names A's bits, or B's for B alone
    r.doc.channelB.bits = 14;
    SpectrumAnalysis analysis;
    // A is on unless the mask is B alone, and B is on unless it is A alone.
    ASSERT_EQ(analysis.Compute(r.doc, Settings(c.type, kN, c.mask != 2, c.mask != 1)),
              ComputeResult::Ok);

    std::string expected = std::string(c.title) + "\r\nSampling Frequency=8000 Hz\r\n" +
                           "Sampling Resolution=" + (c.mask == 2 ? "14" : "12") + " Bits\r\n" +
                           "Total Data Points=300\r\nFFT Point=128\r\n" + c.columns + "\r\n";
    const bool correlation = c.type == kAcr || c.type == kCcr;
    // Correlations have N − 1 = 127 rows; spectra have N/2 + 1 = 65.
    const int rows = correlation ? kN - 1 : kN / 2 + 1;
    // The single value column comes from B only when B is the sole channel.
    const auto first = c.mask == 2 ? analysis.ResultB() : analysis.ResultA();
    for (int i = 0; i < rows; ++i) {
      // The abscissa is a lag time, (i − 63)/8000 s, or a bin frequency, i · 62.5 Hz.
      const float x = correlation ? static_cast<float>(i - 63) * (1.0f / 8000.0f)
                                  : static_cast<float>(i) * (8000.0f / kN);
      const auto at = static_cast<std::size_t>(i);
      char line[256];
      // Two value columns, except for the cross-correlation, whose one column lives on A.
      if (c.mask == 3 && c.type != kCcr) {
        std::snprintf(line, sizeof line, c.row, i, double(x), double(first[at]),
                      double(analysis.ResultB()[at]));
      } else {
        std::snprintf(line, sizeof line, c.row, i, double(x), double(first[at]));
      }
      expected += std::string(line) + "\r\n";
    }
    // The whole text must match, header and every row.
    EXPECT_EQ(Export(r, analysis), expected);
  }
}

// A channel whose range is "Off" has no result for the current settings:
// its column reads 0, not what an earlier computation left.
TEST(SpectrumExport, ChannelThatIsOffWritesZeros) {
  TestRecord r;
  r.SetAB(Rough(600, 1), Rough(600, 2));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 256, true, true)), ComputeResult::Ok);
  // The recompute turns B off, so B's column must not show the earlier results.
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 256, true, false)), ComputeResult::Ok);
  const std::vector<std::string> lines = Lines(Export(r, analysis));
  // 256 points give 129 rows after the six header lines.
  ASSERT_EQ(lines.size(), 6u + 129u);
  for (std::size_t i = 6; i < lines.size(); ++i) {
    ASSERT_TRUE(lines[i].ends_with(",   0.000000")) << lines[i];
  }
  // Only B's column is zero; the first row's A value is not.
  EXPECT_FALSE(lines[6].ends_with(",   0.000000,   0.000000"));
}

TEST(SpectrumExport, RecordWithoutSamplesWritesTheHeaderOnly) {
  TestRecord r(11025);
  r.SetA({});
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kPhs, 2048, true, false)), ComputeResult::Ok);
  // Without samples, the export is the five header lines, with no column line and no rows.
  EXPECT_EQ(Export(r, analysis),
            "Phase Spectrum\r\nSampling Frequency=11025 Hz\r\nSampling Resolution=16 Bits\r\n"
            "Total Data Points=0\r\nFFT Point=2048\r\n");
}

class SpectrumExportFileTest : public quillon::testing::TempDirTest {};

TEST_F(SpectrumExportFileTest, WritesTheFileOrReportsIt) {
  TestRecord r;
  r.SetA(Rough(500, 3));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 128, true, false)), ComputeResult::Ok);

  const std::string path = panel::ExportFileName(PathOf("spectrum"));
  // ExportFileName appends ".txt" to the path.
  EXPECT_EQ(path, PathOf("spectrum.txt"));
  // Success returns no message.
  EXPECT_EQ(ExportSpectrum(path, r.doc, analysis), std::nullopt);
  EXPECT_EQ(ReadText(path), Export(r, analysis));

  // A path in a missing directory returns the error text instead.
  EXPECT_EQ(ExportSpectrum(PathOf("no/such/spectrum.txt"), r.doc, analysis),
            "fail to create the file");
}

}  // namespace
}  // namespace quillon::spectrum
