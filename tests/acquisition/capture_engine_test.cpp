#include "acquisition/capture_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "capture_rig.h"
#include "platform/sim/signal_source.h"

namespace quillon::acquisition {
namespace {

namespace ids = panel::ids;
using platform::SoundResult;
using platform::sim::SoundStep;

constexpr std::uint64_t kPeriod = 1024;  // frames of the sawtooth on channel A

// Channel A rises from −32768 by 64 a frame and falls back every 1024 frames,
// crossing 0 (count 32768) upwards at phase 512.
std::int16_t Saw(std::uint64_t frame) {
  return static_cast<std::int16_t>(static_cast<int>(frame % kPeriod) * 64 - 32768);
}

std::unique_ptr<CaptureRig> SawRig() {
  auto rig = std::make_unique<CaptureRig>(std::make_unique<CounterSource>(Saw));
  rig->Choose(ids::kSamplingChannels, "A&B");
  return rig;
}

// Channel B holds the frame index: a record is a contiguous run of it.
void ExpectContiguous(const std::vector<std::uint16_t>& b, std::size_t record) {
  for (std::size_t i = 1; i < b.size(); ++i) {
    const auto expected = static_cast<std::uint16_t>(b[i - 1] + 1);
    ASSERT_EQ(b[i], expected) << "record " << record << " breaks at sample " << i;
  }
}

std::uint64_t PhaseOfFirstSample(const std::vector<std::uint16_t>& b) {
  return static_cast<std::uint16_t>(b[0] ^ 0x8000) % kPeriod;  // counts back to the raw index
}

TEST(CaptureEngine, RepeatModeRecordsStartAtTheTriggerAndThrottleToEverySevenTicks) {
  auto rig = SawRig();
  rig->engine->RunStop();
  ASSERT_TRUE(rig->engine->Running());
  rig->Run(1000);
  ASSERT_GE(rig->recordsA.size(), 3u);
  for (std::size_t r = 0; r < rig->recordsA.size(); ++r) {
    ASSERT_EQ(rig->recordsA[r].size(), 441u);
    EXPECT_EQ(rig->recordsA[r][0], 32768) << r;  // the first sample at or above the level
    EXPECT_EQ(PhaseOfFirstSample(rig->recordsB[r]), 512u) << r;
    ExpectContiguous(rig->recordsB[r], r);
    // The throttle lets one through every seven 30 ms ticks; the record
    // itself comes with the next trigger after that.
    if (r > 0) {
      EXPECT_GT(rig->recordTimes[r] - rig->recordTimes[r - 1], 180) << r;
    }
  }
  EXPECT_EQ(rig->devices.Clicks(), 1);
  rig->engine->RunStop();
  EXPECT_FALSE(rig->engine->Running());
  EXPECT_FALSE(rig->devices.Input().IsOpen());
  EXPECT_TRUE(rig->ui.messages.empty());
}

TEST(CaptureEngine, ModeNoneDeliversAtMostEvery210MsAndWaitsForTheShownViews) {
  auto rig = SawRig();
  rig->Choose(ids::kTriggerMode, "None");
  rig->engine->RunStop();
  rig->Run(2100);
  // Every 10 ms buffer completes a record, but the screen takes one per 210 ms.
  EXPECT_GE(rig->recordsA.size(), 9u);
  EXPECT_LE(rig->recordsA.size(), 11u);

  // A shown view that has not drawn holds the next record back; a hidden one does not.
  rig->viewsDrawAtOnce = false;
  const std::size_t before = rig->recordsA.size();
  rig->Run(1000);
  EXPECT_EQ(rig->recordsA.size(), before + 1);
  rig->engine->ViewDrawn(View::Scope);
  rig->spectrumShown = false;
  rig->Run(300);
  EXPECT_EQ(rig->recordsA.size(), before + 2);
}

TEST(CaptureEngine, SingleStopsAfterOneRecordAndRunStopArmsAgain) {
  auto rig = SawRig();
  rig->Choose(ids::kTriggerMode, "Single");
  rig->engine->RunStop();
  rig->Run(500);
  EXPECT_EQ(rig->recordsA.size(), 1u);
  EXPECT_FALSE(rig->engine->Running());
  rig->engine->RunStop();
  rig->Run(500);
  EXPECT_EQ(rig->recordsA.size(), 2u);
  EXPECT_FALSE(rig->engine->Running());
  EXPECT_EQ(PhaseOfFirstSample(rig->recordsB[1]), 512u);
}

// The input loses a few frames every 7 ms for a while, so that nearly every
// 10 ms buffer has a gap: no record across one reaches the document, the
// host hears of each dropped, and whole records follow once the losses stop.
TEST(CaptureEngine, ARecordAcrossFramesTheInputLostIsDroppedAndCounted) {
  for (const std::string mode : {"None", "Repeat", "Single"}) {
    SCOPED_TRACE(mode);
    auto rig = SawRig();
    rig->Choose(ids::kTriggerMode, mode);
    rig->SetText(ids::kTriggerDelay, "30%");  // records straddle two buffers
    rig->engine->RunStop();
    for (int i = 0; i < 100; ++i) {
      rig->Run(7);
      rig->devices.Input().LoseFrames(5);
    }
    const std::size_t duringLosses = rig->recordsB.size();
    rig->Run(1000);
    ASSERT_GT(rig->recordsB.size(), duringLosses);
    // A free run's first record is the buffer held back at the start, which
    // the device never filled: silence, not a gap.
    for (std::size_t r = mode == "None" ? 1 : 0; r < rig->recordsB.size(); ++r) {
      ExpectContiguous(rig->recordsB[r], r);
    }
    ASSERT_FALSE(rig->droppedReports.empty());
    EXPECT_EQ(rig->droppedReports.back(), rig->engine->DroppedRecords());
    EXPECT_EQ(rig->droppedReports.back(), rig->droppedReports.size());
    EXPECT_TRUE(rig->ui.messages.empty());
  }
}

TEST(CaptureEngine, ASignalThatNeverCrossesLeavesThePreviousRecord) {
  auto rig = SawRig();
  rig->Choose(ids::kTriggerMode, "Single");
  rig->engine->RunStop();
  rig->Run(300);
  ASSERT_EQ(rig->recordsA.size(), 1u);
  const std::vector<std::uint16_t> shown = rig->document->channelA.samples;

  rig->SetText(ids::kTriggerLevel, "100%");  // the saw tops out at count 65472
  rig->engine->RunStop();
  rig->Run(1000);
  EXPECT_EQ(rig->recordsA.size(), 1u);
  EXPECT_TRUE(rig->engine->Running());
  EXPECT_EQ(rig->document->channelA.samples, shown);
}

TEST(CaptureEngine, AParameterChangeRestartsOnceWithoutTheClick) {
  auto rig = SawRig();
  rig->engine->RunStop();
  rig->Run(100);
  ASSERT_EQ(rig->devices.Clicks(), 1);

  rig->engine->RequestRestart();
  EXPECT_FALSE(rig->engine->Running());
  EXPECT_TRUE(rig->engine->RestartPending());
  rig->engine->RequestRestart();  // a second change before the restart completes
  rig->Run(10);
  EXPECT_TRUE(rig->engine->Running());
  EXPECT_FALSE(rig->engine->RestartPending());
  rig->Run(500);
  EXPECT_EQ(rig->devices.Clicks(), 1);
  EXPECT_TRUE(rig->ui.messages.empty());  // no second open of a busy device
  EXPECT_GE(rig->recordsA.size(), 2u);

  rig->engine->RunStop();  // the next start clicks again
  rig->engine->RunStop();
  EXPECT_EQ(rig->devices.Clicks(), 2);
}

// Holds back the tasks the capture thread posts, as a busy message queue would.
class HoldingScheduler : public platform::Scheduler {
 public:
  explicit HoldingScheduler(platform::Scheduler& inner) : inner_(inner) {}
  void Post(Task task) override {
    if (hold) {
      held.push_back(std::move(task));
    } else {
      inner_.Post(std::move(task));
    }
  }
  bool SetTimer(const void* owner, int id, int periodMs, Task handler) override {
    return inner_.SetTimer(owner, id, periodMs, std::move(handler));
  }
  void KillTimer(const void* owner, int id) override { inner_.KillTimer(owner, id); }
  bool SingleShot(int delayMs, Task handler) override {
    return inner_.SingleShot(delayMs, std::move(handler));
  }
  std::int64_t Now() const override { return inner_.Now(); }
  void Release() {
    hold = false;
    for (Task& t : held) inner_.Post(std::move(t));
    held.clear();
  }

