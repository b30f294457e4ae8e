/*
 * Exercises ParameterToolbars, a model of six toolbars whose list, edit, up-down and static
 * controls are keyed by integer ids. Create fills the lists from a PanelSettings and writes the
 * derived trigger and sampling parameters back. RefillLists rebuilds the lists after the spectrum
 * type or normalisation changes. Program-side setters such as Select or SetText report to a
 * ToolbarListener. User calls stand for a person's input and report to a ControlHandler once the
 * model is updated. Each up-down is tied to a buddy edit box and kept within ±100.
 */
#include "panel/parameter_toolbars.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "panel/control_ids.h"

namespace quillon::panel {
namespace {

using Items = std::vector<std::string>;

// Logs which controls and toolbars are reported, so tests can check both the order of
// announcements and whether a change is announced at all.
class RecordingListener : public ToolbarListener {
 public:
  void OnControlChanged(const ControlModel& c) override { controls.push_back(c.id); }
  void OnToolbarVisibilityChanged(const ToolbarModel& t) override {
    toolbars.emplace_back(t.id, t.visible);
  }
  std::vector<int> controls;
  std::vector<std::pair<ToolbarId, bool>> toolbars;
};

// Reads the model back inside each callback, so the log shows the state the handler sees when it
// is called. It holds a reference, so the bars must outlive it.
class RecordingHandler : public ControlHandler {
 public:
  explicit RecordingHandler(const ParameterToolbars& bars) : bars_(bars) {}
  void OnSelectionChange(int id) override {
    events.push_back("select " + std::to_string(id) + " " + bars_.SelectedText(id));
  }
  void OnTextChange(int id) override {
    events.push_back("text " + std::to_string(id) + " " + bars_.Control(id).text);
  }
  void OnFocusChange(int id, bool gained) override {
    events.push_back("focus " + std::to_string(id) + (gained ? " in" : " out"));
  }
  std::vector<std::string> events;

