/*
 * Tests the simulated playback device, which plays queued buffers on a virtual clock. It repeats
 * loop-flagged buffers their set number of times, plays silence (128 at 8 bits) when nothing is
 * queued, and reports each finished buffer through OnDone. The fixture's tap gets every played
 * frame with its position, so heard holds the whole output. DoneLog keeps the time and flags of
 * each completion and may call back into the device from OnDone. The real-time test runs the same
 * device on its own thread without a scheduler.
 */
#include "platform/sim/sim_sound_output.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/sim/sim_scheduler.h"

namespace quillon::platform::sim {
namespace {

constexpr PcmFormat kMono8k8 = MakePcmFormat(1, 8000, 8);

// Keeps the time of every completion; react() may call back into the device,
// as the playback engine refills a sweep from inside OnDone.
class DoneLog : public SoundOutputEvents {
 public:
  // Without a clock, every completion time is 0.
  explicit DoneLog(const Scheduler* clock = nullptr) : clock_(clock) {}
  void OnDone(SoundBuffer& buffer) override {
    std::lock_guard lock(mutex_);
    // The flags are copied at completion, since react may change the buffer's flags later.
    done.push_back({&buffer, clock_ ? clock_->Now() : 0, buffer.flags});
    changed_.notify_all();
    // react runs with the mutex held, so it must not call WaitFor.
    if (react) react(buffer);
  }
  bool WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    // Waits at most ten seconds; false means fewer than n completions arrived.
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return done.size() >= n; });
  }
  struct Done {
    SoundBuffer* buffer;
    std::int64_t at;
    std::uint32_t flags;
  };
  std::vector<Done> done;
  std::function<void(SoundBuffer&)> react;

 private:
  const Scheduler* clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
};

// A second of 8-bit frames whose bytes count 1, 2, 3 … (never the silence 128).
struct Second {
  explicit Second(std::uint8_t mark = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(i % 100 + mark);
  }
  std::array<std::uint8_t, 8000> bytes{};
  // 8000 bytes are one second of mono 8-bit sound at 8 kHz.
  SoundBuffer header{bytes.data(), 8000, 0, 0, 0, 0};
};

class SimSoundOutputTest : public testing::Test {
 protected:
  SimSoundOutputTest() {
    output.SetTap(
        [this](std::span<const std::uint8_t> frames, const PcmFormat&, std::uint64_t first) {
          // first must equal the number of frames already heard, so frames arrive in order with no
          // gaps.
          EXPECT_EQ(first, heard.size());
          heard.insert(heard.end(), frames.begin(), frames.end());
        });
  }
  // Flags and loops are set before Prepare.
  void Queue(Second& s, std::uint32_t flags, std::uint32_t loops) {
    s.header.flags = flags;
    s.header.loops = loops;
    ASSERT_EQ(output.Prepare(s.header), SoundResult::NoError);
    ASSERT_EQ(output.Write(s.header), SoundResult::NoError);
  }

  SimScheduler clock;
  SimSoundOutput output{&clock};
  DoneLog log{&clock};
  std::vector<std::uint8_t> heard;
};

TEST_F(SimSoundOutputTest, ALoopForeverBufferRepeatsSeamlesslyUntilReset) {
  Second s;
  ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
  // The buffer loops forever, so no OnDone comes until Reset.
  Queue(s, kBufferBeginLoop | kBufferEndLoop, kLoopForever);
  clock.RunFor(5000);
  EXPECT_TRUE(log.done.empty());
  // Five seconds at 8000 frames a second is 40 000 bytes.
  ASSERT_EQ(heard.size(), 40'000u);
  for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], s.bytes[i % 8000]) << i;
  // While the buffer is queued, both Unprepare and Close refuse.
  EXPECT_EQ(output.Unprepare(s.header), SoundResult::StillPlaying);
  EXPECT_EQ(output.Close(), SoundResult::StillPlaying);

  ASSERT_EQ(output.Reset(), SoundResult::NoError);
  // Reset hands the looping buffer back at once, at virtual time 5000.
  ASSERT_EQ(log.done.size(), 1u);
  EXPECT_EQ(log.done[0].at, 5000);
  EXPECT_EQ(log.done[0].flags & (kBufferDone | kBufferInQueue), kBufferDone);
  EXPECT_EQ(output.QueuedBuffers(), 0);
  clock.RunFor(100);  // idle after Reset: silence
  EXPECT_EQ(heard.back(), 128);
  // That is 40 000 frames of tone plus 800 frames of silence in the 100 ms after Reset.
  EXPECT_EQ(output.PlayedFrames(), 40'800u);
  EXPECT_EQ(output.Unprepare(s.header), SoundResult::NoError);
  EXPECT_EQ(output.Close(), SoundResult::NoError);
  EXPECT_FALSE(output.IsOpen());
}