  bool hold = true;
  std::vector<Task> held;

 private:
  platform::Scheduler& inner_;
};

TEST(CaptureEngine, AStopWhileARecordWaitsStillCopiesIt) {
  // The device runs on the rig's clock; the engine's timers and posts go
  // through `holding` to a clock of their own.
  platform::sim::SimScheduler engineClock;
  HoldingScheduler holding(engineClock);
  CaptureRig rig(std::make_unique<CounterSource>(Saw), &holding);
  rig.Choose(ids::kSamplingChannels, "A&B");
  rig.engine->RunStop();
  while (!rig.engine->RecordReady() && rig.scheduler.Now() < 1000) rig.Run(1);
  ASSERT_TRUE(rig.engine->RecordReady());
  ASSERT_EQ(holding.held.size(), 1u);

  rig.engine->RunStop();  // stop before the record-ready message is handled
  rig.Run(50);            // later notifications are ignored
  holding.Release();
  engineClock.RunPending();
  ASSERT_EQ(rig.recordsA.size(), 1u);
  EXPECT_EQ(PhaseOfFirstSample(rig.recordsB[0]), 512u);
  ExpectContiguous(rig.recordsB[0], 0);
}

TEST(CaptureEngine, ZeroPointsIsRefusedAndTheBoxShowsOne) {
  auto rig = SawRig();
  rig->SetText(ids::kRecordLength, "0");
  rig->engine->RunStop();
  EXPECT_FALSE(rig->engine->Running());
  ASSERT_EQ(rig->ui.messages.size(), 1u);
  EXPECT_EQ(rig->ui.messages[0], "Number of Sampling Points can not be zero!");
  EXPECT_EQ(rig->toolbars.Control(ids::kRecordLength).text, "1");
}

struct DeviceFailure {
  SoundStep step;
  SoundResult result;
  int skip;
  std::vector<std::string> messages;  // none when the result is not reported at that step
  bool runningAfterStart;
};

class CaptureDeviceErrors : public ::testing::TestWithParam<DeviceFailure> {};

TEST_P(CaptureDeviceErrors, ShowTheirNameAndLeaveTheStatedState) {
  const DeviceFailure f = GetParam();
  auto rig = SawRig();
  rig->devices.Input().FailAt(f.step, f.result, f.skip);
  rig->engine->RunStop();
  const bool atStop = f.step == SoundStep::Reset || f.step == SoundStep::Close;
  if (atStop) {
    rig->Run(100);
    rig->engine->RunStop();
  }
  EXPECT_EQ(rig->ui.messages, f.messages);
  if (!atStop) {
    EXPECT_EQ(rig->engine->Running(), f.runningAfterStart);
    // A start that failed with the device open is undone by the next Run/Stop.
    if (rig->engine->Running()) rig->engine->RunStop();
    EXPECT_FALSE(rig->engine->Running());
    EXPECT_FALSE(rig->devices.Input().IsOpen());
  }
  rig->Run(100);
  EXPECT_TRUE(rig->recordsA.empty() || atStop);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, CaptureDeviceErrors,
    ::testing::Values(
        DeviceFailure{SoundStep::Open, SoundResult::NoDriver, 0, {"MMSYSERR_NODRIVER"}, false},
        DeviceFailure{
            SoundStep::Open, SoundResult::BadDeviceId, 0, {"MMSYSERR_BADDEVICEID"}, false},
        DeviceFailure{SoundStep::Open, SoundResult::Allocated, 0, {"MMSYSERR_ALLOCATED"}, false},
        DeviceFailure{SoundStep::Open, SoundResult::NoMem, 0, {"MMSYSERR_NOMEM"}, false},
        DeviceFailure{SoundStep::Open, SoundResult::BadFormat, 0, {"WAVERR_BADFORMAT"}, false},
        DeviceFailure{SoundStep::Open, SoundResult::Sync, 0, {}, false},
        DeviceFailure{SoundStep::Prepare, SoundResult::NoMem, 3, {"MMSYSERR_NOMEM"}, true},
        DeviceFailure{
            SoundStep::Prepare, SoundResult::InvalidHandle, 0, {"MMSYSERR_INVALHANDLE"}, true},
        DeviceFailure{SoundStep::Add, SoundResult::Unprepared, 1, {"WAVERR_UNPREPARED"}, true},
        DeviceFailure{SoundStep::Add, SoundResult::NoDriver, 0, {"MMSYSERR_NODRIVER"}, true},
        DeviceFailure{SoundStep::Start, SoundResult::NoMem, 0, {"MMSYSERR_NOMEM"}, true},
        // A reset that failed leaves the buffers queued, so the close fails too.
        DeviceFailure{SoundStep::Reset,
                      SoundResult::NoDriver,
                      0,
                      {"MMSYSERR_NODRIVER", "WAVERR_STILLPLAYING"},
                      false},
        DeviceFailure{
            SoundStep::Close, SoundResult::StillPlaying, 0, {"WAVERR_STILLPLAYING"}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CaptureEngine, TenMinutesAt96kHzStereoIn50PointBuffersLoseNothing) {
  auto rig = SawRig();
  rig->Choose(ids::kSamplingFrequency, "96000H");
  rig->SetText(ids::kRecordLength, "50");
  rig->SetText(ids::kTriggerDelay, "50%");
  rig->engine->RunStop();
  rig->Run(10 * 60 * 1000);
  EXPECT_EQ(rig->devices.Input().DroppedFrames(), 0u);
  ASSERT_GE(rig->recordsA.size(), 2500u);
  for (std::size_t r = 0; r < rig->recordsB.size(); ++r) {
    ASSERT_EQ(rig->recordsB[r].size(), 50u);
    ExpectContiguous(rig->recordsB[r], r);
    // 50 % of 50 points after the rise through 0.
    ASSERT_EQ(PhaseOfFirstSample(rig->recordsB[r]), 512u + 25u) << r;
  }
  rig->engine->RunStop();
}

}  // namespace
}  // namespace quillon::acquisition