 private:
  const ParameterToolbars& bars_;
};

// Bundles a default panel with the parameter structs that Create writes into. Create is left to
// each test, so the panel or display can be changed first.
struct Created {
  PanelSettings panel = MakeDefaultPanel();
  settings::DisplaySettings display;
  TriggerParameters trigger;
  SamplingParameters sampling;
  ParameterToolbars bars;
  void Create() { bars.Create(panel, display, trigger, sampling); }
};

TEST(ParameterToolbars, ToolbarsHaveTheirResourcesCommandsAndControlOrder) {
  struct Case {
    ToolbarId id;
    int resource;
    int command;
    bool visible;
    std::vector<int> controls;
  };
  // Each control list is in toolbar order, which is not sorted by id. On the trigger toolbar, for
  // example, 65016 comes before 65014, so each up-down directly follows its buddy edit.
  const Case cases[] = {
      {ToolbarId::Trigger, 130, 32796, true, {65010, 65011, 65012, 65013, 65016, 65014, 65015}},
      {ToolbarId::Sampling, 129, 32797, false, {65018, 65017, 65019, 65020}},
      {ToolbarId::Scope1, 131, 32799, true, {65021, 65023, 65026, 65022, 65024}},
      {ToolbarId::Scope2, 132, 32798, false, {65027, 65028, 65029}},
      {ToolbarId::Spectrum1, 133, 32801, false, {65033, 65038, 65032, 65034, 65037}},
      {ToolbarId::Spectrum2, 134, 32800, false, {65035, 65036, 65039, 65041, 65042, 65030}},
  };
  // A default-constructed ParameterToolbars already carries the layout, so resources, commands and
  // controls can be read without calling Create.
  const ParameterToolbars bars;
  for (const Case& c : cases) {
    const ToolbarModel& t = bars.Toolbar(c.id);
    SCOPED_TRACE(c.resource);
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.resourceId, c.resource);
    EXPECT_EQ(t.switchCommand, c.command);
    EXPECT_EQ(t.visible, c.visible);
    std::vector<int> ids;
    for (const ControlModel& control : t.controls) ids.push_back(control.id);
    EXPECT_EQ(ids, c.controls);
  }
}

TEST(ParameterToolbars, ControlsHaveTheirKindsSizesAndReaches) {
  using K = ControlKind;
  struct Case {
    int id;
    K kind;
    int width;
    int drop;
  };
  // Each toolbar's lists share one drop height (98, 198, 278 or 280), and edits, up-downs and
  // statics have none.
  const Case cases[] = {
      {65010, K::List, 58, 98},  {65011, K::List, 28, 98},           {65012, K::List, 34, 98},
      {65013, K::Edit, 36, 0},   {65016, K::UpDown, 10, 0},          {65014, K::Edit, 37, 0},
      {65015, K::UpDown, 10, 0}, {65018, K::List, 61, 198},          {65017, K::List, 42, 198},
      {65019, K::List, 41, 198}, {65020, K::EditableCombo, 72, 198}, {65021, K::List, 56, 278},
      {65023, K::List, 53, 278}, {65026, K::Static, 8, 0},           {65022, K::List, 64, 278},
      {65024, K::List, 38, 278}, {65027, K::List, 80, 280},          {65028, K::List, 80, 280},
      {65029, K::List, 40, 280}, {65033, K::List, 56, 278},          {65038, K::List, 53, 278},
      {65032, K::Static, 8, 0},  {65034, K::List, 64, 278},          {65037, K::List, 38, 278},
      {65035, K::List, 46, 280}, {65036, K::List, 37, 280},          {65039, K::Static, 6, 0},
      {65041, K::List, 51, 280}, {65042, K::List, 42, 280},          {65030, K::List, 42, 280},
  };
  const ParameterToolbars bars;
  std::size_t total = 0;
  for (int i = 0; i < kToolbarCount; ++i) {
    total += bars.Toolbar(static_cast<ToolbarId>(i)).controls.size();
  }
  // Every listed id is also looked up below, so matching the total to the case count means no
  // control goes unlisted.
  EXPECT_EQ(total, std::size(cases));
  for (const Case& c : cases) {
    const ControlModel& m = bars.Control(c.id);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(m.kind, c.kind);
    EXPECT_EQ(m.width, c.width);
    EXPECT_EQ(m.dropHeight, c.drop);
    // Only the first list of the Scope1 and Spectrum1 toolbars scrolls vertically, and only the
    // trigger level edit is centred.
    EXPECT_EQ(m.verticalScroll, c.id == 65021 || c.id == 65033);
    EXPECT_EQ(m.centred, c.id == 65013);
  }
  EXPECT_EQ(bars.Control(65026).text, "A");
  EXPECT_EQ(bars.Control(65032).text, "A");
  EXPECT_EQ(bars.Control(65039).text, "F");
  for (auto [spin, buddy] : {std::pair{65016, 65013}, std::pair{65015, 65014}}) {
    EXPECT_EQ(bars.Control(spin).buddyId, buddy);
    EXPECT_EQ(bars.Control(spin).upDownMin, -100);
    EXPECT_EQ(bars.Control(spin).upDownMax, 100);
  }
}

TEST(ParameterToolbars, UnknownControlsAreRejected) {
  ParameterToolbars bars;
  // 65025 falls inside the numbering of the controls but belongs to none of them, so a gap is
  // rejected like any unknown id.
  EXPECT_THROW(bars.Control(65025), std::out_of_range);
  EXPECT_THROW(std::as_const(bars).Control(0), std::out_of_range);
  EXPECT_THROW(bars.Select(12345, 0), std::out_of_range);
  EXPECT_THROW(bars.UserSelect(12345, 0), std::out_of_range);
  // The trigger mode id exists but is a list, not an up-down, so this is an invalid argument
  // rather than out of range.
  EXPECT_THROW(bars.UserUpDown(ids::kTriggerMode, 3), std::invalid_argument);
}

TEST(ParameterToolbars, CreateWithDefaultsFillsTheListsAndDerivedValues) {
  Created c;
  // Values off the panel's defaults go in, so the checks at the end show that Create overwrote
  // every field from the panel.
  c.trigger = {.mode = TriggerMode::Single, .source = TriggerSource::B, .edge = TriggerEdge::Down};
  c.sampling = {
      .samplesPerSecond = 8000, .resolution = 8, .channels = ChannelsChoice::AB, .recordLength = 7};
  c.Create();
  const ParameterToolbars& bars = c.bars;

  EXPECT_EQ(bars.Control(ids::kTriggerMode).items, (Items{"None", "Repeat", "Single"}));
  // The panel's default mode index 1 selects Repeat, whatever the trigger struct held before.
  EXPECT_EQ(bars.SelectedText(ids::kTriggerMode), "Repeat");
  EXPECT_EQ(bars.SelectedText(ids::kTriggerSource), "A");
  // With the default channel choice of A alone, the source list shows A and cannot be changed.
  EXPECT_FALSE(bars.Control(ids::kTriggerSource).enabled);
  EXPECT_TRUE(bars.Control(ids::kTriggerEdge).enabled);
  EXPECT_EQ(bars.Control(ids::kTriggerLevel).text, "0%");
  EXPECT_EQ(bars.Control(ids::kTriggerDelay).text, "0%");
  EXPECT_EQ(bars.Control(ids::kTriggerLevelSpin).upDownPos, 0);
  EXPECT_EQ(bars.Control(ids::kTriggerDelaySpin).upDownPos, 0);

  const ControlModel& length = bars.Control(ids::kRecordLength);
  EXPECT_EQ(length.text, "441");
  // The default 441 points is not one of the eight listed lengths, so the box shows the number
  // with no selection. The box stays disabled unless display.recordLengthViaPoint is set, as the
  // next test shows.
  EXPECT_EQ(length.selection, -1);
  EXPECT_EQ(length.items.size(), 8u);
  EXPECT_FALSE(length.enabled);

  EXPECT_EQ(bars.SelectedText(ids::kSamplingFrequency), "44100H");
  EXPECT_EQ(bars.SelectedText(ids::kScopeXRange), "10ms");
  EXPECT_EQ(bars.SelectedText(ids::kScopeARange), "±1v");
  EXPECT_EQ(bars.SelectedText(ids::kScopeType), " & ");
  EXPECT_EQ(bars.SelectedText(ids::kSpectrumXRange), "50kH");
  // Spectrum type AMS with normalisation on gives the two-entry normalised amplitude list.
  EXPECT_EQ(bars.Control(ids::kSpectrumARange).items, (Items{"Off", "1"}));
  EXPECT_EQ(bars.SelectedText(ids::kSpectrumARange), "1");
  EXPECT_EQ(bars.SelectedText(ids::kFftPoints), "512");

  EXPECT_EQ(c.trigger.mode, panel::TriggerMode::Repeat);
  EXPECT_EQ(c.trigger.source, panel::TriggerSource::A);
  EXPECT_EQ(c.trigger.edge, panel::TriggerEdge::Up);
  EXPECT_EQ(c.sampling.samplesPerSecond, 44100u);
  EXPECT_EQ(c.sampling.resolution, 16);
  EXPECT_EQ(c.sampling.channels, panel::ChannelsChoice::A);
  EXPECT_EQ(c.sampling.recordLength, 441u);
}

TEST(ParameterToolbars, CreateFollowsAChangedPanel) {
  Created c;
  ValueTables& t = c.panel.tables;
  // Each table moves off its default. The numeric tables such as RecordLength, TriggerLevel and
  // TriggerDelay take raw numbers, and the others take indexes.
  t[TableId::SamplingChannels].current = 1;
  t[TableId::TriggerSource].current = 1;
  t[TableId::TriggerEdge].current = 1;
  t[TableId::TriggerMode].current = 2;
  t[TableId::SamplingFrequency].current = 1;
  t[TableId::SamplingResolution].current = 0;
  // 1000 sits at index 4 of the listed lengths, so besides the text the box also gets a selection.
  t[TableId::RecordLength].current = 1000;
  // 250 lies outside ±100, so the box shows 100% and the up-down sits at 100, while -30 passes
  // through unchanged.
  t[TableId::TriggerLevel].current = 250;
  t[TableId::TriggerDelay].current = -30;
  // Turning this on is what enables the record length box checked below.
  c.display.recordLengthViaPoint = true;
  c.Create();

  EXPECT_TRUE(c.bars.Control(ids::kTriggerSource).enabled);
  EXPECT_EQ(c.bars.SelectedText(ids::kTriggerSource), "B");
  const ControlModel& length = c.bars.Control(ids::kRecordLength);
  EXPECT_TRUE(length.enabled);
  EXPECT_EQ(length.text, "1000");
  EXPECT_EQ(length.selection, 4);
  EXPECT_EQ(c.bars.Control(ids::kTriggerLevel).text, "100%");
  EXPECT_EQ(c.bars.Control(ids::kTriggerLevelSpin).upDownPos, 100);
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelay).text, "-30%");
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelaySpin).upDownPos, -30);

  EXPECT_EQ(c.trigger.mode, panel::TriggerMode::Single);
  EXPECT_EQ(c.trigger.source, panel::TriggerSource::B);
  EXPECT_EQ(c.trigger.edge, panel::TriggerEdge::Down);
  // Frequency index 1 gives 4000 samples per second, and resolution index 0 gives 8 bits.
  EXPECT_EQ(c.sampling.samplesPerSecond, 4000u);
  EXPECT_EQ(c.sampling.resolution, 8);
  EXPECT_EQ(c.sampling.channels, panel::ChannelsChoice::AB);
  EXPECT_EQ(c.sampling.recordLength, 1000u);
}

