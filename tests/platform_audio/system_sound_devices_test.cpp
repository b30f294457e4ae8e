// The system devices against a real sound server: the private PulseAudio
// server of scripts/with-pulseaudio, whose null sink's monitor records what
// the output plays.
#include "platform/audio/system_sound_devices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/pcm_format.h"
#include "support/pulse_server.h"
#include "support/sound_event_log.h"

namespace quillon::platform::audio {
namespace {

using quillon::testing::InputLog;
using quillon::testing::OutputLog;
using quillon::testing::Returned;

// A buffer flagged as both loop start and loop end repeats itself by its loop count.
constexpr std::uint32_t kLoopFlags = kBufferBeginLoop | kBufferEndLoop;

// One second of a 1 kHz sine on every channel: exactly 1000 periods, so
// the buffer loops without a seam. Peak: half of full scale.
std::vector<std::uint8_t> OneSecondOfTone(const PcmFormat& format) {
  // avgBytesPerSec bytes hold exactly one second, which is samplesPerSec frames.
  std::vector<std::uint8_t> bytes(format.avgBytesPerSec);
  std::uint8_t* out = bytes.data();
  for (std::uint32_t i = 0; i < format.samplesPerSec; ++i) {
    // At 44 100 Hz, a 1000 Hz sine takes 44.1 samples a period.
    const double s = 0.5 * std::sin(2 * M_PI * 1000.0 * i / format.samplesPerSec);
    for (int c = 0; c < format.channels; ++c) {
      if (format.bitsPerSample == 8) {
        *out++ = static_cast<std::uint8_t>(std::lround(128 + 128 * s));
      } else {
        // Half scale of 32768 peaks at 16384, well within int16.
        const auto v = static_cast<std::int16_t>(std::lround(32768 * s));
        *out++ = static_cast<std::uint8_t>(v & 0xFF);
        *out++ = static_cast<std::uint8_t>((v >> 8) & 0xFF);
      }
    }
  }
  return bytes;
}

// Channel c of the recording as fractions of full scale.
std::vector<double> Channel(const std::vector<std::uint8_t>& bytes, const PcmFormat& format,
                            int c) {
  std::vector<double> samples;
  // Walks whole frames only; a trailing partial frame is ignored.
  for (std::size_t at = 0; at + format.blockAlign <= bytes.size(); at += format.blockAlign) {
    if (format.bitsPerSample == 8) {
      // 8-bit samples are unsigned around 128; 16-bit samples are signed little-endian.
      samples.push_back((bytes[at + c] - 128) / 128.0);
    } else {
      const auto v = static_cast<std::int16_t>(bytes[at + 2 * c] | (bytes[at + 2 * c + 1] << 8));
      samples.push_back(v / 32768.0);
    }
  }
  return samples;
}

// From the first to the last rising zero crossing, interpolated.
double Frequency(const std::vector<double>& x, double rate) {
  double first = -1;
  double last = -1;
  // periods starts at -1, so it counts the whole periods between the first and last rising
  // crossing.
  int periods = -1;
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (x[i - 1] < 0 && x[i] >= 0) {
      // Linear interpolation finds where the step crosses zero: -0.2 followed by 0.6 crosses a
      // quarter of the way, at 0.25.
      const double at = (i - 1) + x[i - 1] / (x[i - 1] - x[i]);
      if (first < 0) first = at;
      last = at;
      ++periods;
    }
  }
  // With fewer than two crossings the result is 0.
  return periods > 0 ? periods * rate / (last - first) : 0;
}

SoundBuffer Buffer(std::vector<std::uint8_t>& bytes, std::uint32_t flags = 0,
                   std::uint32_t loops = 0) {
  SoundBuffer b;
  b.data = bytes.data();
  b.length = static_cast<std::uint32_t>(bytes.size());
  b.flags = flags;
  b.loops = loops;
  return b;
}

struct ToneCase {
  int bits;
  int channels;
};

class SystemTone : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SystemTone, InputRecordsTheToneTheOutputLoops) {
  QUILLON_NEED_PULSE_SERVER();
  const PcmFormat format = MakePcmFormat(GetParam().channels, 44100, GetParam().bits);
  SystemSoundDevices devices;
  // The device set's name names the API it found.
  ASSERT_EQ(devices.Name(), "system (PulseAudio)");

  std::vector<std::uint8_t> tone = OneSecondOfTone(format);
  // The tone loops forever, so it comes back only through Reset.
  SoundBuffer playing = Buffer(tone, kLoopFlags, kLoopForever);
  OutputLog outputLog;
  ASSERT_EQ(devices.Output().Open(format, outputLog), SoundResult::NoError);
  ASSERT_EQ(devices.Output().Prepare(playing), SoundResult::NoError);
  ASSERT_EQ(devices.Output().Write(playing), SoundResult::NoError);
  devices.PlayClick();  // on a stream of its own, beside the tone