TEST_F(SimSoundOutputTest, OnePlayBuffersCompleteWhenTheirLastFramePlaysAndMayBeRefilledThere) {
  // A sweep of five seconds through two buffers, each refilled in OnDone.
  std::array<Second, 2> ring{Second(0), Second(100)};
  // The first three completions are refilled and later ones are not. That makes five completions,
  // 0, 1, 0, 1, 0, and five Writes in all.
  int refills = 0;
  log.react = [&](SoundBuffer& b) {
    if (++refills > 3) return;
    // A buffer handed back in OnDone is no longer queued, so it can be unprepared and written
    // again from inside the callback.
    ASSERT_EQ(output.Unprepare(b), SoundResult::NoError);
    b.flags = kBufferBeginLoop | kBufferEndLoop;
    b.loops = 1;
    ASSERT_EQ(output.Prepare(b), SoundResult::NoError);
    ASSERT_EQ(output.Write(b), SoundResult::NoError);
  };
  ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
  clock.RunFor(250);  // silence before the first Write
  Queue(ring[0], kBufferBeginLoop | kBufferEndLoop, 1);
  Queue(ring[1], kBufferBeginLoop | kBufferEndLoop, 1);
  clock.RunFor(6000);

  ASSERT_EQ(log.done.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // The buffers are written at 250 ms and each lasts 1000 ms, so completions fall at 1250, 2250
    // and on to 5250.
    EXPECT_EQ(log.done[i].at, 1250 + 1000 * static_cast<std::int64_t>(i));
    EXPECT_EQ(log.done[i].buffer, &ring[i % 2].header);
  }
  EXPECT_EQ(output.Writes(), 5);
  // 6250 ms at 8 frames a millisecond: 250 ms of silence, five seconds of sweep, then 1000 ms of
  // silence.
  ASSERT_EQ(heard.size(), 6250u * 8);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const std::size_t t = i / 8;  // ms
    const std::uint8_t expected =
        t < 250 || t >= 5250 ? 128 : ring[(i - 2000) / 8000 % 2].bytes[(i - 2000) % 8000];
    ASSERT_EQ(heard[i], expected) << i;
  }
}