TEST(ParameterToolbars, SingleChannelForcesTriggerSourceA) {
  Created c;
  // Source B is requested, but the default channel choice is A alone, so Create overrides it to A.
  c.panel.tables[TableId::TriggerSource].current = 1;
  c.Create();
  EXPECT_EQ(c.bars.SelectedText(ids::kTriggerSource), "A");
  EXPECT_FALSE(c.bars.Control(ids::kTriggerSource).enabled);
  EXPECT_EQ(c.trigger.source, panel::TriggerSource::A);
}

TEST(ParameterToolbars, SpectrumListsFollowTypeAndNormalisation) {
  struct Case {
    int type;
    int normalized;
    const char* xFirst;
    Items a;
    const char* bLast;
  };
  // Types 0 and 1 keep the frequency list starting at 100kH, while types 2 and 3 switch to time
  // spans. Type 0 lists volts only with normalisation off, and type 3 keeps its ±1 list even with
  // the flag off.
  const Case cases[] = {
      {0, 1, "100kH", {"Off", "1"}, "1"},
      {0,
       0,
       "100kH",
       {"Off", "20mv", "50mv", "100mv", "200mv", "500mv", "1v", "2v", "5v", "10v", "20v", "50v"},
       "50v"},
      {1, 1, "100kH", {"Off", "±180"}, "±180"},
      {2, 1, "±100μs", {"Off", "±1"}, "±1"},
      {3, 0, "±100μs", {"Off", "±1"}, "±1"},
  };
  Created c;
  c.Create();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << "/" << k.normalized);
    c.panel.tables[TableId::SpectrumTypeTable].current = k.type;
    c.panel.spectrumNormalized = k.normalized;
    // The same bars are refilled case after case, so each case also checks that the previous
    // case's items were replaced.
    c.bars.RefillLists(c.panel, c.display);
    EXPECT_EQ(c.bars.Control(ids::kSpectrumXRange).items.front(), k.xFirst);
    EXPECT_EQ(c.bars.Control(ids::kSpectrumARange).items, k.a);
    EXPECT_EQ(c.bars.Control(ids::kSpectrumBRange).items.back(), k.bLast);
    EXPECT_EQ(c.bars.SelectedText(ids::kSpectrumType),
              c.panel.tables[TableId::SpectrumTypeTable].labels[k.type]);
  }
  // Each list selects its own table's current entry.
  c.panel.tables[TableId::SpectrumTypeTable].current = 2;
  // Index 12 of the correlation span list is ±1s, so the X list follows CorrelationXRange under
  // type 2. The A list shows its own table's current entry, index 0, Off.
  c.panel.tables[TableId::CorrelationXRange].current = 12;
  c.bars.RefillLists(c.panel, c.display);
  EXPECT_EQ(c.bars.SelectedText(ids::kSpectrumXRange), "±1s");
  EXPECT_EQ(c.bars.SelectedText(ids::kSpectrumARange), "Off");
}

