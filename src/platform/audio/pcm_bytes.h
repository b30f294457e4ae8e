#pragma once
// PCM bytes between the program's layout and RtAudio's. RtAudio has no
// unsigned 8-bit format, so 8-bit samples travel as signed bytes: flipping
// the top bit turns unsigned (silence 128) into signed (silence 0) and back.
// 16-bit samples are signed little-endian on both sides and copy as they are.
#include <cstddef>
#include <cstdint>

namespace quillon::platform::audio {

// Copies bytes from src to dst, converting 8-bit samples (either way) when
// bitsPerSample is 8 or fewer. No allocation: safe in the audio callback.
void CopyPcm(std::uint8_t* dst, const std::uint8_t* src, std::size_t bytes, int bitsPerSample);

}  // namespace quillon::platform::audio
