#pragma once
// Whether a PulseAudio server (or PipeWire's stand-in for one) answers a
// client connection now. Never starts a server; takes a few milliseconds.

namespace quillon::platform::audio {

bool PulseServerAnswers();

}  // namespace quillon::platform::audio
