/*
 * Plays the generator on the session's output device with no window: the constructor starts the
 * output, the engine's run/stop request stops it and quits the session's loop, and the destructor
 * stops any output still running.
 */
#include "cli/playback_session.h"

namespace quillon::cli {

PlaybackSession::PlaybackSession(SoundSession& session, CliUi& ui,
                                 instrument::Instrument& instrument)
    : session_(session),
      engine_(generator::GeneratorContext{instrument.generator, instrument.tones,
                                          instrument.library, instrument.calibration},
              *this, {session.Scheduler(), ui, session.Devices().Output(), this}) {
  // Nothing is shown of the signal here, whatever the panel says.
  instrument.generator.displayInOscilloscope = false;
  engine_.ToggleOutput();
}

PlaybackSession::~PlaybackSession() {
  // ToggleOutput flips the state, so it is only called while the engine runs.
  if (engine_.Running()) engine_.ToggleOutput();
}

void PlaybackSession::IssueRunStopOutput() {
  if (engine_.Running()) engine_.ToggleOutput();
  session_.Quit();
}

}  // namespace quillon::cli