  // 441 frames: 10 ms a buffer, re-queued from this thread as the capture
  // engine does from its own.
  constexpr int kRing = 8;
  // 70 buffers of 10 ms make 700 ms, and the first 20 buffers are discarded.
  constexpr int kRecorded = 70;
  std::vector<std::vector<std::uint8_t>> blocks(kRing,
                                                std::vector<std::uint8_t>(441 * format.blockAlign));
  std::vector<SoundBuffer> ring;
  for (auto& block : blocks) ring.push_back(Buffer(block));
  InputLog inputLog;
  SoundInput& input = devices.Input();
  ASSERT_EQ(input.Open(format, inputLog), SoundResult::NoError);
  for (SoundBuffer& b : ring) {
    ASSERT_EQ(input.Prepare(b), SoundResult::NoError);
    ASSERT_EQ(input.Add(b), SoundResult::NoError);
  }
  ASSERT_EQ(input.Start(), SoundResult::NoError);

  std::vector<std::uint8_t> recording;
  for (int n = 0; n < kRecorded; ++n) {
    // An empty result from Next means no buffer came back.
    const auto returned = inputLog.Next();
    ASSERT_TRUE(returned.has_value()) << "no buffer after " << n;
    // Buffers must come back in the order they were queued around the ring of eight.
    ASSERT_EQ(returned->buffer, &ring[n % kRing]) << "out of order at " << n;
    // Every buffer returned while recording runs is full.
    ASSERT_EQ(returned->bytesRecorded, returned->buffer->length);
    ASSERT_EQ(returned->flags & (kBufferDone | kBufferInQueue), kBufferDone);
    // The first 200 ms cover the server's start latency.
    if (n >= 20)
      recording.insert(recording.end(), returned->buffer->data,
                       returned->buffer->data + returned->bytesRecorded);
    // Each buffer is queued again at once, so the ring never runs dry.
    ASSERT_EQ(input.Add(*returned->buffer), SoundResult::NoError);
  }
  EXPECT_EQ(input.Reset(), SoundResult::NoError);
  for (SoundBuffer& b : ring) EXPECT_EQ(input.Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(input.Close(), SoundResult::NoError);

  EXPECT_EQ(devices.Output().Reset(), SoundResult::NoError);
  // Only Reset handed back the looping tone, and exactly once.
  ASSERT_EQ(outputLog.All().size(), 1u);
  EXPECT_EQ(outputLog.All()[0].buffer, &playing);
  EXPECT_EQ(devices.Output().Unprepare(playing), SoundResult::NoError);
  EXPECT_EQ(devices.Output().Close(), SoundResult::NoError);

  for (int c = 0; c < format.channels; ++c) {
    const std::vector<double> x = Channel(recording, format, c);
    // The measured frequency must be within 1% of 1000 Hz.
    EXPECT_NEAR(Frequency(x, 44100), 1000.0, 10.0) << "channel " << c;
    const auto [low, high] = std::minmax_element(x.begin(), x.end());
    // The peaks must be near half of full scale, within 0.15 either way.
    EXPECT_NEAR(*high, 0.5, 0.15) << "channel " << c;
    EXPECT_NEAR(*low, -0.5, 0.15) << "channel " << c;
  }
}

// Covers 16-bit mono and 8-bit stereo; the name generator gives 16bitMono and 8bitStereo.
INSTANTIATE_TEST_SUITE_P(Formats, SystemTone, ::testing::Values(ToneCase{16, 1}, ToneCase{8, 2}),
                         [](const auto& info) {
                           return std::to_string(info.param.bits) + "bit" +
                                  (info.param.channels == 1 ? "Mono" : "Stereo");
                         });

TEST(SystemOutput, BuffersPlayedOnceComeBackOnceInOrderAndMayBeRewrittenFromOnDone) {
  QUILLON_NEED_PULSE_SERVER();
  const PcmFormat format = MakePcmFormat(1, 44100, 16);
  SystemSoundDevices devices;
  SoundOutput& output = devices.Output();
  // 2205 frames of 2 bytes are 50 ms of mono sound at 44.1 kHz.
  std::vector<std::vector<std::uint8_t>> blocks(2, std::vector<std::uint8_t>(2205 * 2));  // 50 ms
  std::vector<SoundBuffer> buffers{Buffer(blocks[0], kLoopFlags, 1),
                                   Buffer(blocks[1], kLoopFlags, 1)};
  OutputLog log;
  int rewrites = 4;  // touched only inside OnDone, which comes one at a time
  log.onDone = [&](SoundBuffer& b) {
    // Four rewrites on top of the two first writes give six OnDone calls, alternating between
    // buffers 0 and 1. A returned buffer stays prepared, so it is written again without a new
    // Prepare.
    if (rewrites-- > 0) {
      EXPECT_EQ(output.Write(b), SoundResult::NoError);
    }
  };
  ASSERT_EQ(output.Open(format, log), SoundResult::NoError);
  for (SoundBuffer& b : buffers) {
    ASSERT_EQ(output.Prepare(b), SoundResult::NoError);
    ASSERT_EQ(output.Write(b), SoundResult::NoError);
  }
  for (int n = 0; n < 6; ++n) {
    const auto returned = log.Next();
    ASSERT_TRUE(returned.has_value()) << "no OnDone after " << n;
    // Completions alternate between the two buffers.
    EXPECT_EQ(returned->buffer, &buffers[n % 2]) << n;
    EXPECT_EQ(returned->flags & (kBufferDone | kBufferInQueue), kBufferDone);
  }
  // Nothing is queued any more: closing may not hand anything else back.
  for (SoundBuffer& b : buffers) EXPECT_EQ(output.Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(output.Close(), SoundResult::NoError);
  EXPECT_EQ(log.All().size(), 6u);
}

TEST(SystemOutput, ResetHandsBackEveryQueuedBufferInOrderBeforeReturning) {
  QUILLON_NEED_PULSE_SERVER();
  const PcmFormat format = MakePcmFormat(2, 48000, 16);
  SystemSoundDevices devices;
  SoundOutput& output = devices.Output();
  std::vector<std::vector<std::uint8_t>> blocks(3,
                                                std::vector<std::uint8_t>(format.avgBytesPerSec));
  // A forever loop, a single loop and a buffer with no loop flags, each one second long.
  std::vector<SoundBuffer> buffers{Buffer(blocks[0], kLoopFlags, kLoopForever),
                                   Buffer(blocks[1], kLoopFlags, 1), Buffer(blocks[2])};
  OutputLog log;
  // Prepare before Open returns InvalidHandle.
  EXPECT_EQ(output.Prepare(buffers[0]), SoundResult::InvalidHandle);
  ASSERT_EQ(output.Open(format, log), SoundResult::NoError);
  EXPECT_EQ(output.Open(format, log), SoundResult::Allocated);
  EXPECT_EQ(output.Write(buffers[0]), SoundResult::Unprepared);
  for (SoundBuffer& b : buffers) {
    ASSERT_EQ(output.Prepare(b), SoundResult::NoError);
    ASSERT_EQ(output.Write(b), SoundResult::NoError);
  }
  EXPECT_EQ(output.Unprepare(buffers[1]), SoundResult::StillPlaying);
  EXPECT_EQ(output.Close(), SoundResult::StillPlaying);
  // After 100 ms the first buffer is still looping, so the other two have not started.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  // Reset returns all three buffers through OnDone before it returns itself, in queue order,
  // whether they were played or not.
  ASSERT_EQ(output.Reset(), SoundResult::NoError);
  const std::vector<Returned> returned = log.All();
  ASSERT_EQ(returned.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(returned[n].buffer, &buffers[n]);
    EXPECT_EQ(returned[n].flags & (kBufferDone | kBufferInQueue), kBufferDone);
  }
  for (SoundBuffer& b : buffers) EXPECT_EQ(output.Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(output.Close(), SoundResult::NoError);
  // The second Close finds no open device.
  EXPECT_EQ(output.Close(), SoundResult::InvalidHandle);
}

TEST(SystemInput, ResetHandsBackQueuedBuffersAndCloseSaysSoLast) {
  QUILLON_NEED_PULSE_SERVER();
  const PcmFormat format = MakePcmFormat(1, 8000, 8);
  SystemSoundDevices devices;
  SoundInput& input = devices.Input();
  std::vector<std::vector<std::uint8_t>> blocks(3,
                                                std::vector<std::uint8_t>(format.avgBytesPerSec));
  // Three buffers of one second each at 8 kHz mono 8-bit.
  std::vector<SoundBuffer> buffers{Buffer(blocks[0]), Buffer(blocks[1]), Buffer(blocks[2])};
  InputLog log;
  ASSERT_EQ(input.Open(format, log), SoundResult::NoError);
  EXPECT_EQ(input.Open(format, log), SoundResult::Allocated);
  EXPECT_EQ(input.Add(buffers[0]), SoundResult::Unprepared);
  for (SoundBuffer& b : buffers) {
    ASSERT_EQ(input.Prepare(b), SoundResult::NoError);
    ASSERT_EQ(input.Add(b), SoundResult::NoError);
  }
  ASSERT_EQ(input.Start(), SoundResult::NoError);
  EXPECT_EQ(input.Unprepare(buffers[2]), SoundResult::StillPlaying);
  EXPECT_EQ(input.Close(), SoundResult::StillPlaying);
  // 300 ms fills only part of the first buffer.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  ASSERT_EQ(input.Reset(), SoundResult::NoError);
  const std::vector<Returned> returned = log.All();
  ASSERT_EQ(returned.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(returned[n].buffer, &buffers[n]);
    EXPECT_EQ(returned[n].flags & (kBufferDone | kBufferInQueue), kBufferDone);
  }
  // A second's buffer cannot fill in 300 ms; only the first was being filled.
  EXPECT_LT(returned[0].bytesRecorded, buffers[0].length);
  EXPECT_EQ(returned[1].bytesRecorded, 0u);
  EXPECT_EQ(returned[2].bytesRecorded, 0u);

  for (SoundBuffer& b : buffers) EXPECT_EQ(input.Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(input.Close(), SoundResult::NoError);
  const std::vector<const char*> notices = log.Notices();
  ASSERT_EQ(notices.size(), 5u);
  EXPECT_STREQ(notices.front(), "opened");
  EXPECT_STREQ(notices.back(), "closed");
  // After Close, Start finds no open device.
  EXPECT_EQ(input.Start(), SoundResult::InvalidHandle);
}

// Recording goes on while the receiver holds every buffer: the one queued
// after that stretch says frames were lost before it; the ones that ran on
// without a break say nothing.
TEST(SystemInput, ABufferQueuedAfterFramesWereLostCarriesTheGapFlag) {
  QUILLON_NEED_PULSE_SERVER();
  const PcmFormat format = MakePcmFormat(2, 48000, 16);
  SystemSoundDevices devices;
  SoundInput& input = devices.Input();
  // 50 ms each.
  std::vector<std::vector<std::uint8_t>> blocks(
      3, std::vector<std::uint8_t>(format.avgBytesPerSec / 20));
  // avgBytesPerSec / 20 is 9600 bytes at 48 kHz stereo 16-bit.
  std::vector<SoundBuffer> buffers{Buffer(blocks[0]), Buffer(blocks[1]), Buffer(blocks[2])};
  InputLog log;
  ASSERT_EQ(input.Open(format, log), SoundResult::NoError);
  for (SoundBuffer& b : buffers) ASSERT_EQ(input.Prepare(b), SoundResult::NoError);
  ASSERT_EQ(input.Add(buffers[0]), SoundResult::NoError);
  ASSERT_EQ(input.Add(buffers[1]), SoundResult::NoError);
  ASSERT_EQ(input.Start(), SoundResult::NoError);
  // Both queued buffers come back before the stretch with nothing queued.
  ASSERT_TRUE(log.Next());
  ASSERT_TRUE(log.Next());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // nothing queued
  ASSERT_EQ(input.Add(buffers[2]), SoundResult::NoError);
  const auto third = log.Next();
  ASSERT_TRUE(third);
  ASSERT_EQ(input.Reset(), SoundResult::NoError);

  const std::vector<Returned> returned = log.All();
  EXPECT_EQ(returned[0].flags & kBufferGaps, 0u);
  EXPECT_EQ(returned[1].flags & kBufferGaps, 0u);
  // Only the buffer queued after the 200 ms with nothing queued carries GapBefore.
  EXPECT_EQ(third->flags & kBufferGaps, kBufferGapBefore);
  for (SoundBuffer& b : buffers) EXPECT_EQ(input.Unprepare(b), SoundResult::NoError);
  EXPECT_EQ(input.Close(), SoundResult::NoError);
}

TEST(SystemDevices, ListTheServersDefaultSinkAndItsMonitor) {
  QUILLON_NEED_PULSE_SERVER();
  SystemSoundDevices devices;
  EXPECT_TRUE(devices.HasDevices());
  const std::vector<SoundDeviceInfo> list = devices.List();
  // Finds the device with the given direction and name.
  const auto find = [&](bool input, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const SoundDeviceInfo& d) {
      return d.input == input && d.name == name;
    });
  };
  // These are the names the server gives its null sink and that sink's monitor.
  const auto monitor = find(true, "Monitor of Null Output");
  const auto sink = find(false, "Null Output");
  ASSERT_NE(monitor, list.end());
  ASSERT_NE(sink, list.end());
  EXPECT_TRUE(monitor->isDefault);
  EXPECT_TRUE(sink->isDefault);
  EXPECT_EQ(sink->channels, 2);
  // The sink must offer 44 100 Hz, the rate the tone test uses.
  EXPECT_NE(std::find(sink->sampleRates.begin(), sink->sampleRates.end(), 44100u),
            sink->sampleRates.end());
}

}  // namespace
}  // namespace quillon::platform::audio