TEST(ParameterToolbars, TableOfNamesOnlyLists) {
  const ParameterToolbars bars;
  PanelSettings panel = MakeDefaultPanel();
  // TableOf maps a list to the table that feeds it. For SpectrumBRange the answer depends on the
  // spectrum type, which is why the panel is passed in.
  EXPECT_EQ(bars.TableOf(ids::kRecordLength, panel), TableId::RecordLength);
  EXPECT_EQ(bars.TableOf(ids::kSpectrumBRange, panel), TableId::SpectrumBNormalized);
  panel.tables[TableId::SpectrumTypeTable].current = 1;
  EXPECT_EQ(bars.TableOf(ids::kSpectrumBRange, panel), TableId::PhaseBRange);
  // Edits, up-downs, statics and unknown ids map to no table, and that includes the level edit
  // even though a TriggerLevel table exists.
  for (int id : {ids::kTriggerLevel, ids::kTriggerLevelSpin, ids::kScopeALabel, 1}) {
    EXPECT_EQ(bars.TableOf(id, panel), std::nullopt) << id;
  }
}

TEST(ParameterToolbars, LogicChangesTellTheListenerOnly) {
  Created c;
  c.Create();
  RecordingListener listener;
  RecordingHandler handler(c.bars);
  c.bars.SetListener(&listener);
  c.bars.SetHandler(&handler);

  // Each of these five calls is program-side: the listener hears of each one and the handler of
  // none.
  c.bars.Select(ids::kTriggerMode, 0);
  c.bars.Enable(ids::kTriggerEdge, false);
  c.bars.SetReadOnly(ids::kTriggerDelay, true);
  c.bars.SetItems(ids::kScopeType, {"x"});
  c.bars.SetVisible(ToolbarId::Sampling, true);

  EXPECT_EQ(listener.controls, (std::vector<int>{ids::kTriggerMode, ids::kTriggerEdge,
                                                 ids::kTriggerDelay, ids::kScopeType}));
  EXPECT_EQ(listener.toolbars,
            (std::vector<std::pair<ToolbarId, bool>>{{ToolbarId::Sampling, true}}));
  EXPECT_TRUE(handler.events.empty());
  EXPECT_EQ(c.bars.SelectedText(ids::kTriggerMode), "None");
  EXPECT_FALSE(c.bars.Control(ids::kTriggerEdge).enabled);
  EXPECT_TRUE(c.bars.Control(ids::kTriggerDelay).readOnly);
  EXPECT_TRUE(c.bars.Toolbar(ToolbarId::Sampling).visible);
  EXPECT_EQ(c.bars.Control(ids::kScopeType).selection, 0);

  // A selection the list cannot hold leaves none.
  c.bars.Select(ids::kTriggerMode, 3);
  // Index 3 is one past the three modes, so no entry is selected and the selected text is empty.
  EXPECT_EQ(c.bars.Control(ids::kTriggerMode).selection, -1);
  EXPECT_EQ(c.bars.SelectedText(ids::kTriggerMode), "");
}

