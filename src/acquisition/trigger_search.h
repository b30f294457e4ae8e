#pragma once
// The trigger search over the buffer pair previous-then-current. A record is
// N frames cut from the pair, starting at the trigger plus the delay; the
// delay may put it anywhere from a whole record before the trigger to a
// whole record after it. So a hit may complete a record at once (it lies in
// the pair), or only when one or two more buffers have come (waitBuffers).
//
//   previous  current
//   [........][...^....]   hit at frame t of current, delay d:
//   s = t + d ≤ 0      the record lies in the pair: complete now,
//                      triggerPosition = t + N (counted from previous[0]);
//   0 < s ≤ N          it ends in the next buffer: complete next time;
//   s > N              it starts in the next buffer: complete in two.
//
// Sample values are counts: an 8-bit sample is its byte, a 16-bit sample its
// signed value + 32768, and with the invert option 255 − x or 65535 − x.
// The search makes one pass over current, with no allocation.
#include <cstdint>
#include <span>

#include "panel/sampling_parameters.h"

namespace quillon::acquisition {

// How the frames of a buffer are laid out, and what counts the search sees.
struct SampleLayout {
  int blockAlign = 2;   // bytes per frame
  int channels = 1;     // 1 or 2
  int bits = 16;        // 8 or 16
  bool invert = false;  // the "invert input signal" option
};

// Mode, source and edge as the trigger toolbar selects them; level in counts.
struct TriggerSettings {
  panel::TriggerMode mode = panel::TriggerMode::Repeat;
  panel::TriggerSource source = panel::TriggerSource::A;
  panel::TriggerEdge edge = panel::TriggerEdge::Up;
  std::int32_t levelCounts = 0;
};

struct SearchState {
  int triggered = 0;    // 1: the current pair completes a record
  int waitBuffers = 0;  // 0 searching; 1 the record ends in the next buffer; 2 it starts there
  std::int32_t triggerPosition = 0;  // frames from the start of the pair's first buffer
  std::int32_t delaySamples = 0;
};

// The state at the start of acquisition: triggered in mode None (every
// buffer completes a record, delay 0), searching otherwise.
SearchState StartSearch(panel::TriggerMode mode, std::int32_t delaySamples);

// Runs the search for one data notification. previous holds data only when
// previousHoldsData (its done flag is set); both spans hold the same number
// of whole frames. Returns true when the pair completes a record, with
// state.triggerPosition and state.delaySamples telling where it starts:
// frame triggerPosition + delaySamples of previous, running on into current.
bool TriggerSearch(SearchState& state, const TriggerSettings& trigger, const SampleLayout& layout,
                   std::span<const std::uint8_t> previous, bool previousHoldsData,
                   std::span<const std::uint8_t> current);

// After a completed record (delivered or dropped): mode None goes on
// delivering every buffer with delay 0; the other modes search again.
void AfterCompletion(SearchState& state, panel::TriggerMode mode);

// The count of the sample at byte offset of a buffer.
std::uint32_t SampleCount(const std::uint8_t* frameBytes, const SampleLayout& layout);

}  // namespace quillon::acquisition
