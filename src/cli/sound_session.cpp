/*
 * Opens the sound devices for play and capture and runs the event loop until Quit, a time limit or
 * Ctrl+C. A file: device turns a WAV document's counts into signed 16-bit samples and loops them
 * through a simulated device; any other name goes to ChooseSoundDevices. SIGINT and SIGTERM only
 * set a shared flag, which a timer on the loop polls every 50 ms to quit it. The destructor
 * removes that timer and puts back the earlier handlers.
 */
#include "cli/sound_session.h"

#include <csignal>

#include "cli/cli_error.h"
#include "document/wav_file.h"
#include "platform/audio/choose_sound_devices.h"
#include "platform/sim/signal_source.h"
#include "platform/sim/sim_sound_devices.h"

namespace quillon::cli {
namespace {

// Written by the signal handler and read by the poll timer and by Run, so a stop seen by one is
// seen by the others.
std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) { interrupted.store(true); }

constexpr int kInterruptTimer = 1;
constexpr int kInterruptPollMs = 50;

// A WAV document's samples as signed 16-bit values, for the looped input.
std::unique_ptr<platform::SoundDevices> FileDevices(const std::string& path) {
  document::WavReadResult read = document::ReadWavDocumentFile(path);
  if (!read.record) throw CliError(*read.error);
  const document::WavRecord& record = *read.record;
  const int channels = record.waveHeader.format.channels == 2 ? 2 : 1;
  const bool wide = record.waveHeader.format.bitsPerSample > 8;
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(record.sampleCount) * channels);
  for (std::uint32_t i = 0; i < record.sampleCount; ++i) {
    for (int c = 0; c < channels; ++c) {
      const std::uint16_t count = (c == 0 ? record.channelA : record.channelB).samples[i];
      // For 16-bit data the top bit is flipped, so 32768 becomes 0. 8-bit counts are centred and
      // scaled, so 128 becomes 0 and 255 becomes 32512.
      samples.push_back(static_cast<std::int16_t>(wide ? count ^ 0x8000 : (count - 128) * 256));
    }
  }
  if (samples.empty())
    throw CliError("The file " + path + " holds no samples to play as the input.");
  return std::make_unique<platform::sim::SimSoundDevices>(
      platform::sim::MakeLoopSource(std::move(samples), channels));
}

}  // namespace

SoundSession::SoundSession(const std::optional<std::string>& device) {
  const std::string name = device.value_or("");
  if (name.rfind("file:", 0) == 0) {
    devices_ = FileDevices(name.substr(5));
  } else {
    if (!name.empty() && name != "system" && name != "loopback") {
      throw UsageError("--device takes system, loopback or file:IN.wav");
    }
    devices_ = platform::audio::ChooseSoundDevices(name);
    if (!devices_) throw UsageError("QUILLON_AUDIO must be system or loopback");
  }
  loopback_ = devices_->Name() == "loopback";
  // Cleared here so that a Ctrl+C caught during an earlier session does not end this one at once.
  interrupted.store(false);
  previousInt_ = std::signal(SIGINT, OnInterrupt);
  previousTerm_ = std::signal(SIGTERM, OnInterrupt);
  scheduler_.SetTimer(this, kInterruptTimer, kInterruptPollMs, [this] {
    if (interrupted.load()) scheduler_.Quit();
  });
}

SoundSession::~SoundSession() {
  scheduler_.KillTimer(this, kInterruptTimer);
  std::signal(SIGINT, previousInt_);
  std::signal(SIGTERM, previousTerm_);
}

bool SoundSession::Run(std::int64_t ms) {
  if (ms < 0) {
    scheduler_.Run();
  } else {
    scheduler_.RunFor(ms);
  }
  return !interrupted.load();
}

}  // namespace quillon::cli
