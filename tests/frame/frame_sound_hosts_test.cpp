// What the frame does with the sound engines' reports: the sound status
// line, the generator's display of its signal, and the capture it stops.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "frame/frame_model_fixture.h"
#include "panel/control_ids.h"

namespace quillon::frame {
namespace {

namespace ids = panel::ids;
using FrameSoundHosts = FrameModelTest;

// A run that starts also starts the spectrum's average over.
TEST_F(FrameSoundHosts, TheStatusLineTellsOfAGapUntilARunStartsWithout) {
  // Each step sets the fake window's state first and then delivers one report, so the frame judges
  // the status line against the state it sees when that report arrives.
  enum class Report { Dropped, CaptureChanged, OutputChanged };
  struct Step {
    Report report;
    bool capturing, playing;
    // dropped and dry are the counts the window gives for dropped records and for output
    // underflows at that step.
    std::uint64_t dropped, dry;
    // nullopt means the step expects no status line at all.
    std::optional<std::string> status;
  };
  const std::string twoDropped =
      "2 records were dropped: the input lost samples while recording them.";
  const std::string dryOnce =
      "The sound output ran dry once while playing: the signal has gaps of silence.";
  // Steps run in order and depend on one another. The dropped-records message from step 0 stays
  // through steps 1 and 2, and is gone at step 3, where capture runs again with a count of zero.
  const Step steps[] = {
      {Report::Dropped, true, false, 2, 0, twoDropped},
      // Still there while the run that dropped them goes on, and after it.
      {Report::CaptureChanged, true, false, 2, 0, twoDropped},
      {Report::CaptureChanged, false, false, 2, 0, twoDropped},
      {Report::CaptureChanged, true, false, 0, 0, std::nullopt},  // the next run
      {Report::OutputChanged, false, false, 0, 1, dryOnce},       // the output stopped dry
      {Report::OutputChanged, true, true, 0, 1, std::nullopt},    // and started again
      {Report::OutputChanged, false, false, 0, 0, std::nullopt},  // stopped without a gap
  };
  // Both hosts come from the same model, so reports through either one reach the single fixture
  // window.
  acquisition::CaptureHost& capture = model.HostForCapture();
  generator::PlaybackHost& playback = model.HostForPlayback();
  int step = 0;
  for (const Step& s : steps) {
    // Labels any failure with the index of its step.
    SCOPED_TRACE(step++);
    window.running = s.capturing;
    window.outputRunning = s.playing;
    window.droppedRecords = s.dropped;
    window.underflows = s.dry;
    // Snapshots of the counters taken before the report, so the checks below measure only what
    // this one report changed.
    const int updates = window.commandUiUpdates;
    const int restarts = window.averagingRestarts;
    switch (s.report) {
      case Report::Dropped: capture.RecordsDropped(s.dropped); break;
      case Report::CaptureChanged: capture.CaptureStateChanged(); break;
      case Report::OutputChanged: playback.OutputStateChanged(); break;
    }
    EXPECT_EQ(window.soundStatus, s.status);
    // A drop report alone does not refresh the command UI, while each capture or output state
    // report refreshes it exactly once.
    EXPECT_EQ(window.commandUiUpdates - updates, s.report == Report::Dropped ? 0 : 1);
    // A restart is expected only for a capture report made while capturing is true. Steps 1 and 3
    // each add one, and step 2, with capture stopped, adds none.
    EXPECT_EQ(window.averagingRestarts - restarts,
              s.report == Report::CaptureChanged && s.capturing ? 1 : 0);
  }
}

// Each case builds its own instrument, toolbars, fake view, frame and document, so pane toggles
// made in one case cannot carry into the next.
TEST_F(FrameSoundHosts, TheGeneratorsDisplayShowsTheScopeAndGivesTheControlsBack) {
  struct Case {
    const char* what;
    bool scopeShown, spectrumShown;
  };
  const Case cases[] = {
      {"both panes", true, true}, {"scope hidden", false, true}, {"spectrum hidden", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    instrument::Instrument records;
    panel::ParameterToolbars bars;
    bars.Create(records.panel, records.display, records.trigger, records.sampling);
    FakeFrameWindow view;
    // The frame is wired to this case's toolbars, records and view, together with the fixture's ui
    // and scheduler.
    FrameModel frame{bars, records, view, {ui, scheduler, PathOf("")}};
    ModelDocumentHost host(frame);
    document::CLumetraDoc doc(records, host);
    view.document = &doc;
    // The panes are hidden before the generator reports, so the test sees which panes entering the
    // generator display brings back.
    if (!c.scopeShown) frame.ToggleScopePane();
    if (!c.spectrumShown) frame.ToggleSpectrumPane();
    // Scope type 1 is set beforehand. A scope that was still shown keeps 1, and one that had to be
    // reopened comes back at 0.
    bars.Select(ids::kScopeType, 1);

    // The record length expected below, "11025", equals the rate given to this format.
    const platform::PcmFormat format = platform::MakePcmFormat(2, 11025, 8);
    // generatorShows is the window's own flag, and it must already be set when the host reports.
    view.generatorShows = true;  // the engine's display is on before it reports
    frame.HostForPlayback().EnterGeneratorDisplay(format);
    EXPECT_TRUE(view.scopeShowsGenerator);
    EXPECT_TRUE(frame.ScopeShown());
    EXPECT_EQ(frame.SpectrumShown(), c.spectrumShown);
    // A scope brought back for the signal shows it as a time trace.
    EXPECT_EQ(bars.Control(ids::kScopeType).selection, c.scopeShown ? 1 : 0);
    // scopeControls rises once only in the case where the scope had to be reopened.
    EXPECT_EQ(view.scopeControls, c.scopeShown ? 0 : 1);
    EXPECT_EQ(view.scopeFits, 1);
    // The spectrum is reset only when its pane stayed shown.
    EXPECT_EQ(view.spectrumResets, c.spectrumShown ? 1 : 0);
    EXPECT_EQ(bars.Control(ids::kRecordLength).text, "11025");
    EXPECT_EQ(doc.waveHeader.format, format);
    // Sampling frequency stays disabled while the generator's signal is displayed, and the leave
    // report enables it again.
    EXPECT_FALSE(bars.Control(ids::kSamplingFrequency).enabled);

    // The flag is cleared before the leave report, in the same order as on entry.
    view.generatorShows = false;
    frame.HostForPlayback().LeaveGeneratorDisplay();
    EXPECT_FALSE(view.scopeShowsGenerator);
    EXPECT_TRUE(bars.Control(ids::kSamplingFrequency).enabled);
    // Leaving adds one more scopeControls in every case, so the hidden-scope case reaches 2.
    EXPECT_EQ(view.scopeControls, c.scopeShown ? 1 : 2);
    EXPECT_EQ(view.spectrumControls, c.spectrumShown ? 1 : 0);
    // Entering and leaving together give two view updates whatever the panes were.
    EXPECT_EQ(view.viewUpdates, 2);
  }
}

// StopCaptureIfRunning acts only while window.running is set, and that flag is cleared by the stop
// it issues. The first and the third calls therefore add no stop.
TEST_F(FrameSoundHosts, TheGeneratorStopsARunningCaptureAndTogglesItsOutputAsTheButtonWould) {
  generator::PlaybackHost& playback = model.HostForPlayback();
  playback.StopCaptureIfRunning();  // nothing runs
  window.running = true;
  playback.StopCaptureIfRunning();
  EXPECT_EQ(window.captureRunStops, 1);
  EXPECT_FALSE(window.running);
  playback.StopCaptureIfRunning();
  EXPECT_EQ(window.captureRunStops, 1);

  // The output toggle arrives as an output run/stop on the window, with no command queued.
  playback.IssueRunStopOutput();
  EXPECT_EQ(window.outputRunStops, 1);
  EXPECT_TRUE(window.windowCommands.empty());
}

// A shown buffer is ignored while there is no document. Once a document exists, the generator's
// buffer and the capture's new record each count as a new record and each update the views.
TEST_F(FrameSoundHosts, EveryRecordShownIsTakenAfreshByBothViews) {
  // 200 bytes, which for this 16-bit mono format is 100 samples.
  const std::vector<std::uint8_t> second(2 * 100, 0x80);
  const platform::PcmFormat format = platform::MakePcmFormat(1, 11025, 16);
  model.HostForPlayback().ShowBufferInDocument(second, format);  // no document yet
  EXPECT_EQ(window.newRecords, 0);

  ModelDocumentHost host(model);
  document::CLumetraDoc doc(instrument, host);
  window.document = &doc;
  model.HostForPlayback().ShowBufferInDocument(second, format);
  model.HostForCapture().ShowNewRecord();
  EXPECT_EQ(window.newRecords, 2);
  EXPECT_EQ(window.viewUpdates, 2);
  // Showing the generator's buffer marks the document modified.
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace quillon::frame
