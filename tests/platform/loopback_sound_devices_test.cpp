#include "platform/sim/loopback_sound_devices.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "capture_consumer.h"
#include "platform/sim/pcm_sample.h"
#include "platform/sim/sim_scheduler.h"

namespace quillon::platform::sim {
namespace {

class NoDone : public SoundOutputEvents {
 public:
  void OnDone(SoundBuffer&) override { ++done; }
  int done = 0;
};

// Runs the pair: the output plays one second of `played` (opened at 0, the
// buffer written at once), the input records `ms` in 10 ms buffers from
// startMs on. Returns what the input recorded, in order.
std::vector<std::uint8_t> RecordThroughCable(const PcmFormat& out, std::vector<std::uint8_t> played,
                                             const PcmFormat& in, std::int64_t startMs,
                                             std::int64_t ms) {
  SimScheduler clock;
  LoopbackSoundDevices pair(&clock, 20);
  NoDone done;
  CaptureConsumer consumer(pair.Input());
  pair.Input().SetAfterEvent([&] { consumer.WaitIdle(); });

  SoundBuffer header{played.data(), static_cast<std::uint32_t>(played.size())};
  EXPECT_EQ(pair.Output().Open(out, done), SoundResult::NoError);
  pair.Output().Prepare(header);
  EXPECT_EQ(pair.Output().Write(header), SoundResult::NoError);
  clock.RunFor(startMs);

  const std::uint32_t bytes = in.avgBytesPerSec / 100;
  std::array<std::vector<std::uint8_t>, 3> blocks;
  std::array<SoundBuffer, 3> headers;
  EXPECT_EQ(pair.Input().Open(in, consumer), SoundResult::NoError);
  for (int i = 0; i < 3; ++i) {
    blocks[i].resize(bytes);
    headers[i] = SoundBuffer{blocks[i].data(), bytes};
    pair.Input().Prepare(headers[i]);
    pair.Input().Add(headers[i]);
  }
  pair.Input().Start();
  clock.RunFor(ms);
  EXPECT_EQ(done.done, 1);
  EXPECT_EQ(pair.Output().Close(), SoundResult::NoError);
  clock.RunFor(100);  // a closed output: the cable carries silence
  consumer.StopRequeue();
  pair.Input().Reset();
  consumer.WaitIdle();

  std::vector<std::uint8_t> recorded;
  for (const auto& b : consumer.Buffers()) recorded.insert(recorded.end(), b.bytes.begin(), b.bytes.end());
  EXPECT_EQ(recorded.size(), static_cast<std::size_t>((ms + 100) * in.avgBytesPerSec / 1000));
  return recorded;
}

TEST(LoopbackSoundDevices, EqualFormatsGiveTheWrittenSamplesBackAfterTheLatency) {
  const PcmFormat format = MakePcmFormat(2, 8000, 16);
  std::vector<std::uint8_t> played(8000 * 4);
  for (std::size_t i = 0; i < played.size(); ++i) played[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  // The input starts 37 ms after the output: its frame j hears output
  // frame j + 37·8 − 20·8.
  const auto recorded = RecordThroughCable(format, played, format, 37, 1500);
  const std::size_t shift = (37 - 20) * 8 * 4;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const std::size_t k = i + shift;
    ASSERT_EQ(recorded[i], k < played.size() ? played[k] : 0) << i;
  }
}

TEST(LoopbackSoundDevices, TheInputTakesItsOwnRateChannelsAndResolution) {
  struct Case {
    PcmFormat out, in;
    std::int16_t (*outSample)(std::size_t frame, int channel);
  };
  const Case cases[] = {
      // 16-bit stereo at 8 kHz into 8-bit mono at 4 kHz: channel A, every
      // second frame, the top byte.
      {MakePcmFormat(2, 8000, 16), MakePcmFormat(1, 4000, 8),
       [](std::size_t k, int ch) { return static_cast<std::int16_t>(ch == 0 ? k * 37 : -1000); }},
      // 8-bit mono into 16-bit stereo: both channels, shifted up.
      {MakePcmFormat(1, 8000, 8), MakePcmFormat(2, 8000, 16),
       [](std::size_t k, int) { return static_cast<std::int16_t>((k % 256 - 128) * 256); }},
  };
  for (const Case& c : cases) {
    const int outStep = BytesPerSample(c.out.bitsPerSample);
    std::vector<std::uint8_t> played(c.out.avgBytesPerSec);
    for (std::size_t k = 0; k < played.size() / c.out.blockAlign; ++k) {
      for (int ch = 0; ch < c.out.channels; ++ch) {
        WriteSample(&played[k * c.out.blockAlign + ch * outStep], c.out.bitsPerSample, c.outSample(k, ch));
      }
    }
    const auto recorded = RecordThroughCable(c.out, played, c.in, 0, 1500);
    const std::size_t outFrames = c.out.samplesPerSec;
    const int inStep = BytesPerSample(c.in.bitsPerSample);
    for (std::size_t j = 0; j < recorded.size() / c.in.blockAlign; ++j) {
      const auto k = static_cast<std::int64_t>(j * c.out.samplesPerSec / c.in.samplesPerSec) -
                     20 * static_cast<std::int64_t>(c.out.samplesPerSec) / 1000;
      for (int ch = 0; ch < c.in.channels; ++ch) {
        const bool heard = k >= 0 && k < static_cast<std::int64_t>(outFrames);
        const std::int16_t expected = heard ? c.outSample(static_cast<std::size_t>(k), 0) : 0;
        const std::uint8_t* at = &recorded[j * c.in.blockAlign + ch * inStep];
        std::array<std::uint8_t, 2> want{};
        WriteSample(want.data(), c.in.bitsPerSample, expected);
        ASSERT_EQ(at[0], want[0]) << j;
        if (inStep == 2) {
          ASSERT_EQ(at[1], want[1]) << j;
        }
      }
    }
  }
}

TEST(LoopbackSoundDevices, OnTheRealClockTheInputHearsTheOutput) {
  LoopbackSoundDevices pair;
  NoDone done;
  CaptureConsumer consumer(pair.Input());
  const PcmFormat format = MakePcmFormat(1, 8000, 8);
  std::vector<std::uint8_t> tone(800, 200);
  SoundBuffer loop{tone.data(), 800, 0, 0, kBufferBeginLoop | kBufferEndLoop, kLoopForever};
  std::array<std::vector<std::uint8_t>, 3> blocks;
  std::array<SoundBuffer, 3> headers;
  ASSERT_EQ(pair.Output().Open(format, done), SoundResult::NoError);
  pair.Output().Prepare(loop);
  pair.Output().Write(loop);
  ASSERT_EQ(pair.Input().Open(format, consumer), SoundResult::NoError);
  for (int i = 0; i < 3; ++i) {
    blocks[i].assign(80, 0);
    headers[i] = SoundBuffer{blocks[i].data(), 80};
    pair.Input().Prepare(headers[i]);
    pair.Input().Add(headers[i]);
  }
  pair.Input().Start();
  ASSERT_TRUE(consumer.WaitForBuffers(10));  // 100 ms: past the 20 ms of latency
  consumer.StopRequeue();
  pair.Input().Reset();
  pair.Output().Reset();
  consumer.WaitIdle();
  EXPECT_EQ(pair.Input().Close(), SoundResult::NoError);
  EXPECT_EQ(pair.Output().Close(), SoundResult::NoError);

  const auto buffers = consumer.Buffers();
  EXPECT_EQ(buffers.front().bytes.front(), 128);  // within the latency: silence
  int heard = 0;
  for (const auto& b : buffers) {
    for (std::uint8_t v : b.bytes) {
      EXPECT_TRUE(v == 128 || v == 200) << int{v};
      heard += v == 200;
    }
  }
  EXPECT_GT(heard, 0);
}

}  // namespace
}  // namespace quillon::platform::sim
