/*
 * Turns the parameter toolbars' control events (selection, text and focus, each keyed by control
 * id) into instrument state. Each handler reads the toolbars, writes the derived trigger or
 * sampling values into the instrument, applies the sampling to the active document if there is
 * one, and calls the frame's hooks. Every hook is optional and is called through Call, and
 * Document gives null when there is no hook. The selection and text handlers end in
 * RestartAndRefresh, which requests a capture restart and then repaints the views. The focus
 * handler only toggles read-only.
 */
#include "app/parameter_handlers.h"

#include "panel/trigger_enabling.h"

#include <algorithm>
#include <utility>

#include "acquisition/trigger_levels.h"
#include "panel/control_ids.h"
#include "panel/number_format.h"
#include "panel/percent_text_rule.h"
#include "panel/record_length_coupling.h"
#include "panel/selected_value.h"
#include "panel/toolbar_parameters.h"

namespace quillon::app {

namespace ids = panel::ids;

namespace {

// Entry indexes of the channels selector: 0 is A alone and 1 is A and B.
constexpr int kChannelsA = 0;
constexpr int kChannelsAB = 1;

}  // namespace

ParameterHandlers::ParameterHandlers(panel::ParameterToolbars& toolbars,
                                     panel::Instrument& instrument, Hooks hooks)
    : toolbars_(toolbars), instrument_(instrument), hooks_(std::move(hooks)) {}

panel::SamplingParameters ParameterHandlers::Sampling() const {
  return panel::SamplingFromToolbars(toolbars_, instrument_.panel);
}

document::CLumetraDoc* ParameterHandlers::Document() const {
  // Null both when the hook is unset and when it reports no document.
  return hooks_.activeDocument ? hooks_.activeDocument() : nullptr;
}

void ParameterHandlers::OnSelectionChange(int controlId) {
  switch (controlId) {
    case ids::kTriggerMode: OnTriggerMode(); break;
    case ids::kTriggerSource:
      // Trigger source and edge changes are copied into the instrument and need nothing more than
      // a restart.
      instrument_.trigger.source = panel::TriggerFromToolbars(toolbars_).source;
      RestartAndRefresh();
      break;
    case ids::kTriggerEdge:
      instrument_.trigger.edge = panel::TriggerFromToolbars(toolbars_).edge;
      RestartAndRefresh();
      break;
    case ids::kSamplingChannels: OnChannels(); break;
    case ids::kSamplingFrequency: OnSamplingFrequency(); break;
    case ids::kSamplingResolution: OnResolution(); break;
    case ids::kRecordLength: OnRecordLength(/*typed=*/false); break;
    case ids::kScopeXRange: OnScopeXRange(); break;
    case ids::kScopeARange:
    case ids::kScopeXMultiplier:
    case ids::kScopeAMultiplier:
    case ids::kScopeBRange:
    // Range and multiplier changes only reapply the scope scales. They do not couple with the
    // record length.
    case ids::kScopeBMultiplier: Call(hooks_.scopeTakesRanges); break;
    case ids::kScopeType: Call(hooks_.scopeTypeChanged); break;
    case ids::kSpectrumType: Call(hooks_.spectrumTypeChanged); break;
    case ids::kSpectrumXRange:
    case ids::kSpectrumARange:
    case ids::kSpectrumBRange:
    case ids::kSpectrumBMultiplier:
    case ids::kSpectrumAMultiplier:
    case ids::kSpectrumXMultiplier:
    case ids::kFftPoints:
    // The id is passed on so the spectrum side knows which setting changed.
    case ids::kWindowFunction: Call(hooks_.spectrumSettingsChanged, controlId); break;
    default: break;
  }
}

void ParameterHandlers::OnTextChange(int controlId) {
  switch (controlId) {
    case ids::kTriggerLevel: OnLevelText(); break;
    case ids::kTriggerDelay: OnDelayText(); break;
    case ids::kRecordLength: OnRecordLength(/*typed=*/true); break;
    default: break;
  }
}

void ParameterHandlers::OnFocusChange(int controlId, bool gained) {
  // While it has the focus the box changes only through its up-down buttons.
  if (controlId == ids::kTriggerLevel || controlId == ids::kTriggerDelay) {
    // gained sets read-only and losing the focus clears it again.
    toolbars_.SetReadOnly(controlId, gained);
  }
}

void ParameterHandlers::OnTriggerMode() {
  // Enabling is applied before the mode is read back from the toolbars.
  panel::ApplyTriggerEnabling(toolbars_);
  instrument_.trigger.mode = panel::TriggerFromToolbars(toolbars_).mode;
  Call(hooks_.updateControlEnabling);
  RestartAndRefresh();
}

void ParameterHandlers::OnChannels() {
  const int entry = toolbars_.Control(ids::kSamplingChannels).selection;
  document::CLumetraDoc* doc = Document();
  // The document's channel mask is expressed as a selector entry. No document, or a mask other
  // than A or AB, gives -1, which never equals an entry, so the change path always runs. For
  // example, a document with AB and entry 0 gives held 1, which is not 0.
  const int held = doc == nullptr                               ? -1
                   : doc->channelMask == panel::ChannelMask::A  ? kChannelsA
                   : doc->channelMask == panel::ChannelMask::AB ? kChannelsAB
                                                                : -1;
  if (entry != held) {
    // The trigger source is touched only while triggering is on.
    if (panel::TriggerFromToolbars(toolbars_).mode != panel::TriggerMode::None) {
      if (entry == kChannelsA) {
        // One channel leaves nothing but A to trigger on.
        toolbars_.Select(ids::kTriggerSource, 0);
        instrument_.trigger.source = panel::TriggerSource::A;
        toolbars_.Enable(ids::kTriggerSource, false);
      } else {
        toolbars_.Enable(ids::kTriggerSource, true);
      }
    }
    // Without a document the selector change only updates enabling and restarts.
    if (doc != nullptr) {
      doc->ApplySamplingParameters(Sampling());
      Call(hooks_.updateScopeControls);
      Call(hooks_.updateSpectrumControls);
    }
  }
  Call(hooks_.updateControlEnabling);
  RestartAndRefresh();
}

void ParameterHandlers::OnSamplingFrequency() {
  document::CLumetraDoc* doc = Document();
  const auto rate = static_cast<std::uint32_t>(
      panel::SelectedValue(toolbars_, instrument_.panel, ids::kSamplingFrequency));
  // The record length is recoupled only when there is no document or the rate really changed, for
  // example from a 44100 document to a 48000 selection.
  if (doc == nullptr || doc->waveHeader.format.samplesPerSec != rate) {
    TakeDelay(panel::CoupleRecordLength(panel::CouplingMode::XRange, toolbars_, instrument_.panel));
    Call(hooks_.spectrumSettingsChanged, ids::kSpectrumXRange);  // its range may have moved
    if (doc != nullptr) doc->ApplySamplingParameters(Sampling());
  }
  RestartAndRefresh();
}

void ParameterHandlers::OnResolution() {
  // The instrument takes the selected resolution even when the document already has it.
  const int bits = panel::SelectedValue(toolbars_, instrument_.panel, ids::kSamplingResolution);
  instrument_.sampling.resolution = bits;
  document::CLumetraDoc* doc = Document();
  if (doc != nullptr && doc->waveHeader.format.bitsPerSample != bits) {
    // The level is clamped to -100 to 100 percent and converted to counts at the new bit depth.
    // This happens only when the document's bit depth differs.
    const float level =
        std::clamp(panel::TriggerFromToolbars(toolbars_).levelPercent, -100.0f, 100.0f);
    instrument_.trigger.levelCounts = acquisition::LevelCounts(level, bits);
    doc->ApplySamplingParameters(Sampling());
  }
  RestartAndRefresh();
}

void ParameterHandlers::OnRecordLength(bool typed) {
  // A typed length and a length picked from the list couple in different modes, and both re-derive
  // the delay from the resulting length.
  TakeDelay(panel::CoupleRecordLength(
      typed ? panel::CouplingMode::TypedLength : panel::CouplingMode::ListedLength, toolbars_,
      instrument_.panel));
  if (document::CLumetraDoc* doc = Document()) doc->ApplySamplingParameters(Sampling());
  Call(hooks_.scopeTakesRanges);
  RestartAndRefresh();
}

void ParameterHandlers::OnScopeXRange() {
  const auto code = static_cast<std::uint16_t>(
      panel::SelectedValue(toolbars_, instrument_.panel, ids::kScopeXRange));
  // Without the hook, every selection counts as a change.
  if (!hooks_.scopeXRangeCode || hooks_.scopeXRangeCode() != code) {
    TakeDelay(panel::CoupleRecordLength(panel::CouplingMode::XRange, toolbars_, instrument_.panel));
    Call(hooks_.spectrumSettingsChanged, ids::kSpectrumXRange);
    if (document::CLumetraDoc* doc = Document()) doc->ApplySamplingParameters(Sampling());
  }
  Call(hooks_.scopeTakesRanges);
  RestartAndRefresh();
}

void ParameterHandlers::OnLevelText() {
  const long level =
      panel::ApplyPercentTextRule(toolbars_, ids::kTriggerLevel, instrument_.trigger);
  RestartAndRefresh();
  // The returned level is converted using the resolution stored by OnResolution.
  instrument_.trigger.levelCounts =
      acquisition::LevelCounts(static_cast<float>(level), instrument_.sampling.resolution);
}

void ParameterHandlers::OnDelayText() {
  panel::ApplyPercentTextRule(toolbars_, ids::kTriggerDelay, instrument_.trigger);
  // The delay in samples is re-derived from the delay percent and the record length currently
  // typed.
  TakeDelay(panel::TypedRecordLength(toolbars_));
  RestartAndRefresh();
}

void ParameterHandlers::TakeDelay(std::uint32_t n) {
  // delaySamples comes from the toolbar's delay percent applied to the length n.
  instrument_.trigger.delaySamples =
      acquisition::DelaySamples(panel::TriggerFromToolbars(toolbars_).delayPercent, n);
}

void ParameterHandlers::RestartAndRefresh() {
  // The restart is requested before the views repaint.
  Call(hooks_.requestRestart);
  Call(hooks_.updateAllViews);
}

}  // namespace quillon::app
