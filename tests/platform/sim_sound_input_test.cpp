/*
 * Tests the simulated recording device. As virtual time passes it fills queued buffers from a
 * SignalSource in order and hands them to the consumer; when no buffer is queued it drops and
 * counts the frames. CounterSource writes each frame's index, so reordering, overlap and lost
 * frames show in the samples. CaptureConsumer records the buffers it gets and the open, done and
 * close events, and queues each buffer again until StopRequeue. Guard bytes past each header's
 * length expose overruns. The real-time test runs the device on its own thread with no clock.
 */
#include "platform/sim/sim_sound_input.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "capture_consumer.h"
#include "platform/sim/sim_scheduler.h"

namespace quillon::platform::sim {
namespace {

// Each frame holds its own index (low 16 bits) on every channel.
class CounterSource : public SignalSource {
 public:
  // Writes 16-bit little-endian samples only, bytes.size() / 2 of them. The frame index is i /
  // channels, so every channel of a frame gets the same value. The format's width is ignored, so
  // use this source only with 16-bit formats.
  void Fill(std::uint64_t firstFrame, const PcmFormat& format,
            std::span<std::uint8_t> bytes) override {
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
      const auto v = static_cast<std::uint16_t>(firstFrame + i / format.channels);
      bytes[2 * i] = static_cast<std::uint8_t>(v & 0xFF);
      bytes[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
  }
};

// Reads little-endian 16-bit pairs; a trailing odd byte is skipped.
std::vector<std::uint16_t> Samples(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint16_t> s;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) s.push_back(bytes[i] | bytes[i + 1] << 8);
  return s;
}

constexpr PcmFormat kMono8k = MakePcmFormat(1, 8000, 16);
constexpr std::uint32_t kFrames = 80;  // 10 ms at 8 kHz

struct Block {
  std::array<std::uint8_t, kFrames * 2 + 4> bytes{};  // guard bytes past the end
  // The header's length leaves out the four guard bytes.
  SoundBuffer header{bytes.data(), kFrames * 2};
};

class SimSoundInputTest : public testing::Test {
 protected:
  // Prepares all three blocks but queues only the first `queued`. The first guard byte of each
  // block is then set to 0xEE, and tests check it keeps that value.
  void OpenAndQueue(int queued) {
    ASSERT_EQ(input.Open(kMono8k, consumer), SoundResult::NoError);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(input.Prepare(blocks[i].header), SoundResult::NoError);
    for (int i = 0; i < queued; ++i) ASSERT_EQ(input.Add(blocks[i].header), SoundResult::NoError);
    for (auto& b : blocks) b.bytes[kFrames * 2] = 0xEE;
  }

