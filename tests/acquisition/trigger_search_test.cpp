#include "acquisition/trigger_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "acquisition/trigger_levels.h"

namespace quillon::acquisition {
namespace {

constexpr int kN = 8;  // frames per buffer (the record length)

SampleLayout Mono8() { return SampleLayout{1, 1, 8, false}; }

// Runs the search over buffers in turn, as the capture thread hands them
// over (the first has no data before it). Returns the index of the buffer
// whose notification completed a record, or −1; state tells where it starts.
int RunUntilComplete(SearchState& state, const TriggerSettings& trigger, const SampleLayout& layout,
                     const std::vector<std::vector<std::uint8_t>>& buffers) {
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const std::vector<std::uint8_t> none(buffers[i].size(), 0);
    const auto& previous = i == 0 ? none : buffers[i - 1];
    if (TriggerSearch(state, trigger, layout, previous, i > 0, buffers[i]))
      return static_cast<int>(i);
  }
  return -1;
}

TEST(TriggerLevels, PercentTurnsIntoCounts) {
  EXPECT_EQ(LevelCounts(100, 8), 255);
  EXPECT_EQ(LevelCounts(0, 8), 128);
  EXPECT_EQ(LevelCounts(-100, 8), 1);
  EXPECT_EQ(LevelCounts(100, 16), 65535);
  EXPECT_EQ(LevelCounts(0, 16), 32768);
  EXPECT_EQ(LevelCounts(-100, 16), 1);
  EXPECT_EQ(DelaySamples(-100, 441), -441);
  EXPECT_EQ(DelaySamples(50, 441), 220);  // 220.5 truncates
}

TEST(TriggerSearch, LevelZeroPercentOnEightBitsRisesThroughCount128) {
  SearchState state = StartSearch(panel::TriggerMode::Repeat, 0);
  const TriggerSettings up{panel::TriggerMode::Repeat, panel::TriggerSource::A,
                           panel::TriggerEdge::Up, LevelCounts(0, 8)};
  // 127 → 128 is the first rise to the level; 128 → 129 afterwards is not.
  const std::vector<std::vector<std::uint8_t>> buffers = {{120, 127, 127, 128, 129, 130, 131, 132},
                                                          {1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(RunUntilComplete(state, up, Mono8(), buffers), 1);  // delay 0: ends in the next buffer
  EXPECT_EQ(state.triggerPosition, 3);
  EXPECT_EQ(state.triggerPosition + state.delaySamples,
            3);  // the trigger is the record's first sample
}

TEST(TriggerSearch, MinusHundredPercentFallingTriggersOnlyAtZero) {
  const TriggerSettings down{panel::TriggerMode::Repeat, panel::TriggerSource::A,
                             panel::TriggerEdge::Down, LevelCounts(-100, 8)};
  SearchState state = StartSearch(panel::TriggerMode::Repeat, -kN);
  std::vector<std::vector<std::uint8_t>> buffers = {{9, 9, 9, 9, 9, 9, 9, 9},
                                                    {9, 5, 2, 1, 1, 3, 0, 4}};
  EXPECT_EQ(RunUntilComplete(state, down, Mono8(), buffers), 1);
  EXPECT_EQ(state.triggerPosition, 6 + kN);  // the fall to 0 at frame 6, not 2 → 1

  SearchState never = StartSearch(panel::TriggerMode::Repeat, -kN);
  buffers[1] = {9, 5, 2, 1, 1, 3, 1, 4};  // reaches 1 but never 0
  EXPECT_EQ(RunUntilComplete(never, down, Mono8(), buffers), -1);
}

struct DelayCase {
  const char* name;
  int delaySamples;
  int completesAt;      // buffer whose notification completes
  int firstRecordByte;  // (delay + triggerPosition): where the record starts in the pair
};

class TriggerDelay : public ::testing::TestWithParam<DelayCase> {};

// A rising edge at frame 2 of buffer 1. The record is N frames from the
// pair previous-then-current at firstRecordByte.
TEST_P(TriggerDelay, PlacesTheRecordAroundTheTrigger) {
  const DelayCase c = GetParam();
  std::vector<std::vector<std::uint8_t>> buffers(4, std::vector<std::uint8_t>(kN, 10));
  buffers[1][2] = 200;  // the hit, t = 2
  SearchState state = StartSearch(panel::TriggerMode::Repeat, c.delaySamples);
  const TriggerSettings up{panel::TriggerMode::Repeat, panel::TriggerSource::A,
                           panel::TriggerEdge::Up, 128};
  ASSERT_EQ(RunUntilComplete(state, up, Mono8(), buffers), c.completesAt);
  EXPECT_EQ(state.delaySamples + state.triggerPosition, c.firstRecordByte);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, TriggerDelay,
    ::testing::Values(
        // −100 %: the record ends just before the trigger: buffer 0 frame 2 … buffer 1 frame 1.
        DelayCase{"MinusHundred", -kN, 1, 2},
        // 0 %: the trigger is the first sample: pair (1, 2) from frame 2.
        DelayCase{"Zero", 0, 2, 2},
        // +100 %: the record starts N samples after the trigger: pair (2, 3) from frame 2.
        DelayCase{"PlusHundred", kN, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerSearch, SourceBReadsChannelAWhenThereIsOneChannel) {
  const SampleLayout mono16{2, 1, 16, false};
  const SampleLayout stereo16{4, 2, 16, false};
  const TriggerSettings sourceB{panel::TriggerMode::Repeat, panel::TriggerSource::B,
                                panel::TriggerEdge::Up, 32768};
  // Mono 16-bit: −5, −5, +5 … crosses 0 at frame 2 of channel A.
  std::vector<std::uint8_t> mono = {0xFB, 0xFF, 0xFB, 0xFF, 5, 0, 5, 0};
  std::vector<std::uint8_t> none(mono.size(), 0);
  SearchState state = StartSearch(panel::TriggerMode::Repeat, 0);
  EXPECT_FALSE(TriggerSearch(state, sourceB, mono16, none, false, mono));
  EXPECT_EQ(state.triggerPosition, 2);
  // Stereo: channel B crosses at frame 1 while channel A stays negative.
  std::vector<std::uint8_t> stereo = {0xFB, 0xFF, 0xFB, 0xFF, 0xFB, 0xFF, 5, 0};
  std::vector<std::uint8_t> none4(stereo.size(), 0);
  SearchState b = StartSearch(panel::TriggerMode::Repeat, 0);
  EXPECT_FALSE(TriggerSearch(b, sourceB, stereo16, none4, false, stereo));
  EXPECT_EQ(b.triggerPosition, 1);
}

TEST(TriggerSearch, InvertedInputTurnsAFallIntoARise) {
  SampleLayout inverted = Mono8();
  inverted.invert = true;
  const TriggerSettings up{panel::TriggerMode::Repeat, panel::TriggerSource::A,
                           panel::TriggerEdge::Up, 128};
  const std::vector<std::uint8_t> falling = {200, 200, 50, 50, 50, 50, 50, 50};
  const std::vector<std::uint8_t> none(kN, 0);
  SearchState state = StartSearch(panel::TriggerMode::Repeat, 0);
  TriggerSearch(state, up, inverted, none, false, falling);
  EXPECT_EQ(state.waitBuffers, 1);
  EXPECT_EQ(state.triggerPosition, 2);
}

TEST(TriggerSearch, ModeNoneCompletesEveryBufferFromItsFirstSample) {
  SearchState state = StartSearch(panel::TriggerMode::None, 5);
  EXPECT_EQ(state.delaySamples, 0);
  const std::vector<std::uint8_t> flat(kN, 128);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(TriggerSearch(state,
                              TriggerSettings{panel::TriggerMode::None, panel::TriggerSource::A,
                                              panel::TriggerEdge::Up, 128},
                              Mono8(), flat, true, flat));
    EXPECT_EQ(state.triggerPosition + state.delaySamples, 0);
    AfterCompletion(state, panel::TriggerMode::None);
  }
}

TEST(TriggerSearch, LongBuffersFindTheFirstCrossingPastEveryBlock) {
  // Past the first blocks of the scan, where it no longer goes frame by frame.
  for (int hit : {1, 31, 32, 33, 64, 500, 999}) {
    std::vector<std::uint8_t> bytes(1000 * 2, 0);
    for (int f = 0; f < 1000; ++f)
      bytes[static_cast<std::size_t>(f) * 2 + 1] = f < hit ? 0x80 : 0x7F;
    SearchState state = StartSearch(panel::TriggerMode::Repeat, 0);
    const std::vector<std::uint8_t> none(bytes.size(), 0);
    TriggerSearch(state,
                  TriggerSettings{panel::TriggerMode::Repeat, panel::TriggerSource::A,
                                  panel::TriggerEdge::Up, 32768},
                  SampleLayout{2, 1, 16, false}, none, false, bytes);
    EXPECT_EQ(state.triggerPosition, hit) << hit;
  }
}

}  // namespace
}  // namespace quillon::acquisition
