// Records and options that cannot be measured say why, and never crash.
#include <gtest/gtest.h>

#include <cmath>

#include "measure/measure_record.h"
#include "tone_record.h"

namespace quillon::measure::test {
namespace {

// Every record is sampled at 48 kHz.
constexpr std::uint32_t kRate = 48000;

// The tone is 1 kHz at 0.5 V peak, with one count of RMS noise and seed 1.
const ToneSignal kTone{{{1000, 0.5, 0}}, kCount, 1};

TEST(MeasureStatus, UnmeasurableRecordsAreRefused) {
  const struct {
    const char* what;
    std::size_t count;
    ToneSignal signal;
    MeasuredChannel channel;
    MeasureStatus status;
  } cases[] = {
      {"channel B of a record of A", 4800, kTone, MeasuredChannel::B, MeasureStatus::NoChannel},
      {"too few samples", kMinSamples - 1, kTone, MeasuredChannel::A, MeasureStatus::TooShort},
      {"just enough", kMinSamples, {{{6000, 0.5, 0}}}, MeasuredChannel::A, MeasureStatus::Ok},
      {"one period", 4800, {{{10, 0.5, 0}}}, MeasuredChannel::A, MeasureStatus::TooShort},
      {"1.5 periods", 4800, {{{15, 0.5, 0}}}, MeasuredChannel::A, MeasureStatus::TooShort},
      {"silence", 4800, {}, MeasuredChannel::A, MeasureStatus::NoSignal},
      {"a constant", 4800, {{{0, 0.25, 0}}}, MeasuredChannel::A, MeasureStatus::NoSignal},
  };
  // At 48 kHz, 4800 samples last 0.1 s, so 10 Hz fits one period and 15 Hz one and a half. Both
  // are TooShort, like a record below kMinSamples. A 0 Hz "tone" is a constant and reads NoSignal,
  // like silence.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The braced signals leave noiseRmsV at its default of 0, so those records hold the tone and
    // rounding alone.
    const ToneRecord r = MakeToneRecord(kRate, c.count, c.signal);
    EXPECT_EQ(MeasureChannel(r.record, c.channel, {}).status, c.status);
  }
}

TEST(MeasureStatus, OptionsOutsideTheirLimitsAreRefused) {
  const struct {
    const char* what;
    MeasureOptions options;
    MeasureStatus status;
  } cases[] = {
      {"one harmonic", {1, {}}, MeasureStatus::BadOptions},
      {"too many harmonics", {kMaxHarmonics + 1, {}}, MeasureStatus::BadOptions},
      {"the most harmonics", {kMaxHarmonics, {}}, MeasureStatus::Ok},
      {"a band past fs/2", {10, Band{20, 24001}}, MeasureStatus::BadOptions},
      {"a band of no width", {10, Band{500, 500}}, MeasureStatus::BadOptions},
      {"a band below zero", {10, Band{-1, 500}}, MeasureStatus::BadOptions},
      {"a band up to fs/2", {10, Band{0, 24000}}, MeasureStatus::Ok},
  };
  // A 0.1 s record of the 1 kHz tone is used; only the options vary.
  const ToneRecord r = MakeToneRecord(kRate, 4800, kTone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Harmonic counts from 2 to kMaxHarmonics are accepted. A band must start at 0 or above, have
    // some width, and end no higher than 24000 Hz, half the rate.
    EXPECT_EQ(MeasureChannel(r.record, MeasuredChannel::A, c.options).status, c.status);
  }
}

// sampleCount beyond the buffer (a damaged document) reads what is there.
TEST(MeasureStatus, ARecordLongerThanItsBufferReadsTheBuffer) {
  ToneRecord r = MakeToneRecord(kRate, 4800, kTone);
  // The buffer still holds 4800 samples while the header claims a million.
  r.record.sampleCount = 1'000'000;
  const ChannelMeasurement m = MeasureChannel(r.record, MeasuredChannel::A, {});
  ASSERT_EQ(m.status, MeasureStatus::Ok);
  // The frequency is still found to within 1e-3 Hz from the samples actually present.
  EXPECT_NEAR(m.figures.f0Hz, 1000, 1e-3);
}

// A damaged file's scale: no extent, or volts beyond a float.
TEST(MeasureStatus, AScaleThatGivesNoVoltsReadsNoSignal) {
  // SetUpChannel uses code 9; both codes here come from the damaged-scale comment above.
  for (const std::uint8_t code : {std::uint8_t{12}, std::uint8_t{255}}) {
    ToneRecord r = MakeToneRecord(kRate, 4800, kTone);
    r.record.channelA.exponentCode = code;
    // Only code 12 gets equal minimum and maximum, giving a scale with no extent.
    if (code == 12) r.record.channelA.fullScaleMin = r.record.channelA.fullScaleMax;
    EXPECT_EQ(MeasureChannel(r.record, MeasuredChannel::A, {}).status, MeasureStatus::NoSignal)
        << int{code};
  }
}

// White noise alone is measured as its strongest tone, whatever that is,
// without NaN.
TEST(MeasureStatus, NoiseAloneGivesNumbers) {
  // The record holds no tones, only 0.1 V RMS of noise from seed 4.
  const ToneRecord r = MakeToneRecord(kRate, 4800, {{}, 0.1, 4});
  const ChannelMeasurement m = MeasureChannel(r.record, MeasuredChannel::A, {});
  ASSERT_EQ(m.status, MeasureStatus::Ok);
  // With no real fundamental, the ratios must still come out as numbers rather than NaN.
  EXPECT_FALSE(std::isnan(m.figures.thdnDb));
  EXPECT_FALSE(std::isnan(m.figures.sfdrDb));
}

}  // namespace
}  // namespace quillon::measure::test
