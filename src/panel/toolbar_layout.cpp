/*
 * Builds the fixed model of the six toolbars. Small factories build each kind of ControlModel with
 * only its layout fields set, leaving items empty, the selection at −1 and the texts blank except
 * for the labels. Bar wraps the controls with the toolbar's resource id, the command of its
 * partner switch and its starting visibility. LayoutToolbars returns them in ToolbarId order,
 * because Toolbar() indexes the array by the enum's value.
 */
#include "panel/toolbar_layout.h"

#include <string>
#include <utility>

#include "panel/control_ids.h"

namespace quillon::panel {

namespace {

// Items stay empty and the selection stays −1 until RefillLists or Create fills them from the
// tables.
ControlModel List(int id, int width, int dropHeight, bool verticalScroll = false) {
  ControlModel c;
  c.id = id;
  c.kind = ControlKind::List;
  c.width = width;
  c.dropHeight = dropHeight;
  c.verticalScroll = verticalScroll;
  return c;
}

// Starts from a list so the width and drop-down reach carry over. Only the kind changes to make
// the text typeable.
ControlModel Combo(int id, int width, int dropHeight) {
  ControlModel c = List(id, width, dropHeight);
  c.kind = ControlKind::EditableCombo;
  return c;
}

// Edit boxes have no drop-down. Only the trigger level box is centred.
ControlModel Edit(int id, int width, bool centred = false) {
  ControlModel c;
  c.id = id;
  c.kind = ControlKind::Edit;
  c.width = width;
  c.centred = centred;
  return c;
}

// The range is set here explicitly. SetUpDownPos clamps to these bounds, matching the −100 … 100
// percentages the edit boxes hold.
ControlModel UpDown(int id, int buddyId) {
  ControlModel c;
  c.id = id;
  c.kind = ControlKind::UpDown;
  c.width = 10;
  c.buddyId = buddyId;
  c.upDownMin = -100;
  c.upDownMax = 100;
  return c;
}

// Only the fixed labels "A" and "F" use this, and nothing later changes their text.
ControlModel Static(int id, int width, std::string text) {
  ControlModel c;
  c.id = id;
  c.kind = ControlKind::Static;
  c.width = width;
  c.text = std::move(text);
  return c;
}

ToolbarModel Bar(ToolbarId id, int resourceId, int switchCommand, bool visible,
                 std::vector<ControlModel> controls) {
  ToolbarModel bar;
  bar.id = id;
  bar.resourceId = resourceId;
  bar.switchCommand = switchCommand;
  bar.visible = visible;
  bar.controls = std::move(controls);
  return bar;
}

// How far the drop-down lists reach below their toolbar.
constexpr int kTriggerDrop = 98;
// Both first toolbars of a pair (oscilloscope 1, spectrum 1) reach 278 pixels, both second
// toolbars 280.
constexpr int kSamplingDrop = 198;
constexpr int kFirstPairDrop = 278;
constexpr int kSecondPairDrop = 280;

}  // namespace

std::array<ToolbarModel, kToolbarCount> LayoutToolbars() {
  using namespace ids;
  // The order must follow ToolbarId. Each toolbar's switch command shows its partner: trigger with
  // sampling, oscilloscope 1 with 2, spectrum 1 with 2. Each up-down follows the edit box it is
  // bound to.
  return {
      Bar(ToolbarId::Trigger, 130, kShowSampling, true,
          {List(kTriggerMode, 58, kTriggerDrop), List(kTriggerSource, 28, kTriggerDrop),
           List(kTriggerEdge, 34, kTriggerDrop), Edit(kTriggerLevel, 36, /*centred=*/true),
           UpDown(kTriggerLevelSpin, kTriggerLevel), Edit(kTriggerDelay, 37),
           UpDown(kTriggerDelaySpin, kTriggerDelay)}),
      Bar(ToolbarId::Sampling, 129, kShowTrigger, false,
          {List(kSamplingFrequency, 61, kSamplingDrop), List(kSamplingChannels, 42, kSamplingDrop),
           List(kSamplingResolution, 41, kSamplingDrop), Combo(kRecordLength, 72, kSamplingDrop)}),
      Bar(ToolbarId::Scope1, 131, kShowScope2, true,
          {List(kScopeXRange, 56, kFirstPairDrop, /*verticalScroll=*/true),
           List(kScopeXMultiplier, 53, kFirstPairDrop), Static(kScopeALabel, 8, "A"),
           List(kScopeARange, 64, kFirstPairDrop), List(kScopeAMultiplier, 38, kFirstPairDrop)}),
      Bar(ToolbarId::Scope2, 132, kShowScope1, false,
          {List(kScopeBRange, 80, kSecondPairDrop), List(kScopeBMultiplier, 80, kSecondPairDrop),
           List(kScopeType, 40, kSecondPairDrop)}),
      Bar(ToolbarId::Spectrum1, 133, kShowSpectrum2, false,
          {List(kSpectrumXRange, 56, kFirstPairDrop, /*verticalScroll=*/true),
           List(kSpectrumXMultiplier, 53, kFirstPairDrop), Static(kSpectrumALabel, 8, "A"),
           List(kSpectrumARange, 64, kFirstPairDrop),
           List(kSpectrumAMultiplier, 38, kFirstPairDrop)}),
      Bar(ToolbarId::Spectrum2, 134, kShowSpectrum1, false,
          {List(kSpectrumBRange, 46, kSecondPairDrop),
           List(kSpectrumBMultiplier, 37, kSecondPairDrop), Static(kSpectrumFLabel, 6, "F"),
           List(kFftPoints, 51, kSecondPairDrop), List(kWindowFunction, 42, kSecondPairDrop),
           List(kSpectrumType, 42, kSecondPairDrop)}),
  };
}

}  // namespace quillon::panel
