#include "platform/sim/loopback_sound_devices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "capture_consumer.h"
#include "platform/sim/pcm_sample.h"
#include "platform/sim/sim_scheduler.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_test_record.h"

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
  for (const auto& b : consumer.Buffers())
    recorded.insert(recorded.end(), b.bytes.begin(), b.bytes.end());
  EXPECT_EQ(recorded.size(), static_cast<std::size_t>((ms + 100) * in.avgBytesPerSec / 1000));
  return recorded;
}

TEST(LoopbackSoundDevices, EqualFormatsGiveTheWrittenSamplesBackAfterTheLatency) {
  const PcmFormat format = MakePcmFormat(2, 8000, 16);
  std::vector<std::uint8_t> played(8000 * 4);
  for (std::size_t i = 0; i < played.size(); ++i)
    played[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  // The input starts 37 ms after the output: its frame j hears output
  // frame j + 37·8 − 20·8.
  const auto recorded = RecordThroughCable(format, played, format, 37, 1500);
  const std::size_t shift = (37 - 20) * 8 * 4;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const std::size_t k = i + shift;
    ASSERT_EQ(recorded[i], k < played.size() ? played[k] : 0) << i;
  }
}

TEST(LoopbackSoundDevices, TheInputTakesItsOwnChannelsAndResolution) {
  struct Case {
    PcmFormat out, in;
    std::int16_t (*outSample)(std::size_t frame, int channel);
  };
  const Case cases[] = {
      // 16-bit stereo into 8-bit mono: channel A, the top byte.
      {MakePcmFormat(2, 8000, 16), MakePcmFormat(1, 8000, 8),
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
        WriteSample(&played[k * c.out.blockAlign + ch * outStep], c.out.bitsPerSample,
                    c.outSample(k, ch));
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

// Between different rates the pair converts as a sound card's converters
// would: a 1 kHz sine played at 44100 Hz comes back at 48000 and 96000 Hz
// as a clean sine, without gaps or images, every component of its spectrum
// away from the tone at least 90 dB below it.
TEST(LoopbackSoundDevices, ASinePlayedAt44100ComesBackCleanAt48000And96000) {
  const PcmFormat out = MakePcmFormat(2, 44100, 16);
  std::vector<std::uint8_t> played(out.avgBytesPerSec);
  for (std::size_t k = 0; k < 44100; ++k) {
    const auto v = static_cast<std::int16_t>(
        std::lround(0.9 * 32767 * std::sin(2 * spectrum::fixtures::kPi * 1000.0 * k / 44100)));
    WriteSample(&played[k * 4], 16, v);
    WriteSample(&played[k * 4 + 2], 16, v);
  }
  for (const std::uint32_t rate : {48000u, 96000u}) {
    SCOPED_TRACE(rate);
    const auto recorded = RecordThroughCable(out, played, MakePcmFormat(2, rate, 16), 0, 1100);
    // Channel A of a steady half second, 0.1 s on.
    std::vector<double> volts;
    for (std::size_t j = rate / 10; j < rate / 10 + rate / 2; ++j) {
      volts.push_back(ReadSample(&recorded[j * 4], 16) / 32768.0);
    }
    spectrum::fixtures::TestRecord record(rate);
    record.SetA(volts);
    spectrum::SpectrumAnalysis analysis;
    spectrum::SpectrumSettings settings;
    settings.points = 8192;
    settings.window = spectrum::kBla;
    ASSERT_EQ(analysis.Compute(record.doc, settings), spectrum::ComputeResult::Ok);
    const auto r = analysis.ResultA();
    const auto peak = static_cast<std::size_t>(std::max_element(r.begin(), r.end()) - r.begin());
    EXPECT_NEAR(analysis.PeakA().position, 1000.0f, static_cast<float>(rate) / 8192);
    // The window's own leakage from a tone between bins stays above −90 dB
    // for some bins around it; 40 bins off only what the cable made is left
    // (the played 16-bit sine's own spurs are near −99 dB).
    float worst = 0;
    for (std::size_t k = 1; k < r.size(); ++k) {
      if (k + 40 < peak || k > peak + 40) worst = std::max(worst, r[k]);
    }
    EXPECT_LT(20 * std::log10(worst / r[peak]), -90.0) << "the largest other component";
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

// The output's thread stops for 150 ms in its first OnDone, as a loaded
// machine may stop it, far past the 20 ms of latency: the input waits for
// it, and records what was played frame for frame, later but whole.
TEST(LoopbackSoundDevices, OnTheRealClockALateOutputDelaysTheSamplesInsteadOfLosingThem) {
  class LateOnce : public SoundOutputEvents {
   public:
    void OnDone(SoundBuffer&) override {
      if (++done == 1) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    std::atomic<int> done{0};
  };
  LoopbackSoundDevices pair;
  LateOnce late;
  CaptureConsumer consumer(pair.Input());
  const PcmFormat format = MakePcmFormat(1, 8000, 16);
  constexpr int kPlayed = 8;
  constexpr std::size_t kFrames = 400;  // 50 ms each
  std::array<std::vector<std::uint8_t>, kPlayed> played;
  std::array<SoundBuffer, kPlayed> playing;
  ASSERT_EQ(pair.Output().Open(format, late), SoundResult::NoError);
  for (int i = 0; i < kPlayed; ++i) {
    played[i].resize(kFrames * 2);
    for (std::size_t k = 0; k < kFrames; ++k) {
      WriteSample(&played[i][k * 2], 16,
                  static_cast<std::int16_t>(i * kFrames + k + 1));  // never 0
    }
    playing[i] = SoundBuffer{played[i].data(), static_cast<std::uint32_t>(played[i].size())};
    pair.Output().Prepare(playing[i]);
    pair.Output().Write(playing[i]);
  }
  std::array<std::vector<std::uint8_t>, 4> blocks;  // 100 ms each: room for the wait
  std::array<SoundBuffer, 4> headers;
  ASSERT_EQ(pair.Input().Open(format, consumer), SoundResult::NoError);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].assign(1600, 0);
    headers[i] = SoundBuffer{blocks[i].data(), 1600};
    pair.Input().Prepare(headers[i]);
    pair.Input().Add(headers[i]);
  }
  pair.Input().Start();
  for (int waited = 0; late.done < kPlayed && waited < 500; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(late.done, kPlayed);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  consumer.StopRequeue();
  pair.Input().Reset();
  consumer.WaitIdle();
  EXPECT_EQ(pair.Input().Close(), SoundResult::NoError);
  EXPECT_EQ(pair.Output().Close(), SoundResult::NoError);
  EXPECT_EQ(pair.Input().DroppedFrames(), 0u);

  std::vector<std::int16_t> recorded;
  for (const auto& b : consumer.Buffers()) {
    for (std::size_t i = 0; i + 1 < b.bytes.size(); i += 2)
      recorded.push_back(ReadSample(&b.bytes[i], 16));
  }
  // From the first frame heard (frame 0 unless the input started late) to
  // the last played, every frame in order; then silence.
  const auto first =
      std::find_if(recorded.begin(), recorded.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_NE(first, recorded.end());
  const std::size_t at = static_cast<std::size_t>(first - recorded.begin());
  const std::int16_t last = kPlayed * kFrames;
  ASSERT_GE(recorded.size(), at + static_cast<std::size_t>(last - *first) + 1);
  for (std::size_t i = at; i < recorded.size(); ++i) {
    const auto expected = static_cast<std::int16_t>(*first + (i - at));
    ASSERT_EQ(recorded[i], expected <= last && expected > 0 ? expected : 0) << i;
  }
}

}  // namespace
}  // namespace quillon::platform::sim
