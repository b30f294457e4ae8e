#pragma once
// Values derived from the trigger and sampling controls, read by the capture
// engine when acquisition (re)starts.
#include <cstdint>

namespace quillon::panel {

// The longest record a document holds, in seconds; a file's longer record
// is cut to it.
inline constexpr float kMaxRecordSeconds = 500.0f;

struct SamplingParameters {
  std::uint32_t samplesPerSecond = 44100;
  int resolution = 16;               // bits, 8 or 16
  int channelsIndex = 0;             // 0 "A", 1 "A&B"
  std::uint32_t recordLength = 441;  // N, points per channel
};

struct TriggerParameters {
  int mode = 1;    // 0 None, 1 Repeat, 2 Single
  int source = 0;  // 0 A, 1 B
  int edge = 0;    // 0 Up, 1 Dn
  std::int32_t levelCounts = 0;
  std::int32_t delaySamples = 0;
  // A nonzero level has been typed since the document was created: the
  // oscilloscope shows the trigger markers only then.
  bool levelMarkerShown = false;
};

}  // namespace quillon::panel
