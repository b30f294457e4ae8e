#include "acquisition/record_gap.h"

#include <algorithm>

#include "platform/sound_buffer.h"

namespace quillon::acquisition {

std::size_t RecordStart(std::int64_t triggerPosition, std::int64_t delay, std::size_t frames) {
  return static_cast<std::size_t>(
      std::clamp<std::int64_t>(triggerPosition + delay, 0, static_cast<std::int64_t>(frames)));
}

bool RecordSpansGap(std::uint32_t previousFlags, std::uint32_t currentFlags, std::size_t start) {
  if ((previousFlags & platform::kBufferGapWithin) != 0) return true;
  // A record that starts at the previous buffer's first frame ends with its
  // last and takes nothing of the current one.
  return start > 0 && (currentFlags & platform::kBufferGaps) != 0;
}

std::string DroppedRecordsText(std::uint64_t count) {
  const std::string what = count == 1 ? "1 record was" : std::to_string(count) + " records were";
  return what + " dropped: the input lost samples while recording them.";
}

}  // namespace quillon::acquisition
