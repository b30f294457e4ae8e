/*
 * Runs the playback engine against a simulated scheduler and sound device whose clock moves only
 * through scheduler.RunFor, so every completion, refill and timer falls at a known millisecond.
 * PlayedFrames records the bytes the device plays, and RecordingHost records host calls by name
 * along with the seconds shown and the format entered; its runStop hook toggles the engine, as the
 * frame's command would. A fixed tone is one looping buffer, while a sweep queues its seconds,
 * refills on each completion and stops itself through timer 100. A real-time fixture repeats the
 * sweep with the device's own thread, and a file fixture checks SaveToFile against the writer.
 */
#include "generator/playback_engine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "playback_test_support.h"

namespace quillon::generator {
namespace {

using platform::SoundResult;
using platform::sim::SoundStep;

class Playback : public ::testing::Test {
 protected:
  // Attaches the recorder before any Run so no played byte is missed; runStop re-enters
  // ToggleOutput, which is how a sweep's stop request reaches the engine.
  void SetUp() override {
    settings.sampleRateIndex = 0;  // 11025 Hz keeps the seconds small
    played.Attach(output);
    host.runStop = [this] { engine.ToggleOutput(); };
  }

  OutputFormat Format() const { return GeneratorOutputFormat(settings); }
  // Expected bytes come from synthesizing the same settings and tones directly, one buffer per
  // second.
  Bytes Expected(std::uint32_t seconds) const {
    return SynthesisedSeconds(settings, tones, seconds);
  }
  // A 100 to 3000 Hz sweep on A; the duration is how many one-second buffers the run plays.
  void Sweep(std::uint32_t seconds) {
    settings.sweepEnabled = true;
    settings.sweepDuration = seconds;
    settings.sweepStartA = 100;
    settings.sweepEndA = 3000;
  }

  // Stopped and clean means not running, display left, device closed with nothing queued, every
  // buffer freed with its header's data pointer null, and the synthesis accumulator empty.
  void ExpectStoppedAndClean() {
    EXPECT_FALSE(engine.Running());
    EXPECT_FALSE(engine.DisplayActive());
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(output.QueuedBuffers(), 0);
    const PlaybackState& state = engine.State();
    for (int i = 0; i < kPlaybackHeaders; ++i) {
      EXPECT_TRUE(state.data[i].empty()) << "buffer " << i;
      EXPECT_EQ(state.headers[i].data, nullptr) << "header " << i;
    }
    EXPECT_TRUE(state.synthesis.accumulator.empty());
  }