TEST(ParameterToolbars, UserActionsReachTheHandlerWithTheModelUpdated) {
  Created c;
  c.Create();
  RecordingListener listener;
  RecordingHandler handler(c.bars);
  c.bars.SetListener(&listener);
  c.bars.SetHandler(&handler);

  // Index 2 of the frequency list is 8000H, and the handler already sees it selected.
  c.bars.UserSelect(ids::kSamplingFrequency, 2);
  // Picking index 6 writes 5000 into the editable box before the handler runs. Typing 882 then
  // changes only the text, so the selection stays at 6.
  c.bars.UserSelect(ids::kRecordLength, 6);
  c.bars.UserEditText(ids::kRecordLength, "882");
  c.bars.UserFocus(ids::kTriggerLevel, true);
  // Typing 250 reaches the handler unchanged, while the buddy up-down is clamped to 100, and that
  // change alone goes to the listener.
  c.bars.UserEditText(ids::kTriggerLevel, "250");

  EXPECT_EQ(handler.events, (std::vector<std::string>{
                                "select 65018 8000H",
                                "select 65020 5000",  // the box shows the chosen entry
                                "text 65020 882",
                                "focus 65013 in",
                                "text 65013 250",
                            }));
  // Only the level's up-down, which follows the typed text, is announced.
  EXPECT_EQ(listener.controls, std::vector<int>{ids::kTriggerLevelSpin});
  EXPECT_EQ(c.bars.Control(ids::kTriggerLevelSpin).upDownPos, 100);
  EXPECT_EQ(c.bars.Control(ids::kRecordLength).selection, 6);
}

