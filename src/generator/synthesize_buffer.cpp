/*
 * Turns settings, tone lists or library points into one buffer of interleaved PCM. It checks the
 * format and the library first, computes per-channel scale factors, then picks a mode from channel
 * A's code. Each channel is summed into the shared accumulator and written before the next reuses
 * it. Phases and bufferIndex live in SynthesisState, so ResetSynthesis must come before the first
 * buffer of a run.
 */
#include "generator/synthesize_buffer.h"

#include "generator/library_synthesis.h"
#include "generator/pcm_conversion.h"
#include "generator/synthesis_channel.h"
#include "generator/tone_synthesis.h"

namespace quillon::generator {

namespace {

// The waveform code at a waveform list index; an index outside the list
// (a damaged panel file) is "None".
int WaveformCodeAt(int index) { return index >= kNone && index <= kWFLibrary ? index : kNone; }

// Periods by which channel B leads A. Only a steady single periodic tone on
// both channels at the same frequency is shifted.
float PhaseOffset(const GeneratorSettings& settings, int codeA, const ToneConfiguration& tones) {
  // Only steady periodic waveforms from kSine to kSawTooth take an offset. In single-tone mode
  // both slot-0 frequencies were just written by SetSingleTone, so this compares the dialog
  // frequencies.
  if (settings.sweepEnabled || codeA < kSine || codeA > kSawTooth) return 0.0f;
  if (tones.b.tones[0].frequency != tones.a.tones[0].frequency) return 0.0f;
  // A negative difference wraps into 0 … 359: −90 becomes 270, which is 0.75 periods.
  const std::int32_t d =
      settings.phaseDifference < 0 ? settings.phaseDifference + 360 : settings.phaseDifference;
  return static_cast<float>(d) * static_cast<float>(1.0 / 360);
}

void SetSingleTone(ToneList& list, int code, std::uint32_t frequency, bool used) {
  // Weight 1 because the tone is alone in its list; count 0 leaves B silent in mono.
  list.tones[0] = ToneEntry{code, frequency, 1.0f};
  list.count = used ? 1 : 0;
}

}  // namespace

// Random sources and scale factors are not reset; the scale factors are recomputed at every
// buffer.
void ResetSynthesis(SynthesisState& state, std::size_t framesPerBuffer) {
  state.phaseA = 0;
  state.phaseB = 0;
  state.bufferIndex = 0;
  state.accumulator.assign(framesPerBuffer, 0.0f);
}

std::optional<std::string> SynthesizeBuffer(SynthesisState& state, const GeneratorContext& context,
                                            const OutputFormat& format,
                                            std::span<std::uint8_t> buffer) {
  const GeneratorSettings& settings = context.settings;
  ToneConfiguration& tones = context.tones;
  const WaveformLibrary& library = context.library;
  const float outputMax8 = context.calibration.outputMax8;
  const float outputMax16 = context.calibration.outputMax16;
  // A zero blockAlign would divide by zero; buffer and state are then left untouched.
  if (format.blockAlign == 0) return std::nullopt;
  // 16-bit stereo has blockAlign 4, so 176400 bytes give 44100 frames.
  const auto frames = static_cast<std::uint32_t>(buffer.size() / format.blockAlign);
  const bool stereo = format.channels == 2;
  const int codeA = WaveformCodeAt(settings.waveformIndexA);

  // Checked before any state changes. Lists shorter than pointCount would make the spans below run
  // past their data.
  if (codeA == kWFLibrary && (library.pointCount == 0 || library.a.size() < library.pointCount ||
                              library.b.size() < library.pointCount)) {
    return std::string(kLibraryNotLoadedMessage);
  }

  // Scale = amplitude / calibrated maximum × peak sample value: 500 mV with outputMax16 1000 gives
  // 16383.5.
  state.scale8A = (static_cast<float>(settings.amplitudeA) / outputMax8) * 127.0f;
  state.scale8B = (static_cast<float>(settings.amplitudeB) / outputMax8) * 127.0f;
  state.scale16A = (static_cast<float>(settings.amplitudeA) / outputMax16) * 32767.0f;
  state.scale16B = (static_cast<float>(settings.amplitudeB) / outputMax16) * 32767.0f;
  // ResetSynthesis sizes the accumulator; this only catches a caller whose
  // buffers outgrew it.
  if (state.accumulator.size() < frames) state.accumulator.resize(frames);
  // One view serves both channels: B overwrites A's sums, so A must be written first.
  const std::span<float> acc = std::span<float>(state.accumulator).first(frames);

  // Codes up to kPinkNoise rewrite slot 0 of context.tones on every buffer; code 7 leaves the
  // loaded lists as they are.
  if (codeA <= kPinkNoise) {
    SetSingleTone(tones.a, codeA, settings.frequencyA, true);
    SetSingleTone(tones.b, WaveformCodeAt(settings.waveformIndexB), settings.frequencyB, stereo);
  }
  const SynthesisFrame frame{&settings, static_cast<double>(format.samplesPerSec),
                             state.bufferIndex, frames};
  SynthesisChannel a{Channel::A, &state.phaseA, 0.0f, 0, state.scale8A, state.scale16A};
  // noiseStart 1 offsets B's noise start from A's, so the two channels' noise differs.
  SynthesisChannel b{Channel::B, &state.phaseB, 0.0f, 1, state.scale8B, state.scale16B};

  if (codeA == kWFLibrary) {
    const auto points = library.pointCount;
    SynthesizeLibrary(std::span<const float>(library.a).first(points), a, frame, acc);
    WriteChannel(acc, a, Precision::Double, format, 0, buffer);
    if (stereo) {
      SynthesizeLibrary(std::span<const float>(library.b).first(points), b, frame, acc);
      WriteChannel(acc, b, Precision::Double, format, 1, buffer);
    }
    return std::nullopt;
  }

  // Set only on the tone path; library playback keeps B's offset at 0.
  b.phaseOffset = PhaseOffset(settings, codeA, tones);
  SynthesizeTones(tones.a, a, frame, state, acc);
  WriteChannel(acc, a, Precision::Float, format, 0, buffer);
  if (stereo) {
    SynthesizeTones(tones.b, b, frame, state, acc);
    WriteChannel(acc, b, Precision::Float, format, 1, buffer);
  }
  return std::nullopt;
}

}  // namespace quillon::generator