TEST_F(SimSoundOutputTest, LoopCountsAndUnloopedBuffersPlayTheirTimes) {
  struct Case {
    std::uint32_t flags, loops;
    std::int64_t doneAt;
  };
  for (const Case c : {Case{kBufferBeginLoop | kBufferEndLoop, 3, 3000},
                       Case{kBufferBeginLoop | kBufferEndLoop, 0, 1000}, Case{0, 5, 1000}}) {
    Second s;
    heard.clear();
    log.done.clear();
    const std::int64_t start = clock.Now();
    ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
    Queue(s, c.flags, c.loops);
    clock.RunFor(10'000);
    ASSERT_EQ(log.done.size(), 1u) << c.loops;
    EXPECT_EQ(log.done[0].at - start, c.doneAt) << c.loops;
    // PlayedFrames counts silence too, from the latest Open, so every case sees 10 s × 8000 = 80
    // 000 frames.
    EXPECT_EQ(output.PlayedFrames(), 80'000u);
    ASSERT_EQ(output.Close(), SoundResult::NoError);
  }
}

TEST_F(SimSoundOutputTest, ResetHandsBackUnfinishedBuffersInOrder) {
  std::array<Second, 3> s;
  ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
  // Three one-second buffers without loops. After 1.5 s the first has finished and the second is
  // half played.
  for (auto& b : s) Queue(b, 0, 0);
  clock.RunFor(1500);
  ASSERT_EQ(output.Reset(), SoundResult::NoError);
  ASSERT_EQ(log.done.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(log.done[i].buffer, &s[i].header);
    // The first finished by itself at 1000. Reset returns the other two at 1500, in queue order.
    EXPECT_EQ(log.done[i].at, i == 0 ? 1000 : 1500);
  }
  // Writing again after Reset starts from the buffer's beginning.
  Queue(s[1], 0, 0);
  clock.RunFor(1000);
  ASSERT_EQ(log.done.size(), 4u);
  // Written again at 1500, the buffer plays its full second and finishes at 2500.
  EXPECT_EQ(log.done[3].at, 2500);
  // Byte 12 000 of heard is the first played after the new Write, and it is the buffer's first
  // byte.
  EXPECT_EQ(heard[1500 * 8], s[1].bytes[0]);
}

TEST_F(SimSoundOutputTest, CallsAreCheckedAndPlannedFailuresDoNothing) {
  Second s;
  // Before Open, each call returns InvalidHandle.
  EXPECT_EQ(output.Prepare(s.header), SoundResult::InvalidHandle);
  EXPECT_EQ(output.Write(s.header), SoundResult::InvalidHandle);
  EXPECT_EQ(output.Reset(), SoundResult::InvalidHandle);
  EXPECT_EQ(output.Close(), SoundResult::InvalidHandle);
  // Three channels are refused as BadFormat.
  EXPECT_EQ(output.Open(MakePcmFormat(3, 8000, 8), log), SoundResult::BadFormat);

  output.FailAt(SoundStep::Open, SoundResult::Sync);
  // The planned failure applies once, so the next Open succeeds.
  EXPECT_EQ(output.Open(kMono8k8, log), SoundResult::Sync);
  ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
  EXPECT_EQ(output.Open(kMono8k8, log), SoundResult::Allocated);
  EXPECT_EQ(output.Write(s.header), SoundResult::Unprepared);

  output.FailAt(SoundStep::Write, SoundResult::NoMem);
  ASSERT_EQ(output.Prepare(s.header), SoundResult::NoError);
  // A failed Write queues nothing, and Writes does not count it.
  EXPECT_EQ(output.Write(s.header), SoundResult::NoMem);
  EXPECT_EQ(output.QueuedBuffers(), 0);
  EXPECT_EQ(output.Writes(), 0);
  output.FailAt(SoundStep::Reset, SoundResult::NotSupported);
  EXPECT_EQ(output.Reset(), SoundResult::NotSupported);
  output.FailAt(SoundStep::Close, SoundResult::NoDriver);
  EXPECT_EQ(output.Close(), SoundResult::NoDriver);
  // A failed Close leaves the device open.
  EXPECT_TRUE(output.IsOpen());
  EXPECT_EQ(output.Close(), SoundResult::NoError);
}

TEST(SimSoundOutputRealTime, PlaysOnItsOwnThreadUntilReset) {
  SimSoundOutput output;
  DoneLog log;
  std::array<std::uint8_t, 400> shortBuffer{};  // 50 ms
  SoundBuffer once{shortBuffer.data(), 400, 0, 0, 0, 1};
  Second forever;
  forever.header.flags = kBufferBeginLoop | kBufferEndLoop;
  forever.header.loops = kLoopForever;
  ASSERT_EQ(output.Open(kMono8k8, log), SoundResult::NoError);
  output.Prepare(once);
  output.Prepare(forever.header);
  output.Write(once);
  output.Write(forever.header);
  // The 50 ms buffer finishes while the looping one keeps playing. Only Reset hands the loop back.
  ASSERT_TRUE(log.WaitFor(1));
  EXPECT_EQ(log.done[0].buffer, &once);
  EXPECT_GE(output.PlayedFrames(), 400u);
  ASSERT_EQ(output.Reset(), SoundResult::NoError);
  ASSERT_TRUE(log.WaitFor(2));
  EXPECT_EQ(log.done[1].buffer, &forever.header);
  output.Unprepare(once);
  output.Unprepare(forever.header);
  EXPECT_EQ(output.Close(), SoundResult::NoError);
}

}  // namespace
}  // namespace quillon::platform::sim
