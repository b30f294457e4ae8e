/*
 * Applies the shared buffer-state rules. Each check tests its conditions in a fixed order, returns
 * the first one that fails, and changes a buffer's flags only when the answer is NoError. Its
 * state is just open_ and blockAlign_, set by Opened.
 */
#include "platform/sound_buffer_rules.h"

namespace quillon::platform {

SoundResult SoundBufferRules::CheckOpen() const {
  return open_ ? SoundResult::Allocated : SoundResult::NoError;
}

void SoundBufferRules::Opened(const PcmFormat& format) {
  open_ = true;
  // blockAlign_ is used only by the input check in Queue, as the size of one whole frame.
  blockAlign_ = format.blockAlign;
}

void SoundBufferRules::Closed() { open_ = false; }

SoundResult SoundBufferRules::Prepare(SoundBuffer& buffer) const {
  if (!open_) return SoundResult::InvalidHandle;
  buffer.flags |= kBufferPrepared;
  return SoundResult::NoError;
}

SoundResult SoundBufferRules::Unprepare(SoundBuffer& buffer) const {
  if (!open_) return SoundResult::InvalidHandle;
  if ((buffer.flags & kBufferInQueue) != 0) return SoundResult::StillPlaying;
  buffer.flags &= ~kBufferPrepared;
  return SoundResult::NoError;
}

SoundResult SoundBufferRules::Queue(SoundBuffer& buffer) const {
  if (!open_) return SoundResult::InvalidHandle;
  if ((buffer.flags & kBufferPrepared) == 0) return SoundResult::Unprepared;
  if ((buffer.flags & kBufferInQueue) != 0) return SoundResult::StillPlaying;
  if (direction_ == SoundDirection::Input) {
    // A buffer that cannot take one whole frame would never fill.
    if (buffer.data == nullptr || buffer.length < blockAlign_) return SoundResult::InvalidParam;
    // A refilled input buffer starts with nothing recorded and no gap flags left over from its
    // last use.
    buffer.bytesRecorded = 0;
    buffer.flags &= ~kBufferGaps;
  } else if (buffer.data == nullptr && buffer.length != 0) {
    // An empty buffer may come: it plays nothing and comes back done.
    return SoundResult::InvalidParam;
  }
  // Only kBufferDone and kBufferInQueue change here; the prepared flag and the loop flags are
  // kept.
  buffer.flags = (buffer.flags & ~kBufferDone) | kBufferInQueue;
  return SoundResult::NoError;
}

SoundResult SoundBufferRules::CheckStartOrReset() const {
  return open_ ? SoundResult::NoError : SoundResult::InvalidHandle;
}

SoundResult SoundBufferRules::CheckClose(std::size_t queuedBuffers) const {
  if (!open_) return SoundResult::InvalidHandle;
  return queuedBuffers > 0 ? SoundResult::StillPlaying : SoundResult::NoError;
}

void SoundBufferRules::MarkDone(SoundBuffer& buffer) {
  // MarkDone is static and does not check open_, so it applies to a buffer in any device state, as
  // Reset needs.
  buffer.flags = (buffer.flags | kBufferDone) & ~kBufferInQueue;
}

}  // namespace quillon::platform