TEST(ParameterToolbars, UpDownWritesTheBareNumberIntoItsBuddy) {
  Created c;
  c.Create();
  RecordingListener listener;
  RecordingHandler handler(c.bars);
  c.bars.SetListener(&listener);
  c.bars.SetHandler(&handler);

  // The position is written into the buddy as a bare number without a percent sign. 150 and -101
  // are clamped to the ±100 range first, and nothing reaches the listener.
  c.bars.UserUpDown(ids::kTriggerLevelSpin, -7);
  c.bars.UserUpDown(ids::kTriggerDelaySpin, 150);
  c.bars.UserUpDown(ids::kTriggerLevelSpin, -101);

  EXPECT_EQ(handler.events, (std::vector<std::string>{
                                "text 65013 -7",
                                "text 65014 100",
                                "text 65013 -100",
                            }));
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelaySpin).upDownPos, 100);
  EXPECT_EQ(c.bars.Control(ids::kTriggerLevelSpin).upDownPos, -100);
  EXPECT_TRUE(listener.controls.empty());
}

TEST(ParameterToolbars, UpDownsStepFromTheNumberTheirBuddyHolds) {
  Created c;
  c.Create();
  RecordingListener listener;
  c.bars.SetListener(&listener);
  // A program-side text change announces the edit and then its up-down, because the up-down
  // follows the number in the text.
  c.bars.SetText(ids::kTriggerLevel, "-7%");
  EXPECT_EQ(c.bars.Control(ids::kTriggerLevelSpin).upDownPos, -7);
  EXPECT_EQ(listener.controls, (std::vector<int>{ids::kTriggerLevel, ids::kTriggerLevelSpin}));
  c.bars.UserEditText(ids::kTriggerDelay, "40%");
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelaySpin).upDownPos, 40);
  // Text with no number in it puts the up-down back to 0.
  c.bars.UserEditText(ids::kTriggerDelay, "x");
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelaySpin).upDownPos, 0);
  // A position set directly is clamped too, so 500 becomes the maximum of 100.
  c.bars.SetUpDownPos(ids::kTriggerDelaySpin, 500);
  EXPECT_EQ(c.bars.Control(ids::kTriggerDelaySpin).upDownPos, 100);
}

}  // namespace
}  // namespace quillon::panel
