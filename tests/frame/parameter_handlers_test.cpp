/*
 * Tests ParameterHandlers through the real toolbar model. Each test drives controls the way a user
 * would, by selecting, editing text or focusing, and then checks three things: the instrument's
 * trigger and sampling fields, the document's format and channels, and the counters on the fake
 * window. Handler effects chain through shared state. Changing the resolution recomputes the
 * trigger level counts from the level text, and a new record length carries the delay percentage
 * along and picks a scope x range. The fixture applies the toolbars' sampling to the document
 * before it installs the handlers, so each test starts with every window counter at zero.
 */
#include "frame/parameter_handlers.h"

#include <gtest/gtest.h>

#include <string>

#include "acquisition/trigger_levels.h"
#include "document/fake_document_host.h"
#include "frame/fake_frame_window.h"
#include "panel/control_ids.h"
#include "panel/toolbar_parameters.h"

namespace quillon::frame {
namespace {

namespace ids = panel::ids;

// The real toolbar model and a document at the defaults (44100 Hz, 16 bits,
// channel A, 441 points, "10ms", trigger Repeat); the window only counts.
class ParameterHandlersTest : public testing::Test {
 protected:
  // recordLengthViaPoint is set before Create, so the toolbars are built with it in force.
  ParameterHandlersTest() {
    instrument.display.recordLengthViaPoint = true;
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    doc.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));
    window.document = &doc;
    // The handler is attached last, so the setup above raises no handler calls.
    toolbars.SetHandler(&handlers);
  }

  // Chooses an entry by its label rather than its index, and fails the test if the label is
  // absent. UserSelect takes the path that reaches the handlers.
  void Choose(int controlId, const std::string& label) {
    const auto& items = toolbars.Control(controlId).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Returning the void call ends the search at the first match.
      if (items[i] == label) return toolbars.UserSelect(controlId, static_cast<int>(i));
    }
    FAIL() << "no " << label;
  }
  std::string Text(int controlId) const { return toolbars.SelectedText(controlId); }
  bool Enabled(int controlId) const { return toolbars.Control(controlId).enabled; }

  // Members are constructed in declaration order, and doc and handlers rely on those declared
  // above them.
  instrument::Instrument instrument;
  document::FakeDocumentHost documentHost;
  document::CLumetraDoc doc{instrument, documentHost};
  panel::ParameterToolbars toolbars;
  FakeFrameWindow window;
  ParameterHandlers handlers{toolbars, instrument, window};
};

// "250" is held to 100%, which gives 65535 counts at 16 bits. After the switch to 8 bits, the same
// 100% gives 255.
TEST_F(ParameterHandlersTest, LevelTextIsRewrittenAndGivesCountsForTheResolution) {
  toolbars.UserEditText(ids::kTriggerLevel, "250");
  EXPECT_EQ(toolbars.Control(ids::kTriggerLevel).text, "100%");
  EXPECT_EQ(toolbars.Control(ids::kTriggerLevelSpin).upDownPos, 100);
  EXPECT_EQ(instrument.trigger.levelCounts, 65535);
  EXPECT_TRUE(instrument.trigger.levelMarkerShown);
  EXPECT_EQ(window.restarts, 1);
  EXPECT_EQ(window.viewUpdates, 1);

  Choose(ids::kSamplingResolution, "8B");  // recomputes the counts from "100%"
  EXPECT_EQ(instrument.trigger.levelCounts, 255);
  EXPECT_EQ(doc.waveHeader.format.bitsPerSample, 8);
  EXPECT_EQ(instrument.sampling.resolution, 8);

  toolbars.UserEditText(ids::kTriggerLevel, "-7");
  EXPECT_EQ(toolbars.Control(ids::kTriggerLevel).text, "-7%");
  // A negative percentage is accepted and checked against the same count formula at 8 bits.
  EXPECT_EQ(instrument.trigger.levelCounts, acquisition::LevelCounts(-7, 8));
}

TEST_F(ParameterHandlersTest, DelayTextGivesSamplesOfTheRecordLength) {
  toolbars.UserEditText(ids::kTriggerDelay, "50");
  EXPECT_EQ(toolbars.Control(ids::kTriggerDelay).text, "50%");
  // 220.5 becomes 220, so the fraction is dropped. With a length of 1000, the same 50% gives 500.
  EXPECT_EQ(instrument.trigger.delaySamples, 220);  // 441 × 0.5
  // Editing the delay hides the level marker that editing the level shows.
  EXPECT_FALSE(instrument.trigger.levelMarkerShown);
  EXPECT_EQ(window.restarts, 1);

  // A new record length carries the delay along.
  Choose(ids::kRecordLength, "1000");
  EXPECT_EQ(instrument.trigger.delaySamples, 500);
}

