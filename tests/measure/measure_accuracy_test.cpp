// The figures against records whose every part is known: the tones'
// amplitudes and the noise actually added (rounding included).
#include <gtest/gtest.h>

#include <cmath>

#include "measure/measure_record.h"
#include "tone_record.h"

namespace quillon::measure::test {
namespace {

constexpr std::uint32_t kRate = 48000;
const double kMinus1Dbfs = std::pow(10.0, -1.0 / 20);

// 997 Hz at −1 dBFS with its second harmonic 80 dB and its third 90 dB
// below it, and white noise of one count RMS.
ToneSignal DistortedTone(double hz) {
  return {{{hz, kMinus1Dbfs, 0.3},
           {2 * hz, kMinus1Dbfs * 1e-4, 1.1},
           {3 * hz, kMinus1Dbfs * std::pow(10.0, -4.5), -0.7}},
          kCount,
          7};
}

ChannelFigures Measured(const document::WavRecord& record, const MeasureOptions& options = {}) {
  const ChannelMeasurement m = MeasureChannel(record, MeasuredChannel::A, options);
  EXPECT_EQ(m.status, MeasureStatus::Ok);
  return m.figures;
}

TEST(MeasureAccuracy, DistortedToneReadsItsKnownFigures) {
  const ToneRecord r = MakeToneRecord(kRate, kRate, DistortedTone(997));
  const ChannelFigures f = Measured(r.record);
  const double fundamental = kMinus1Dbfs * kMinus1Dbfs / 2;
  const double harmonics = fundamental * (1e-8 + 1e-9);
  const double sinad = Db(fundamental / (harmonics + r.noisePower));

  EXPECT_NEAR(f.f0Hz, 997, 1e-3);
  EXPECT_NEAR(f.levelDbfs, -1, 1e-3);
  EXPECT_NEAR(f.amplitudeRmsV, kMinus1Dbfs / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(f.dcV, 0, 1e-6);
  EXPECT_NEAR(f.thdDb, Db(1e-8 + 1e-9), 0.1);
  EXPECT_NEAR(f.thdPercent, 100 * std::sqrt(1e-8 + 1e-9), 0.0002);
  EXPECT_NEAR(f.snrDb, Db(fundamental / r.noisePower), 0.2);
  EXPECT_NEAR(f.thdnDb, -sinad, 0.2);
  EXPECT_NEAR(f.sinadDb, sinad, 0.2);
  EXPECT_NEAR(f.enobBits, (sinad - 1.76) / 6.02, 0.05);
  // The largest spur is the second harmonic.
  EXPECT_NEAR(f.sfdrDb, 80, 0.2);
  ASSERT_EQ(f.harmonics.size(), 9u);
  EXPECT_EQ(f.harmonics[0].order, 2);
  EXPECT_NEAR(f.harmonics[0].frequencyHz, 1994, 1e-3);
  EXPECT_NEAR(f.harmonics[0].levelDb, -80, 0.1);
  EXPECT_NEAR(f.harmonics[1].levelDb, -90, 0.5);
  EXPECT_LT(f.harmonics[2].levelDb, -100);
}

TEST(MeasureAccuracy, QuantisedFullScaleSineReadsTheIdealSinad) {
  const ToneRecord r = MakeToneRecord(kRate, kRate, {{{997, 32767 * kCount, 0.2}}, 0, 1});
  const ChannelFigures f = Measured(r.record);
  EXPECT_NEAR(f.sinadDb, 6.02 * 16 + 1.76, 0.5);
  EXPECT_NEAR(f.enobBits, 16, 0.1);
}

// The fit does not depend on the bin grid: on a bin of the record (whole
// hertz in one second), between bins, and between the bins of the frame
// the starting estimate is read from.
TEST(MeasureAccuracy, FrequenciesOffTheBinsReadAsOnABin) {
  const ChannelFigures onBin = Measured(MakeToneRecord(kRate, kRate, DistortedTone(1000)).record);
  for (const double hz : {997.0, 997.5, 1000.25, 3141.5926, 10007.7, 19999.9}) {
    SCOPED_TRACE(hz);
    const ChannelFigures f = Measured(MakeToneRecord(kRate, kRate, DistortedTone(hz)).record);
    EXPECT_NEAR(f.f0Hz, hz, 1e-3);
    EXPECT_NEAR(f.levelDbfs, onBin.levelDbfs, 1e-3);
    EXPECT_NEAR(f.thdDb, onBin.thdDb, 0.2);
    EXPECT_NEAR(f.sinadDb, onBin.sinadDb, 0.2);
    EXPECT_NEAR(f.snrDb, onBin.snrDb, 0.2);
  }
}

// 15 kHz at 48 kHz: the second harmonic folds to 18 kHz, the third to 3 kHz.
TEST(MeasureAccuracy, HarmonicsAreFoundWhereSamplingFoldsThem) {
  const ToneSignal s{{{15000, 0.5, 0}, {30000, 0.5e-3, 0.4}, {45000, 0.5e-4, 1.3}}, kCount, 3};
  const ChannelFigures f = Measured(MakeToneRecord(kRate, kRate, s).record);
  ASSERT_GE(f.harmonics.size(), 2u);
  EXPECT_NEAR(f.harmonics[0].frequencyHz, 18000, 1e-3);
  EXPECT_NEAR(f.harmonics[0].levelDb, -60, 0.05);
  EXPECT_NEAR(f.harmonics[1].frequencyHz, 3000, 1e-3);
  EXPECT_NEAR(f.harmonics[1].levelDb, -80, 0.5);
}

// At fs/4 the harmonics fall on fs/2, on the fundamental and on DC, where a
// fit has a column that says nothing: the figures stay numbers.
TEST(MeasureAccuracy, HarmonicsOnDcNyquistAndTheFundamentalStayFinite) {
  const ToneSignal s{{{12000, 0.5, 0.1}}, kCount, 5};
  const ChannelFigures f = Measured(MakeToneRecord(kRate, kRate, s).record);
  EXPECT_NEAR(f.f0Hz, 12000, 1e-3);
  for (const double v : {f.thdDb, f.thdnDb, f.snrDb, f.sfdrDb, f.enobBits, f.dcV}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
  for (const HarmonicFigure& h : f.harmonics) {
    EXPECT_TRUE(std::isfinite(h.amplitudeV)) << h.order;
    EXPECT_LT(h.levelDb, -60) << h.order;
  }
  EXPECT_NEAR(f.harmonics[1].frequencyHz, 12000, 1e-3);  // 36 kHz folds onto f0
  EXPECT_NEAR(f.harmonics[2].frequencyHz, 0, 1e-3);      // 48 kHz onto DC
}

// A tone above the band (22 kHz, 40 dB below the fundamental) is distortion
// and noise over the whole band but not over 20 Hz–20 kHz.
TEST(MeasureAccuracy, AToneOutsideTheBandDoesNotCountInThdN) {
  const ToneSignal s{{{1000, 0.5, 0}, {22000, 0.005, 0.5}}, kCount, 9};
  const ToneRecord r = MakeToneRecord(kRate, kRate, s);
  const double fundamental = 0.5 * 0.5 / 2;
  const ChannelFigures whole = Measured(r.record);
  EXPECT_NEAR(whole.thdnDb, -40, 0.1);
  EXPECT_NEAR(whole.sfdrDb, 40, 0.5);

  const ChannelFigures band = Measured(r.record, {10, Band{20, 20000}});
  // White noise in 20 Hz–20 kHz: that share of its power up to 24 kHz.
  const double inBand = r.noisePower * (20000.0 - 20) / 24000;
  EXPECT_NEAR(band.thdnDb, Db(inBand / fundamental), 0.2);
  EXPECT_NEAR(band.snrDb, Db(fundamental / inBand), 0.2);
  EXPECT_GT(band.sfdrDb, 90);
}

TEST(MeasureAccuracy, ChannelBIsMeasuredOnItsOwn) {
  const ToneSignal a{{{1000, 0.5, 0}}, kCount, 1};
  const ToneSignal b{{{3000, 0.25, 0}}, kCount, 2};
  const ToneRecord r = MakeToneRecord(kRate, kRate / 2, a, &b);
  const ChannelMeasurement m = MeasureChannel(r.record, MeasuredChannel::B, {});
  ASSERT_EQ(m.status, MeasureStatus::Ok);
  EXPECT_NEAR(m.figures.f0Hz, 3000, 1e-3);
  EXPECT_NEAR(m.figures.levelDbfs, 20 * std::log10(0.25), 1e-3);
}

}  // namespace
}  // namespace quillon::measure::test
