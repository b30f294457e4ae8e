#pragma once
// The generator's output for a command without windows: the playback
// engine on the session's output device, started at once. There is no
// oscilloscope to show it in and no dialog; the end of a sweep stops the
// output and ends the session's loop.
#include <memory>

#include "cli/cli_ui.h"
#include "cli/sound_session.h"
#include "generator/playback_engine.h"
#include "generator/playback_host.h"
#include "instrument/instrument.h"

namespace quillon::cli {

class PlaybackSession : private generator::PlaybackHost {
 public:
  // Starts the output; whether it runs is Running() (a refusal leaves its
  // message in ui).
  PlaybackSession(SoundSession& session, CliUi& ui, instrument::Instrument& instrument);
  ~PlaybackSession() override;  // stops the output

  bool Running() const { return engine_.Running(); }

 private:
  void StopCaptureIfRunning() override {}
  void EnterGeneratorDisplay(const generator::OutputFormat&) override {}
  void LeaveGeneratorDisplay() override {}
  void ShowBufferInDocument(std::span<const std::uint8_t>,
                            const generator::OutputFormat&) override {}
  void IssueRunStopOutput() override;
  void OutputStateChanged() override {}

  SoundSession& session_;
  generator::PlaybackEngine engine_;
};

}  // namespace quillon::cli