  platform::sim::SimScheduler scheduler;
  platform::sim::SimSoundOutput output{&scheduler};
  platform::sim::ScriptedUi ui;
  RecordingHost host;
  PlayedFrames played;
  GeneratorSettings settings;
  ToneConfiguration tones;
  WaveformLibrary library;
  settings::CalibrationSettings calibration;
  int frame = 0;  // the owner of timer 100
  // Declared last so everything it references is constructed before it.
  PlaybackEngine engine{
      {settings, tones, library, calibration}, host, {scheduler, ui, output, &frame}};
};

TEST_F(Playback, AFixedSineLoopsItsOneBufferUntilStopAndStopLeavesNothingBehind) {
  // A fixed sine is written once as a single buffer that loops forever, with both bits of 0x0C set
  // in its header flags.
  engine.ToggleOutput();
  EXPECT_TRUE(engine.Running());
  EXPECT_EQ(output.Writes(), 1);
  EXPECT_EQ(engine.State().headers[0].loops, platform::kLoopForever);
  EXPECT_EQ(engine.State().headers[0].flags & 0x0C, 0x0Cu);

  // 2.5 simulated seconds: the first two whole seconds must each equal one synthesized second,
  // since the loop replays one buffer.
  scheduler.RunFor(2500);
  const Bytes second = Expected(1);
  const Bytes bytes = played.Take();
  ASSERT_GE(bytes.size(), std::size_t{Format().avgBytesPerSec} * 2);
  for (std::uint32_t k = 0; k < 2; ++k) EXPECT_EQ(Second(bytes, Format(), k), second) << k;
  EXPECT_EQ(output.Writes(), 1) << "a looping buffer is never refilled";
  EXPECT_EQ(engine.State().completed, 0u);

  engine.ToggleOutput();
  ExpectStoppedAndClean();
  // Changed once on start and once on stop.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Changed", "Changed"}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(tones.a.tones[0].frequency, 1000u) << "the tone lists take the single tone";
}

// D seconds play exactly the run's D seconds, each once, then the output
// stops itself through the frame's command.
TEST_F(Playback, ASweepPlaysItsSecondsAndStopsThroughTimer100) {
  struct Case {
    std::uint32_t seconds;
    int writtenAtStart;
  };
  // A one-second sweep queues one buffer at start; longer sweeps queue two and write the rest as
  // completions arrive.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{5, 2}}) {
    SCOPED_TRACE(c.seconds);
    Sweep(c.seconds);
    host.calls.clear();
    // The fixture keeps running across cases, so the bytes played before this case are taken and
    // set aside.
    const Bytes before = played.Take();
    const int writesBefore = output.Writes();
    engine.ToggleOutput();
    EXPECT_EQ(engine.State().headers[0].loops, 1u);
    EXPECT_EQ(output.Writes() - writesBefore, c.writtenAtStart);
    ASSERT_TRUE(engine.Running());

    // One millisecond short of the end the last buffer has not completed, so no stop has been
    // requested.
    scheduler.RunFor(1000 * c.seconds - 1);
    EXPECT_TRUE(engine.Running()) << "the last second is still playing";
    EXPECT_EQ(host.Count("RunStop"), 0);
    scheduler.RunFor(1);  // the last completion posts the request, which sets timer 100
    EXPECT_TRUE(scheduler.TimerRunning(&frame, PlaybackEngine::kStopTimerId));
    // Timer 100 fires within 5 ms and calls RunStop once, which stops and cleans up; each second
    // was written exactly once.
    scheduler.RunFor(5);
    EXPECT_FALSE(scheduler.TimerRunning(&frame, PlaybackEngine::kStopTimerId));
    EXPECT_EQ(host.Count("RunStop"), 1);
    ExpectStoppedAndClean();
    EXPECT_EQ(output.Writes() - writesBefore, static_cast<int>(c.seconds));

    // The run's bytes are the synthesized seconds, then only zeros.
    const Bytes bytes = played.Take();
    const Bytes run(bytes.begin() + static_cast<std::ptrdiff_t>(before.size()), bytes.end());
    const Bytes expected = Expected(c.seconds);
    ASSERT_GE(run.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), run.begin()));
    EXPECT_TRUE(std::all_of(run.begin() + static_cast<std::ptrdiff_t>(expected.size()), run.end(),
                            [](std::uint8_t b) { return b == 0; }))
        << "silence after the sweep";
    // More time brings no second stop.
    scheduler.RunFor(3000);
    EXPECT_EQ(host.Count("RunStop"), 1);
    EXPECT_FALSE(engine.Running());
  }
}

TEST_F(Playback, TheFirstCompletionOfAThreeSecondSweepRefillsHeaderTwoAndShowsHeaderOne) {
  Sweep(3);
  settings.displayInOscilloscope = true;
  const Bytes expected = Expected(3);
  engine.ToggleOutput();
  EXPECT_EQ(output.Writes(), 2);
  scheduler.RunFor(1000);
  const PlaybackState& state = engine.State();
  // One completion: the third second is synthesized into header 2 and written, bufferIndex has
  // reached 3, and header 1, now playing, is the one shown.
  EXPECT_EQ(state.completed, 1u);
  EXPECT_EQ(state.ring, 2);
  EXPECT_EQ(state.refillHeader, 2);
  EXPECT_EQ(state.displayHeader, 1);
  EXPECT_EQ(output.Writes(), 3);
  EXPECT_EQ(state.synthesis.bufferIndex, 3u);
  EXPECT_EQ(state.data[2], Second(expected, Format(), 2));
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0], Second(expected, Format(), 0));
  EXPECT_EQ(host.shown[1], Second(expected, Format(), 1));
  // Stops the run so it ends within the test.
  engine.ToggleOutput();
}

TEST_F(Playback, TheDisplayStopsTheCaptureFirstAndShowsEachSecondAsItStartsPlaying) {
  Sweep(4);
  settings.displayInOscilloscope = true;
  settings.channelsIndex = 1;
  settings.waveformIndexB = kTriangle;
  const Bytes expected = Expected(4);
  engine.ToggleOutput();
  // Starting enters the display with the output format.
  EXPECT_TRUE(engine.DisplayActive());
  EXPECT_EQ(host.entered, Format());
  ASSERT_EQ(host.shown.size(), 1u) << "the first second shows as it is queued";

  // Each completion shows the second that starts playing.
  scheduler.RunFor(1000);
  EXPECT_EQ(host.shown.size(), 2u);
  scheduler.RunFor(1000);
  EXPECT_EQ(host.shown.size(), 3u);
  scheduler.RunFor(3000);
  ASSERT_FALSE(engine.Running());
  // The last second starts playing while the third is shown: it is queued
  // already, and is not shown.
  ASSERT_EQ(host.shown.size(), 3u);
  for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(host.shown[k], Second(expected, Format(), k));
  // Capture is stopped before the display is entered, and the display is left before the final
  // Changed.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"StopCapture", "Enter", "Show", "Changed", "Show",
                                                  "Show", "RunStop", "Leave", "Changed"}));
  ExpectStoppedAndClean();
}