// Focus only toggles read-only and restarts nothing.
TEST_F(ParameterHandlersTest, LevelAndDelayBoxesAreReadOnlyWhileFocused) {
  for (int id : {ids::kTriggerLevel, ids::kTriggerDelay}) {
    toolbars.UserFocus(id, true);
    EXPECT_TRUE(toolbars.Control(id).readOnly);
    toolbars.UserFocus(id, false);
    EXPECT_FALSE(toolbars.Control(id).readOnly);
  }
  EXPECT_EQ(window.restarts, 0);
}

TEST_F(ParameterHandlersTest, XRangeSetsTheRecordLengthAndTheDocument) {
  Choose(ids::kScopeXRange, "100ms");
  // "100ms" at 44100 Hz is 4410 points, and the document's channel A is resized to match.
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "4410");
  EXPECT_EQ(doc.channelA.samples.size(), 4410u);
  EXPECT_EQ(instrument.sampling.recordLength, 4410u);
  EXPECT_EQ(window.scopeRanges, 1);
  EXPECT_EQ(window.restarts, 1);

  // The view already shows this range: only the scales are taken again.
  window.scopeXCode = 0x3064;
  // SetText bypasses the handlers, so the check that follows shows that choosing the range left
  // this length untouched.
  toolbars.SetText(ids::kRecordLength, "1000");
  Choose(ids::kScopeXRange, "100ms");
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "1000");
  EXPECT_EQ(window.scopeRanges, 2);
}

TEST_F(ParameterHandlersTest, RecordLengthPicksTheXRange) {
  // A 10% delay is set first so that each later record length shows the delay carried along: 441
  // gives 44, and 4410 gives 441.
  toolbars.UserEditText(ids::kTriggerDelay, "10");
  Choose(ids::kSamplingFrequency, "22050H");
  // 10 ms at 22050 Hz is 220.5 points, kept as 220.
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "220");  // "10ms" at 22050 Hz
  EXPECT_EQ(Text(ids::kSpectrumXRange), "20kH");
  EXPECT_EQ(doc.waveHeader.format.samplesPerSec, 22050u);

  toolbars.UserEditText(ids::kRecordLength, "441");
  EXPECT_EQ(Text(ids::kScopeXRange), "20ms");
  EXPECT_EQ(doc.channelA.samples.size(), 441u);
  EXPECT_EQ(instrument.trigger.delaySamples, 44);

  Choose(ids::kSamplingFrequency, "44100H");
  toolbars.UserEditText(ids::kRecordLength, "4410");
  EXPECT_EQ(Text(ids::kScopeXRange), "200ms");
  EXPECT_EQ(instrument.trigger.delaySamples, 441);
}

TEST_F(ParameterHandlersTest, TriggerModeNoneDisablesSourceEdgeLevelAndDelay) {
  const int triggerControls[] = {ids::kTriggerSource, ids::kTriggerEdge,
                                 ids::kTriggerLevel,  ids::kTriggerLevelSpin,
                                 ids::kTriggerDelay,  ids::kTriggerDelaySpin};
  // A&B comes first so the source control can be enabled, which isolates the effect of the mode.
  Choose(ids::kSamplingChannels, "A&B");
  Choose(ids::kTriggerMode, "None");
  EXPECT_EQ(instrument.trigger.mode, panel::TriggerMode::None);
  for (int id : triggerControls) EXPECT_FALSE(Enabled(id)) << id;

  Choose(ids::kTriggerMode, "Single");
  EXPECT_EQ(instrument.trigger.mode, panel::TriggerMode::Single);
  for (int id : triggerControls) EXPECT_TRUE(Enabled(id)) << id;

  // With one channel the source stays off whatever the mode.
  Choose(ids::kSamplingChannels, "A");
  // With one channel, Repeat enables the edge but leaves the source off.
  Choose(ids::kTriggerMode, "Repeat");
  EXPECT_FALSE(Enabled(ids::kTriggerSource));
  EXPECT_TRUE(Enabled(ids::kTriggerEdge));
}

TEST_F(ParameterHandlersTest, SamplingControlsStayFixedWhileTheGeneratorShowsItsSignal) {
  window.generatorShows = true;
  for (const auto& [id, label] :
       {std::pair{ids::kTriggerMode, "Single"}, std::pair{ids::kSamplingChannels, "A&B"}}) {
    SCOPED_TRACE(id);
    // Re-enabled before each choice, so each choice has to disable it again by itself.
    toolbars.Enable(ids::kSamplingFrequency, true);
    Choose(id, label);
    EXPECT_FALSE(Enabled(ids::kSamplingFrequency));
    EXPECT_FALSE(Enabled(ids::kRecordLength));
  }
}

