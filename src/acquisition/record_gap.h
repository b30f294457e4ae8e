#pragma once
// A record is the stretch of `frames` frames that starts `start` frames into
// the previous buffer and runs on into the current one. When the device lost
// frames inside that stretch the record is not what the input carried: a
// jump in the middle of a trace, or a spectrum smeared by it, that nothing
// on screen would tell apart from the signal.
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillon::acquisition {

// Where the record begins in the previous buffer: trigger position plus
// delay, kept within the buffer.
std::size_t RecordStart(std::int64_t triggerPosition, std::int64_t delay, std::size_t frames);

// Whether frames were lost between the record's first and last frame, from
// the two buffers' gap flags. A gap anywhere inside the previous buffer
// counts, since the trigger was found across it.
bool RecordSpansGap(std::uint32_t previousFlags, std::uint32_t currentFlags, std::size_t start);

// "1 record was dropped …" / "N records were dropped …", for the CLI's
// warning and the window's status.
std::string DroppedRecordsText(std::uint64_t count);

}  // namespace quillon::acquisition
