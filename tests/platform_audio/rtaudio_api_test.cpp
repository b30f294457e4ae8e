/*
 * Tests the RtAudio glue. CopyPcm turns 8-bit samples between unsigned and signed by flipping the
 * top bit, and copies 16-bit samples unchanged. SoundResultForRtAudioError maps an RtAudio error
 * to a SoundResult by its type and, for some types, its message text. The cases show which causes
 * count as a missing driver, a bad format, a busy device, lack of memory, or a plain error.
 */
#include "platform/audio/rtaudio_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/pcm_bytes.h"

namespace quillon::platform::audio {
namespace {

TEST(PcmBytes, EightBitSamplesTurnBetweenUnsignedAndSigned) {
  const std::vector<std::uint8_t> unsignedBytes{0, 1, 127, 128, 129, 255};
  const std::vector<std::uint8_t> signedBytes{0x80, 0x81, 0xFF, 0x00, 0x01, 0x7F};
  std::vector<std::uint8_t> out(unsignedBytes.size() + 1, 0xAA);  // a guard byte past the end
  CopyPcm(out.data(), unsignedBytes.data(), unsignedBytes.size(), 8);
  // Unsigned 128 (silence) becomes signed 0, 0 becomes 0x80, and 255 becomes 0x7F.
  EXPECT_EQ(std::vector(out.begin(), out.end() - 1), signedBytes);
  EXPECT_EQ(out.back(), 0xAA);
  // The same call turns signed back into unsigned, because flipping the top bit undoes itself.
  CopyPcm(out.data(), signedBytes.data(), signedBytes.size(), 8);
  EXPECT_EQ(std::vector(out.begin(), out.end() - 1), unsignedBytes);
}

TEST(PcmBytes, SixteenBitSamplesCopyUnchanged) {
  const std::vector<std::uint8_t> in{0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12};
  std::vector<std::uint8_t> out(in.size());
  // 16-bit samples are copied byte for byte.
  CopyPcm(out.data(), in.data(), in.size(), 16);
  EXPECT_EQ(out, in);
}

TEST(RtAudioErrors, MapToTheResultThatFitsTheCause) {
  struct Case {
    RtAudioError::Type type;
    const char* text;
    SoundResult expected;
  };
  // SYSTEM_ERROR is mapped by its text. A refused connection gives NoDriver, an unsupported rate
  // or channel layout gives BadFormat, and "busy", in either case, gives Allocated.
  const Case cases[] = {
      {RtAudioError::NO_DEVICES_FOUND, "RtApiAlsa::getDeviceCount: no devices found",
       SoundResult::NoDriver},
      {RtAudioError::INVALID_DEVICE, "device id out of range", SoundResult::NoDriver},
      {RtAudioError::INVALID_USE, "RtApi::openStream: input device parameter value is invalid.",
       SoundResult::NoDriver},
      {RtAudioError::SYSTEM_ERROR,
       "RtApiPulse::probeDeviceOpen: error connecting input to PulseAudio server: Connection "
       "refused.",
       SoundResult::NoDriver},
      {RtAudioError::INVALID_PARAMETER, "bad parameter", SoundResult::BadFormat},
      {RtAudioError::SYSTEM_ERROR, "RtApiPulse::probeDeviceOpen: unsupported sample rate.",
       SoundResult::BadFormat},
      {RtAudioError::SYSTEM_ERROR,
       "RtApiAlsa::probeDeviceOpen: requested channel parameters not supported by device (hw:0,0).",
       SoundResult::BadFormat},
      {RtAudioError::DRIVER_ERROR, "RtApiAlsa::getDeviceInfo: pcm device (hw:0,0) is busy.",
       SoundResult::Allocated},
      {RtAudioError::SYSTEM_ERROR, "Device or resource BUSY", SoundResult::Allocated},
      {RtAudioError::MEMORY_ERROR, "error allocating user buffer memory.", SoundResult::NoMem},
      {RtAudioError::THREAD_ERROR, "error creating callback thread!", SoundResult::Error},
      {RtAudioError::UNSPECIFIED, "", SoundResult::Error},
  };
  for (const Case& c : cases) {
    // The message is printed on failure so the cases can be told apart.
    EXPECT_EQ(SoundResultForRtAudioError(c.type, c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace quillon::platform::audio