TEST_F(Playback, StopIgnoresTheCompletionsItsResetReports) {
  Sweep(5);
  // A stop at 1.5 s resets the device mid-sweep; the completions that reset reports must neither
  // refill a buffer nor post a stop request, checked over 10 more seconds.
  engine.ToggleOutput();
  scheduler.RunFor(1500);
  const int writes = output.Writes();
  engine.ToggleOutput();
  ExpectStoppedAndClean();
  EXPECT_EQ(output.Writes(), writes) << "nothing is refilled after Stop";
  scheduler.RunFor(10000);
  EXPECT_EQ(host.Count("RunStop"), 0);
}

TEST_F(Playback, ASweepOfNoSecondsBecomesOneAndDoesNotStart) {
  // A sweep duration of 0 is raised to 1 and this Run does nothing more: no writes, no message,
  // still stopped.
  Sweep(0);
  engine.ToggleOutput();
  EXPECT_EQ(settings.sweepDuration, 1u);
  EXPECT_EQ(output.Writes(), 0);
  ExpectStoppedAndClean();
  EXPECT_TRUE(ui.messages.empty());
  engine.ToggleOutput();
  EXPECT_TRUE(engine.Running()) << "the next Run plays the one second";
  engine.ToggleOutput();
}

TEST_F(Playback, AMultitoneAboveTheRateIsRefusedWithoutOutput) {
  settings.sampleRateIndex = 2;  // 44100 Hz
  settings.waveformIndexA = kMultiTones;
  settings.displayInOscilloscope = true;
  tones.a.count = 2;
  tones.a.tones[0] = {kSine, 1000, 1.0f};
  tones.a.tones[1] = {kSine, 50000, 0.5f};
  // At 44100 Hz a 50000 Hz tone in A's list is refused before any write, and the display entered
  // for it is left again.
  engine.ToggleOutput();
  EXPECT_EQ(ui.messages, (std::vector<std::string>{
                             "The multitone file contains fundamental frequency outside the "
                             "range 1~44100 Hz"}));
  EXPECT_EQ(output.Writes(), 0);
  ExpectStoppedAndClean();
  EXPECT_EQ(host.calls.back(), "Changed");
  EXPECT_EQ(host.Count("Leave"), 1) << "a refused start leaves the display it entered";
}