TEST_F(ParameterHandlersTest, ChannelsAFixesTheSourceOnA) {
  Choose(ids::kSamplingChannels, "A&B");
  EXPECT_EQ(doc.channelMask, panel::ChannelMask::AB);
  EXPECT_TRUE(Enabled(ids::kTriggerSource));
  Choose(ids::kTriggerSource, "B");
  EXPECT_EQ(instrument.trigger.source, panel::TriggerSource::B);

  Choose(ids::kSamplingChannels, "A");
  EXPECT_EQ(doc.channelMask, panel::ChannelMask::A);
  EXPECT_EQ(Text(ids::kTriggerSource), "A");
  EXPECT_FALSE(Enabled(ids::kTriggerSource));
  EXPECT_EQ(instrument.trigger.source, panel::TriggerSource::A);
  // The two channel changes so far give two scopeControls.
  EXPECT_EQ(window.scopeControls, 2);

  // The document already holds one channel: nothing to apply.
  Choose(ids::kSamplingChannels, "A");
  EXPECT_EQ(window.scopeControls, 2);
}

TEST_F(ParameterHandlersTest, EachControlReachesItsHook) {
  struct Case {
    int controlId;
    const char* label;
    int restarts, scopeRanges, scopeTypeChanges, spectrumTypeChanges;
  };
  // A row expects a scope range update for the record length and for the scope range and
  // multiplier controls. It expects a restart for the trigger and sampling controls and for the
  // record length.
  const Case cases[] = {
      {ids::kTriggerSource, "A", 1, 0, 0, 0},         {ids::kTriggerEdge, "Dn", 1, 0, 0, 0},
      {ids::kSamplingFrequency, "8000H", 1, 0, 0, 0}, {ids::kSamplingResolution, "8B", 1, 0, 0, 0},
      {ids::kRecordLength, "500", 1, 1, 0, 0},        {ids::kScopeARange, "±2v", 0, 1, 0, 0},
      {ids::kScopeXMultiplier, "x5", 0, 1, 0, 0},     {ids::kScopeAMultiplier, "x2", 0, 1, 0, 0},
      {ids::kScopeBRange, "±2v", 0, 1, 0, 0},         {ids::kScopeBMultiplier, "x2", 0, 1, 0, 0},
      {ids::kScopeType, " + ", 0, 0, 1, 0},           {ids::kSpectrumType, "ACR", 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controlId);
    // Counters are reset for each row so that every row is measured alone.
    window.restarts = window.viewUpdates = window.scopeRanges = window.scopeTypeChanges =
        window.spectrumTypeChanges = 0;
    Choose(c.controlId, c.label);
    EXPECT_EQ(window.restarts, c.restarts);
    EXPECT_EQ(window.viewUpdates, c.restarts);
    EXPECT_EQ(window.scopeRanges, c.scopeRanges);
    EXPECT_EQ(window.scopeTypeChanges, c.scopeTypeChanges);
    EXPECT_EQ(window.spectrumTypeChanges, c.spectrumTypeChanges);
  }
  // The Dn row is left in effect after the loop.
  EXPECT_EQ(instrument.trigger.edge, panel::TriggerEdge::Down);

  // Each of the eight spectrum controls adds one spectrumSettings when it selects entry 0.
  window.spectrumSettings = 0;
  for (int id : {ids::kSpectrumXRange, ids::kSpectrumARange, ids::kSpectrumBRange,
                 ids::kSpectrumAMultiplier, ids::kSpectrumBMultiplier, ids::kSpectrumXMultiplier,
                 ids::kFftPoints, ids::kWindowFunction}) {
    toolbars.UserSelect(id, 0);
  }
  EXPECT_EQ(window.spectrumSettings, 8);
}

TEST_F(ParameterHandlersTest, WorksWithoutADocument) {
  window.document = nullptr;
  Choose(ids::kScopeXRange, "1ms");
  // With no document the handlers still update the toolbars. "1ms" at 44100 Hz is 44.1 points,
  // kept as 44.
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "44");
  Choose(ids::kSamplingChannels, "A&B");
  Choose(ids::kSamplingResolution, "8B");
  EXPECT_EQ(instrument.sampling.resolution, 8);
  toolbars.UserEditText(ids::kRecordLength, "4410");
  EXPECT_EQ(Text(ids::kScopeXRange), "200ms");
}

}  // namespace
}  // namespace quillon::frame