  SimScheduler clock;
  CounterSource source;
  SimSoundInput input{source, &clock};
  CaptureConsumer consumer{input};
  std::array<Block, 3> blocks;
};

TEST_F(SimSoundInputTest, DeliversWholeBuffersInOrderWithContiguousFrames) {
  // Running WaitIdle after each device event lets the consumer finish requeueing before the clock
  // moves on, so this test drops no frames.
  input.SetAfterEvent([this] { consumer.WaitIdle(); });
  OpenAndQueue(2);
  clock.RunFor(5);  // not started: nothing recorded, nothing dropped
  ASSERT_EQ(input.Start(), SoundResult::NoError);
  // Ten seconds at 8 kHz is 80 000 frames, which is 1000 buffers of 80.
  clock.RunFor(10'000);

  const auto buffers = consumer.Buffers();
  ASSERT_EQ(buffers.size(), 1000u);
  std::uint16_t expected = 0;
  for (const auto& b : buffers) {
    ASSERT_EQ(b.bytes.size(), kFrames * 2);
    // A delivered buffer is done and still prepared, but no longer queued.
    EXPECT_EQ(b.flags & (kBufferDone | kBufferInQueue | kBufferPrepared),
              kBufferDone | kBufferPrepared);
    // expected carries on across buffers, so the samples must run from frame 0 without a break.
    for (std::uint16_t s : Samples(b.bytes)) ASSERT_EQ(s, expected++);
  }
  EXPECT_EQ(input.DroppedFrames(), 0u);
  // The first event is the open notice 'O'.
  EXPECT_EQ(consumer.Events().front(), 'O');
  for (auto& b : blocks) EXPECT_EQ(b.bytes[kFrames * 2], 0xEE);
}

TEST_F(SimSoundInputTest, FramesWithNoBufferQueuedAreDroppedWhileTimeRuns) {
  // Without requeueing, only the two queued buffers get filled.
  consumer.StopRequeue();
  OpenAndQueue(2);
  input.Start();
  clock.RunFor(100);
  consumer.WaitIdle();
  EXPECT_EQ(consumer.Buffers().size(), 2u);
  // 100 ms at 8 kHz is 800 frames. The two buffers took 160, so 640 were dropped.
  EXPECT_EQ(input.DroppedFrames(), 800u - 2 * kFrames);

  ASSERT_EQ(input.Add(blocks[2].header), SoundResult::NoError);
  clock.RunFor(10);
  consumer.WaitIdle();
  const auto buffers = consumer.Buffers();
  ASSERT_EQ(buffers.size(), 3u);
  // The third buffer starts at frame 800, so the dropped frames still moved the source position
  // on.
  EXPECT_EQ(Samples(buffers[2].bytes).front(), 800);
  // Only the buffer after the dropped stretch says so.
  EXPECT_EQ(buffers[0].flags & kBufferGaps, 0u);
  EXPECT_EQ(buffers[1].flags & kBufferGaps, 0u);
  EXPECT_EQ(buffers[2].flags & kBufferGaps, kBufferGapBefore);
}

TEST_F(SimSoundInputTest, LostFramesFlagTheBufferTheyWereLostFromAndAQueueAgainClearsIt) {
  input.SetAfterEvent([this] { consumer.WaitIdle(); });
  OpenAndQueue(2);
  input.Start();
  clock.RunFor(5);  // half of the first buffer
  // Losing 7 frames at 40 frames into buffer 0 skips frames 40..46 inside that buffer, so its
  // sample at index 40 is frame 47.
  input.LoseFrames(7);
  clock.RunFor(40);
  const auto buffers = consumer.Buffers();
  ASSERT_GE(buffers.size(), 3u);
  const auto first = Samples(buffers[0].bytes);
  EXPECT_EQ(first[39] + 8, first[40]);  // frames 40..46 never arrived
  // Frames missing from inside a buffer set the GapWithin flag on that same buffer.
  EXPECT_EQ(buffers[0].flags & kBufferGapWithin, kBufferGapWithin);
  EXPECT_EQ(input.DroppedFrames(), 7u);
  // The consumer queued buffer 0 again: its next fill has no gap.
  for (std::size_t i = 1; i < buffers.size(); ++i) {
    EXPECT_EQ(buffers[i].flags & kBufferGaps, 0u) << i;
  }
}

TEST_F(SimSoundInputTest, ResetHandsBackQueuedBuffersAsTheyStand) {
  consumer.StopRequeue();
  // All three buffers are queued and none is requeued, so Reset has three to return.
  OpenAndQueue(3);
  input.Start();
  clock.RunFor(15);  // first buffer full, second half full
  // Close refuses while buffers are still queued.
  ASSERT_EQ(input.Close(), SoundResult::StillPlaying);
  // A buffer that is still queued cannot be unprepared.
  ASSERT_EQ(input.Unprepare(blocks[1].header), SoundResult::StillPlaying);
  ASSERT_EQ(input.Reset(), SoundResult::NoError);
  // Reset empties the queue and stops recording.
  EXPECT_EQ(input.QueuedBuffers(), 0);
  clock.RunFor(100);  // stopped: nothing more
  ASSERT_EQ(input.Close(), SoundResult::NoError);
  EXPECT_FALSE(input.IsOpen());
  consumer.WaitIdle();

  const auto buffers = consumer.Buffers();
  ASSERT_EQ(buffers.size(), 3u);
  EXPECT_EQ(buffers[0].bytes.size(), kFrames * 2);
  EXPECT_EQ(buffers[1].bytes.size(), kFrames);  // 40 frames of 2 bytes
  // Buffer 1's data continue from frame 80, right after buffer 0.
  EXPECT_EQ(Samples(buffers[1].bytes).front(), kFrames);
  // The third buffer was never touched, so it comes back empty.
  EXPECT_EQ(buffers[2].bytes.size(), 0u);
  for (const auto& b : buffers) EXPECT_EQ(b.flags & (kBufferDone | kBufferInQueue), kBufferDone);
  // The events are the open, three returned buffers, and the close.
  EXPECT_EQ(consumer.Events(), "ODDDC");
  EXPECT_EQ(input.DroppedFrames(), 0u);
}

TEST_F(SimSoundInputTest, CallsAreCheckedLikeThePlatformDoes) {
  SoundBuffer& b = blocks[0].header;
  // The unary plus turns each captureless lambda into a function pointer, so they share one list.
  // Every call except Open returns InvalidHandle before the device is open.
  for (auto call : {+[](SimSoundInput&in, SoundBuffer&x) { return in.Prepare(x); },
                    +[](SimSoundInput&in, SoundBuffer&x) { return in.Unprepare(x); },
                    +[](SimSoundInput&in, SoundBuffer&x) { return in.Add(x); },
                    +[](SimSoundInput&in, SoundBuffer&) { return in.Start(); },
                    +[](SimSoundInput&in, SoundBuffer&) { return in.Reset(); },
                    +[](SimSoundInput&in, SoundBuffer&) { return in.Close(); }}) {
    EXPECT_EQ(call(input, b), SoundResult::InvalidHandle);
  }
  PcmFormat odd = kMono8k;
  // A 24-bit sample width is refused.
  odd.bitsPerSample = 24;
  EXPECT_EQ(input.Open(odd, consumer), SoundResult::BadFormat);
  ASSERT_EQ(input.Open(kMono8k, consumer), SoundResult::NoError);
  // A second Open on an open device reports Allocated.
  EXPECT_EQ(input.Open(kMono8k, consumer), SoundResult::Allocated);
  // Add before Prepare returns Unprepared.
  EXPECT_EQ(input.Add(b), SoundResult::Unprepared);
  EXPECT_EQ(input.Prepare(b), SoundResult::NoError);
  EXPECT_EQ(b.flags, kBufferPrepared);
  EXPECT_EQ(input.Add(b), SoundResult::NoError);
  // Adding a buffer that is already queued returns StillPlaying and does not queue it twice.
  EXPECT_EQ(input.Add(b), SoundResult::StillPlaying);
  EXPECT_EQ(input.QueuedBuffers(), 1);
}

TEST_F(SimSoundInputTest, PlannedFailuresReturnTheirResultAndDoNothing) {
  // A planned Open failure returns its code and leaves the device closed. It applies once, so the
  // Open inside OpenAndQueue succeeds.
  input.FailAt(SoundStep::Open, SoundResult::NoDriver);
  EXPECT_EQ(input.Open(kMono8k, consumer), SoundResult::NoDriver);
  EXPECT_FALSE(input.IsOpen());

  // With the count of 1, the first Add succeeds, the second fails with NoMem, and the third
  // succeeds again.
  input.FailAt(SoundStep::Add, SoundResult::NoMem, 1);
  input.FailAt(SoundStep::Start, SoundResult::InvalidHandle);
  consumer.StopRequeue();
  OpenAndQueue(1);
  EXPECT_EQ(input.Add(blocks[1].header), SoundResult::NoMem);
  EXPECT_EQ(input.Add(blocks[2].header), SoundResult::NoError);
  EXPECT_EQ(input.QueuedBuffers(), 2);
  EXPECT_EQ(input.Start(), SoundResult::InvalidHandle);
  clock.RunFor(100);
  EXPECT_EQ(input.QueuedBuffers(), 2);  // the failed Start recorded nothing
  EXPECT_EQ(input.Start(), SoundResult::NoError);
  clock.RunFor(20);
  // 20 ms is 160 frames, which fills both queued buffers of 80.
  EXPECT_EQ(input.QueuedBuffers(), 0);
  consumer.WaitIdle();
  // One open and two returned buffers: the failed Add queued nothing to return.
  EXPECT_EQ(consumer.Events(), "ODD");
}

// With no clock given, the device records in real time on its own thread.
TEST(SimSoundInputRealTime, RecordsOnItsOwnThreadUntilReset) {
  CounterSource source;
  SimSoundInput input(source);
  CaptureConsumer consumer(input);
  std::array<Block, 3> blocks;
  ASSERT_EQ(input.Open(kMono8k, consumer), SoundResult::NoError);
  for (auto& b : blocks) {
    input.Prepare(b.header);
    input.Add(b.header);
  }
  ASSERT_EQ(input.Start(), SoundResult::NoError);
  EXPECT_TRUE(consumer.WaitForBuffers(20));  // 200 ms of sound
  // With requeueing stopped, the buffers Reset returns stay out of the queue.
  consumer.StopRequeue();
  ASSERT_EQ(input.Reset(), SoundResult::NoError);
  consumer.WaitIdle();
  ASSERT_EQ(input.Close(), SoundResult::NoError);
  consumer.WaitIdle();

  // In order and never overlapping; gaps only where frames were dropped.
  std::uint64_t next = 0;
  // Frames dropped by the real-time device show as jumps between buffers. Their sum must match
  // DroppedFrames modulo the 16-bit counter.
  std::uint64_t gaps = 0;
  for (const auto& b : consumer.Buffers()) {
    const auto s = Samples(b.bytes);
    for (std::size_t i = 1; i < s.size(); ++i)
      ASSERT_EQ(s[i], static_cast<std::uint16_t>(s[0] + i));
    // Buffers that Reset returned empty have no samples to check.
    if (s.empty()) continue;
    // Subtracting as uint16 copes with the counter wrapping around.
    const auto gap = static_cast<std::uint16_t>(s[0] - next);
    gaps += gap;
    // Only a jump after an earlier buffer should set GapBefore. next is 0 before the first buffer.
    EXPECT_EQ((b.flags & kBufferGapBefore) != 0, gap != 0 && next != 0) << s[0];
    next = static_cast<std::uint16_t>(s.back() + 1);
  }
  EXPECT_EQ(gaps, input.DroppedFrames() % 65536);
  // The close notice is the last event.
  EXPECT_EQ(consumer.Events().back(), 'C');
}

}  // namespace
}  // namespace quillon::platform::sim