// Every failure of the start shows the device's result and leaves the
// output stopped with the device closed; the next Run plays.
TEST_F(Playback, DeviceErrorsEndTheStartCleanly) {
  struct Case {
    SoundStep step;
    SoundResult result;
    int skip;
    bool sweep;
    const char* message;
  };
  // Sweep cases queue two buffers at start, and every case with a skip of 1 is a sweep; each
  // message is the name of the device result.
  const Case cases[] = {
      {SoundStep::Open, SoundResult::NoDriver, 0, false, "MMSYSERR_NODRIVER"},
      {SoundStep::Open, SoundResult::BadFormat, 0, false, "WAVERR_BADFORMAT"},
      {SoundStep::Open, SoundResult::Allocated, 0, true, "MMSYSERR_ALLOCATED"},
      {SoundStep::Prepare, SoundResult::NoMem, 0, false, "MMSYSERR_NOMEM"},
      {SoundStep::Prepare, SoundResult::InvalidHandle, 1, true, "MMSYSERR_INVALHANDLE"},
      {SoundStep::Write, SoundResult::Unprepared, 0, false, "WAVERR_UNPREPARED"},
      {SoundStep::Write, SoundResult::NoDriver, 1, true, "MMSYSERR_NODRIVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    settings.sweepEnabled = c.sweep;
    settings.sweepDuration = 3;
    settings.displayInOscilloscope = c.sweep;
    ui.messages.clear();
    host.calls.clear();
    output.FailAt(c.step, c.result, c.skip);
    engine.ToggleOutput();
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    ExpectStoppedAndClean();
    // Only sweep cases turn the display on, so only they must leave it.
    EXPECT_EQ(host.Count("Leave"), c.sweep ? 1 : 0);
    EXPECT_EQ(host.calls.back(), "Changed");

    // The next Run and Stop succeed and add no message, so the count stays at one.
    engine.ToggleOutput();
    EXPECT_TRUE(engine.Running());
    EXPECT_TRUE(output.IsOpen());
    engine.ToggleOutput();
    ExpectStoppedAndClean();
    EXPECT_EQ(ui.messages.size(), 1u);
  }
}

// A device that cannot be reset cannot be closed either, and may still
// play from the run's buffers: they stay until the next Run closes it.
TEST_F(Playback, ResetAndCloseErrorsAreShownAndTheNextRunClosesTheDevice) {
  engine.ToggleOutput();
  output.FailAt(SoundStep::Reset, SoundResult::NotSupported);
  // Reset fails: both the reset result and the close's still-playing result are shown, the device
  // stays open and its buffers are kept.
  engine.ToggleOutput();
  EXPECT_FALSE(engine.Running());
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{"MMSYSERR_NOTSUPPORTED", "WAVERR_STILLPLAYING"}));
  EXPECT_TRUE(output.IsOpen());
  EXPECT_FALSE(engine.State().data[0].empty());
  // Time passes with the device still open and able to play from them.
  scheduler.RunFor(1500);

  // The next Run closes the old device without a message and starts.
  engine.ToggleOutput();
  EXPECT_TRUE(engine.Running());
  EXPECT_EQ(ui.messages.size(), 2u);
  engine.ToggleOutput();
  ExpectStoppedAndClean();

  engine.ToggleOutput();
  // A failing close alone is shown, and the engine still stops.
  output.FailAt(SoundStep::Close, SoundResult::NoMem);
  engine.ToggleOutput();
  EXPECT_EQ(ui.messages.back(), "MMSYSERR_NOMEM");
  EXPECT_FALSE(engine.Running());
}

TEST_F(Playback, AMissingLibraryIsReportedAndPlaysSilence) {
  settings.waveformIndexA = kWFLibrary;
  settings.resolutionIndex = 0;
  // 8-bit with no library loaded: the message is shown, yet the run starts and every played byte
  // is 127.
  engine.ToggleOutput();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Waveform Library File have not been loaded."});
  ASSERT_TRUE(engine.Running());
  scheduler.RunFor(100);
  const Bytes bytes = played.Take();
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 127; }));
  engine.ToggleOutput();
}

// The device on the real clock calls back on a thread of its own while the
// test thread runs the user interface's loop.
class PlaybackRealTime : public ::testing::Test {
 protected:
  void SetUp() override {
    played.Attach(output);
    settings.sampleRateIndex = 0;
    settings.resolutionIndex = 0;
    settings.sweepEnabled = true;
    settings.displayInOscilloscope = true;
    // runStop toggles the engine on the test thread once the stop request reaches it through the
    // scheduler.
    host.runStop = [this] { engine.ToggleOutput(); };
  }
  // Runs the user interface's loop until done() or a generous time-out.
  bool RunUntil(const std::function<bool()>& done) {
    // The 60 s deadline only bounds a hung run; done() is checked once more so the result reflects
    // the last state.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // Each pass advances the scheduler by 1 ms and sleeps 1 ms, giving the device's thread real
      // time.
      scheduler.RunFor(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  platform::sim::SimScheduler scheduler;
  platform::sim::SimSoundOutput output;  // real clock
  platform::sim::ScriptedUi ui;
  RecordingHost host;
  PlayedFrames played;
  GeneratorSettings settings;
  ToneConfiguration tones;
  WaveformLibrary library;
  settings::CalibrationSettings calibration;
  int frame = 0;
  PlaybackEngine engine{
      {settings, tones, library, calibration}, host, {scheduler, ui, output, &frame}};
};

TEST_F(PlaybackRealTime, ASweepHandsItsSecondsWholeAndItsStopToTheUserInterfaceThread) {
  settings.sweepDuration = 4;
  const Bytes expected = SynthesisedSeconds(settings, tones, 4);
  engine.ToggleOutput();
  // The sweep must stop itself with one RunStop, the device closed and no message.
  ASSERT_TRUE(RunUntil([this] { return !engine.Running(); })) << "the sweep did not stop itself";
  EXPECT_EQ(host.Count("RunStop"), 1);
  EXPECT_FALSE(output.IsOpen());
  EXPECT_TRUE(ui.messages.empty());

  const OutputFormat format = GeneratorOutputFormat(settings);
  ASSERT_GE(host.shown.size(), 1u);
  // Up to three seconds can be shown, and each must equal a whole second of the run.
  EXPECT_LE(host.shown.size(), 3u);
  EXPECT_EQ(host.shown[0], Second(expected, format, 0));
  for (const Bytes& shown : host.shown) {
    EXPECT_TRUE(shown == Second(expected, format, 0) || shown == Second(expected, format, 1) ||
                shown == Second(expected, format, 2))
        << "a second shown whole";
  }
  const Bytes bytes = played.Take();
  // The device plays silence (byte 128) until the first buffer arrives.
  const auto start =
      std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 128; });
  // From the first non-128 byte, the played bytes must hold the run's four seconds in order.
  ASSERT_GE(bytes.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), start));
}

