/*
 * Tests the periodic waveforms and tone lists of SynthesizeBuffer. Where exact output is expected,
 * the sine is compared against a plain float transcription, and the other waveforms are pinned at
 * chosen frames. Further tests cover the phase difference between channels, silence on one
 * channel, single-tone mode, lists with None or unknown entries, sweeps applied to lists,
 * out-of-range waveform indices and sweep settings that are out of range. Every run is one second
 * per buffer, so frame counts equal the sample rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "generator/waveform_labels.h"
#include "synthesis_test_support.h"

namespace quillon::generator {
namespace {

// A plain transcription of the sine path: one tone of weight 1, its phase
// carried over `buffers` one-second buffers, normalised in float and
// converted to 16 bits at full amplitude. Returns the last buffer.
std::vector<int> ReferenceSine(float f, double fs, float shift, int buffers) {
  // A buffer holds one second, so the frame count is the rate.
  const int frames = static_cast<int>(fs);
  std::vector<float> acc(static_cast<std::size_t>(frames));
  double phase = 0;
  for (int k = 0; k < buffers; ++k) {
    for (int i = 0; i < frames; ++i) {
      // Only the very first frame of the run starts at phase 0; every later frame, including the
      // first of later buffers, adds one step to the carried phase.
      double x = (i == 0 && k == 0) ? 0.0 : phase + f * 6.2831852 / fs;
      const auto wraps = static_cast<long long>(x * (1 / 6.2831852));
      // The wrap truncates x / 6.2831852 toward zero but subtracts multiples of 2 × 3.1415926; the
      // bit-for-bit comparison depends on keeping both spellings.
      x = x - 2.0 * wraps * 3.1415926;
      phase = x;
      // The shift is given in periods and is added only inside the sine, so the carried phase
      // stays unshifted.
      acc[static_cast<std::size_t>(i)] =
          static_cast<float>(1.0 * std::sin(x + shift * 6.2831852) + 0.0f);
    }
  }
  float high = *std::max_element(acc.begin(), acc.end());
  float low = *std::min_element(acc.begin(), acc.end());
  // The peak is the larger magnitude, so the larger extreme maps to exactly 32767.
  const float peak = std::max(std::fabs(high), std::fabs(low));
  std::vector<int> out;
  // The int16 cast truncates toward zero, and the result is kept in the same signed form that
  // ChannelSamples returns.
  for (float v : acc) out.push_back(static_cast<std::int16_t>(v * (1.0f / peak) * 32767.0f));
  return out;
}

TEST(SynthesizeBuffer, SineEqualsPlainReferenceBitForBitAcrossBuffers) {
  TestRun run;  // 1000 Hz sine at 44100 Hz, 16 bits, amplitude = output maximum
  run.Start();
  // For buffer k the reference replays k buffers from the start and returns the last one.
  for (int k = 1; k <= 3; ++k) {
    const std::vector<int> got = ChannelSamples(run.Next(), run.Format(), 0);
    EXPECT_EQ(got, ReferenceSine(1000.0f, 44100.0, 0.0f, k)) << "buffer " << k;
    EXPECT_EQ(*std::max_element(got.begin(), got.end()), 32767);
    // Scaling is symmetric, so the negative peak is −32767, never −32768.
    EXPECT_EQ(*std::min_element(got.begin(), got.end()), -32767);
  }
}

TEST(SynthesizeBuffer, EveryPeriodicWaveformStartsAtPhaseZeroAndRises) {
  struct Case {
    int code;
    int first;
    bool rises;
  };
  // Square starts at positive full scale; the others start at 0 and rise.
  const Case cases[] = {
      {kSine, 0, true}, {kSquare, 32767, false}, {kTriangle, 0, true}, {kSawTooth, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TestRun run;
    run.settings.waveformIndexA = c.code;
    run.settings.frequencyA = 441;  // 100 frames per period
    run.Start();
    const std::vector<int> a = ChannelSamples(run.Next(), run.Format(), 0);
    EXPECT_EQ(a[0], c.first);
    if (c.rises) {
      EXPECT_GT(a[1], 0);
    }
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 32767);
    if (c.code == kTriangle) {
      EXPECT_EQ(a[25], 32767);        // +1 a quarter period in
      EXPECT_NEAR(a[75], -32767, 2);  // −1 at three quarters, after rounding of the steps
    }
    if (c.code == kSawTooth) {
      EXPECT_LT(a[51], 0);  // the jump at half a period
    }
    if (c.code == kSquare) {
      // At frame 51 the square is in the second half of its 100-frame period.
      EXPECT_EQ(a[51], -32767);
    }
  }
}

TEST(SynthesizeBuffer, ChannelBLeadsByThePhaseDifferenceOnlyForASteadyEqualTone) {
  struct Case {
    int phaseDifference;
    std::uint32_t frequencyB;
    bool sweep;
    float shift;  // periods B is expected to lead A by
  };
  // Only a steady B at A's 1000 Hz is shifted. +90° leads by a quarter period and −90° by 0.75
  // period. A B at 1001 Hz or a swept B gets no shift.
  const Case cases[] = {
      {90, 1000, false, 0.25f}, {-90, 1000, false, 0.75f}, {0, 1000, false, 0.0f},
      {90, 1001, false, 0.0f},  {90, 1000, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phaseDifference);
    SCOPED_TRACE(c.frequencyB);
    TestRun run;
    run.settings.channelsIndex = 1;
    run.settings.waveformIndexB = kSine;
    run.settings.frequencyB = c.frequencyB;
    run.settings.phaseDifference = c.phaseDifference;
    run.settings.sweepEnabled = c.sweep;
    run.settings.sweepStartA = run.settings.sweepStartB = 1000;  // a steady "sweep"
    run.settings.sweepEndA = run.settings.sweepEndB = 1000;
    run.Start();
    const std::vector<std::uint8_t> buffer = run.Next();
    const std::vector<int> b = ChannelSamples(buffer, run.Format(), 1);
    // A is the plain reference in every case.
    EXPECT_EQ(ChannelSamples(buffer, run.Format(), 0), ReferenceSine(1000.0f, 44100.0, 0, 1));
    EXPECT_EQ(b, ReferenceSine(static_cast<float>(c.frequencyB), 44100.0, c.shift, 1));
  }
}

TEST(SynthesizeBuffer, PhaseDifferenceShiftsEveryPeriodicWaveform) {
  for (int code : {kSquare, kTriangle, kSawTooth}) {
    SCOPED_TRACE(code);
    TestRun run;
    run.settings.channelsIndex = 1;
    run.settings.waveformIndexA = run.settings.waveformIndexB = code;
    run.settings.frequencyA = run.settings.frequencyB = 441;  // 100 frames per period
    run.settings.phaseDifference = 90;
    run.Start();
    const std::vector<std::uint8_t> buffer = run.Next();
    const std::vector<int> a = ChannelSamples(buffer, run.Format(), 0);
    const std::vector<int> b = ChannelSamples(buffer, run.Format(), 1);
    // 90° of a 100-frame period is 25 frames, so B at frame i should match A at frame i + 25; the
    // tolerance allows for the rounding of steps.
    for (std::size_t i : {10u, 30u, 60u, 85u}) EXPECT_NEAR(b[i], a[i + 25], 700) << i;
  }
}

TEST(SynthesizeBuffer, SilentChannelAIsMidLevelWhileBStillPlays) {
  for (int resolution : {0, 1}) {
    SCOPED_TRACE(resolution);
    TestRun run;
    run.settings.resolutionIndex = resolution;
    run.settings.channelsIndex = 1;
    run.settings.waveformIndexA = kNone;
    run.settings.waveformIndexB = kSquare;
    run.Start();
    const std::vector<std::uint8_t> buffer = run.Next();
    const std::vector<int> a = ChannelSamples(buffer, run.Format(), 0);
    const std::vector<int> b = ChannelSamples(buffer, run.Format(), 1);
    // Silence is mid-scale: 127 as an unsigned 8-bit byte, and 0 at 16 bits.
    const int silence = resolution == 0 ? 127 : 0;
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [&](int v) { return v == silence; }));
    // A full-scale square: 254 and 0 at 8 bits, ±32767 at 16.
    const int high = resolution == 0 ? 254 : 32767;
    const int low = resolution == 0 ? 0 : -32767;
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [&](int v) { return v == high || v == low; }));
    EXPECT_EQ(b[0], high);
    EXPECT_EQ(b[23], low);  // the second half of the first period
  }
}

TEST(SynthesizeBuffer, SingleToneModeWritesSlotZeroOfBothLists) {
  TestRun run;
  run.settings.waveformIndexB = kTriangle;
  run.settings.frequencyB = 321;
  // B's count is set to 9 only to show that single-tone mode overwrites it.
  run.tones.b.count = 9;
  run.Start();
  run.Next();
  // Single-tone mode copies A's settings into slot 0 of A's list and sets its count to 1.
  EXPECT_EQ(run.tones.a.count, 1);
  EXPECT_EQ(run.tones.a.tones[0].waveform, kSine);
  EXPECT_EQ(run.tones.a.tones[0].frequency, 1000u);
  EXPECT_EQ(run.tones.a.tones[0].relativeAmplitude, 1.0f);
  EXPECT_EQ(run.tones.b.count, 0);  // mono
  // B's slot 0 still receives its waveform and frequency, even though mono leaves its count at 0.
  EXPECT_EQ(run.tones.b.tones[0].waveform, kTriangle);
  EXPECT_EQ(run.tones.b.tones[0].frequency, 321u);
}

TEST(SynthesizeBuffer, WaveformIndexOutsideTheListPlaysAsNone) {
  // 300, −5 and 9 all fall outside the waveform list; at the default 16 bits, silence is all zero
  // bytes and no error is raised.
  for (int index : {300, -5, 9}) {
    SCOPED_TRACE(index);
    TestRun run;
    run.settings.channelsIndex = 1;
    run.settings.waveformIndexA = index;
    run.settings.waveformIndexB = index;
    run.Start();
    std::optional<std::string> error;
    const std::vector<std::uint8_t> buffer = run.Next(&error);
    EXPECT_FALSE(error);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t v) { return v == 0; }));
  }
}

// Entries fill channel A's list in order, and the count grows with each entry.
std::vector<int> PlayList(std::vector<ToneEntry> entries) {
  TestRun run;
  run.settings.waveformIndexA = kMultiTones;
  for (const ToneEntry& e : entries)
    run.tones.a.tones[static_cast<std::size_t>(run.tones.a.count++)] = e;
  run.Start();
  return ChannelSamples(run.Next(), run.Format(), 0);
}

TEST(SynthesizeBuffer, ToneListNoneDiscardsTheTonesBeforeIt) {
  const ToneEntry sine{kSine, 1000, 1.0f};
  const ToneEntry square{kSquare, 500, 0.5f};
  const ToneEntry none{kNone, 0, 1.0f};
  const std::vector<int> squareAlone = PlayList({square});
  EXPECT_EQ(squareAlone[0], 32767);  // normalised to full amplitude
  // A 500 Hz period is 88.2 frames, so frame 45 lies in the low half.
  EXPECT_EQ(squareAlone[45], -32767);
  // The None entry drops the sine before it, leaving the square alone.
  EXPECT_EQ(PlayList({sine, none, square}), squareAlone);
  // A label the program does not know was written as "None", so it plays so.
  EXPECT_EQ(PlayList({sine, {kUnknownWaveform, 1000, 1.0f}, square}), squareAlone);
  // The pair modes inside a list add nothing.
  EXPECT_EQ(PlayList({square, {kMultiTones, 1000, 1.0f}, {kWFLibrary, 1000, 1.0f}}), squareAlone);
  // A list that ends with None plays silence, and so does an empty list.
  const std::vector<int> silent = PlayList({sine, none});
  EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](int v) { return v == 0; }));
  const std::vector<int> empty = PlayList({});
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](int v) { return v == 0; }));
}

TEST(SynthesizeBuffer, ToneListWeightsAddUpBeforeNormalisation) {
  // 1.0 × square + 1.0 × square: the sum peaks at 2 and normalises to ±1.
  const ToneEntry square{kSquare, 500, 1.0f};
  EXPECT_EQ(PlayList({square, square}), PlayList({square}));
  // A second tone at weight 0 changes nothing.
  EXPECT_EQ(PlayList({{kSine, 1000, 1.0f}, {kTriangle, 300, 0.0f}}),
            PlayList({{kSine, 1000, 1.0f}}));
}

TEST(SynthesizeBuffer, SweepPlaysEveryListEntryAtTheSweptFrequency) {
  // A steady sweep at 1000 Hz plays exactly the unswept 1000 Hz tone.
  TestRun swept;
  swept.settings.sweepEnabled = true;
  swept.settings.sweepStartA = swept.settings.sweepEndA = 1000;
  swept.settings.frequencyA = 77;  // ignored while sweeping
  // Three seconds keep the second buffer inside the sweep.
  swept.settings.sweepDuration = 3;
  swept.Start();
  // The first buffer is discarded; the second must continue the phase as the two-buffer reference
  // does.
  swept.Next();
  EXPECT_EQ(ChannelSamples(swept.Next(), swept.Format(), 0), ReferenceSine(1000.0f, 44100.0, 0, 2));

  // Both entries of a list take the swept 1000 Hz: in the first buffer each
  // starts at phase 0, so their sum is twice the single tone.
  TestRun list;
  list.settings = swept.settings;
  list.settings.waveformIndexA = kMultiTones;
  list.tones.a.tones[0] = {kSine, 50, 1.0f};
  list.tones.a.tones[1] = {kSine, 70, 1.0f};
  list.tones.a.count = 2;
  list.Start();
  // Two 1000 Hz sines in phase sum to twice the tone, and normalisation scales that back to the
  // single-tone reference.
  EXPECT_EQ(ChannelSamples(list.Next(), list.Format(), 0), ReferenceSine(1000.0f, 44100.0, 0, 1));
}

TEST(SynthesizeBuffer, DamagedSweepSettingsStillFillTheBuffer) {
  for (int code : {kSine, kSquare, kTriangle, kSawTooth, kWFLibrary}) {
    SCOPED_TRACE(code);
    TestRun run;
    run.settings.waveformIndexA = code;
    // A nonzero point count stops the library case from failing for want of points.
    run.library.pointCount = 4;
    run.settings.sweepEnabled = true;
    run.settings.sweepLinearA = false;
    run.settings.sweepStartA = 0;  // log10(0)
    run.settings.sweepDuration = 0;
    run.Start();
    const std::vector<std::uint8_t> buffer = run.Next();
    // Every byte is written, so none still holds the 0xAB fill.
    EXPECT_TRUE(
        std::none_of(buffer.begin(), buffer.end(), [](std::uint8_t v) { return v == 0xAB; }));
  }
}

}  // namespace
}  // namespace quillon::generator