TEST_F(PlaybackRealTime, AStopWhileTheCallbackRefillsFreesNothingUnderIt) {
  // A 30-second sweep is still playing at its first completion; stopping right then must close the
  // device at the first attempt, free header 0's buffer and post no later stop.
  settings.sweepDuration = 30;
  engine.ToggleOutput();
  ASSERT_TRUE(RunUntil([this] { return engine.State().completed.load() >= 1; }));
  engine.ToggleOutput();
  EXPECT_FALSE(engine.Running());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_TRUE(ui.messages.empty()) << "the device closed at the first attempt";
  EXPECT_TRUE(engine.State().data[0].empty());
  scheduler.RunFor(100);
  EXPECT_EQ(host.Count("RunStop"), 0);
  EXPECT_EQ(host.calls.back(), "Changed");
}

class PlaybackFile : public Playback {
 protected:
  // Adds a fresh temporary folder to the Playback fixture for SaveToFile's output.
  void SetUp() override {
    Playback::SetUp();
    char name[] = "/tmp/quillon-playback-file-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir;
};

TEST_F(PlaybackFile, SaveToFileWritesWhatTheWriterOfItsOwnRunWrites) {
  struct Case {
    bool sweep;
    GeneratorFileType type;
  };
  // Fixed tone to WAV, sweep to WAV and sweep to text, each with two seconds requested.
  for (const Case c : {Case{false, GeneratorFileType::Wav}, Case{true, GeneratorFileType::Wav},
                       Case{true, GeneratorFileType::Text}}) {
    SCOPED_TRACE(c.sweep);
    Sweep(3);
    settings.sweepEnabled = c.sweep;
    const GeneratorFileRequest viaEngine{dir + "/engine", c.type, 2};
    const GeneratorFileRequest ownRun{dir + "/own", c.type, 2};
    // The engine's file must equal one from the writer run on a fresh SynthesisState with the same
    // context.
    engine.SaveToFile(viaEngine);
    SynthesisState state;
    ASSERT_EQ(WriteGeneratorFile(ownRun, state, {settings, tones, library, calibration}),
              std::nullopt);
    const std::string written = Read(viaEngine.path);
    EXPECT_GT(written.size(), 2u * 11025);
    EXPECT_EQ(written, Read(ownRun.path));
    EXPECT_TRUE(ui.messages.empty());
    // No device is used, and the engine ends stopped with fileMode cleared.
    ExpectStoppedAndClean();
    EXPECT_FALSE(engine.State().fileMode);
    EXPECT_EQ(output.Writes(), 0) << "a file run uses no device";
  }
}

TEST_F(PlaybackFile, SaveToFileStopsARunningOutputAndRefusesLikeRun) {
  engine.ToggleOutput();
  ASSERT_TRUE(engine.Running());
  // Saving while running stops the output first and still writes the file.
  engine.SaveToFile({dir + "/a.wav", GeneratorFileType::Wav, 1});
  ExpectStoppedAndClean();
  EXPECT_TRUE(std::filesystem::exists(dir + "/a.wav"));

  Sweep(0);
  // A zero-second sweep is raised to 1 and refused like Run, so no file appears.
  engine.SaveToFile({dir + "/b.wav", GeneratorFileType::Wav, 1});
  EXPECT_EQ(settings.sweepDuration, 1u);
  EXPECT_FALSE(std::filesystem::exists(dir + "/b.wav"));

  settings.sweepEnabled = false;
  // An uncreatable path shows the writer's message once and leaves everything stopped.
  engine.SaveToFile({dir + "/no/such/dir/c.wav", GeneratorFileType::Wav, 1});
  EXPECT_EQ(ui.messages, std::vector<std::string>{"fail to create the file"});
  ExpectStoppedAndClean();
}

}  // namespace
}  // namespace quillon::generator
