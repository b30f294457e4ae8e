/*
 * Turns parameter toolbar events into changes to the instrument's trigger and sampling settings,
 * the active document and the views. OnSelectionChange and OnTextChange dispatch by control id and
 * ignore unlisted ids. Most handlers read the toolbars back through panel helpers, store the
 * result in instrument_, and apply sampling to the document when there is one. They then end with
 * RestartAndRefresh. Handlers that move the record length recompute the trigger delay in samples
 * through TakeDelay.
 */
#include "frame/parameter_handlers.h"

#include <algorithm>

#include "acquisition/trigger_levels.h"
#include "frame/control_enabling.h"
#include "panel/control_ids.h"
#include "panel/number_format.h"
#include "panel/percent_text_rule.h"
#include "panel/record_length_coupling.h"
#include "panel/selected_value.h"
#include "panel/toolbar_parameters.h"
#include "panel/trigger_enabling.h"

namespace quillon::frame {

namespace ids = panel::ids;

namespace {

// Entries of the channels list: entry 0 is A alone, entry 1 is A and B.
constexpr int kChannelsA = 0;
constexpr int kChannelsAB = 1;

}  // namespace

ParameterHandlers::ParameterHandlers(panel::ParameterToolbars& toolbars,
                                     instrument::Instrument& instrument, FrameWindow& window)
    : toolbars_(toolbars), instrument_(instrument), window_(window) {}

// Always read from the toolbars, so it reflects any record length coupling done just before.
panel::SamplingParameters ParameterHandlers::Sampling() const {
  return panel::SamplingFromToolbars(toolbars_, instrument_.panel);
}

void ParameterHandlers::OnSelectionChange(int controlId) {
  switch (controlId) {
    case ids::kTriggerMode: OnTriggerMode(); break;
    case ids::kTriggerSource:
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
    case ids::kScopeBMultiplier: window_.ScopeTakesRanges(); break;
    case ids::kScopeType: window_.ScopeTypeChanged(); break;
    case ids::kSpectrumType: window_.SpectrumTypeChanged(); break;
    case ids::kSpectrumXRange:
    case ids::kSpectrumARange:
    case ids::kSpectrumBRange:
    case ids::kSpectrumBMultiplier:
    case ids::kSpectrumAMultiplier:
    case ids::kSpectrumXMultiplier:
    case ids::kFftPoints:
    case ids::kWindowFunction: window_.SpectrumTakesSettings(); break;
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
    toolbars_.SetReadOnly(controlId, gained);
  }
}

// Trigger enabling is applied to the toolbars before the mode is read back and the control
// enabling updated.
void ParameterHandlers::OnTriggerMode() {
  panel::ApplyTriggerEnabling(toolbars_);
  instrument_.trigger.mode = panel::TriggerFromToolbars(toolbars_).mode;
  UpdateControlEnabling();
  RestartAndRefresh();
}

void ParameterHandlers::OnChannels() {
  const int entry = toolbars_.Control(ids::kSamplingChannels).selection;
  document::CLumetraDoc* doc = window_.ActiveDocument();
  // held is -1 with no document, or with a mask other than A or AB, so any entry then counts as a
  // change.
  const int held = doc == nullptr                               ? -1
                   : doc->channelMask == panel::ChannelMask::A  ? kChannelsA
                   : doc->channelMask == panel::ChannelMask::AB ? kChannelsAB
                                                                : -1;
  if (entry != held) {
    // The trigger source is adjusted only while a trigger mode is set. Choosing A alone forces the
    // source to entry 0 and locks it, while AB unlocks it.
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
    if (doc != nullptr) {
      doc->ApplySamplingParameters(Sampling());
      window_.UpdateScopeControls();
      window_.UpdateSpectrumControls();
    }
  }
  // Enabling and the restart run even when the entry matched the document.
  UpdateControlEnabling();
  RestartAndRefresh();
}

void ParameterHandlers::OnSamplingFrequency() {
  document::CLumetraDoc* doc = window_.ActiveDocument();
  const auto rate = static_cast<std::uint32_t>(
      panel::SelectedValue(toolbars_, instrument_.panel, ids::kSamplingFrequency));
  // With no document, the rate always counts as changed. For example, a document at 44100 with
  // 48000 selected recouples the record length, recomputes the delay and reapplies sampling.
  if (doc == nullptr || doc->waveHeader.format.samplesPerSec != rate) {
    TakeDelay(panel::CoupleRecordLength(panel::CouplingMode::XRange, toolbars_, instrument_.panel));
    window_.SpectrumTakesSettings();  // its range may have moved
    if (doc != nullptr) doc->ApplySamplingParameters(Sampling());
  }
  RestartAndRefresh();
}

void ParameterHandlers::OnResolution() {
  const int bits = panel::SelectedValue(toolbars_, instrument_.panel, ids::kSamplingResolution);
  // The resolution is stored even when the document already has it.
  instrument_.sampling.resolution = bits;
  document::CLumetraDoc* doc = window_.ActiveDocument();
  // Level counts follow the bit depth, so they are recomputed with the level clamped to ±100
  // percent before the document takes the new sampling.
  if (doc != nullptr && doc->waveHeader.format.bitsPerSample != bits) {
    const float level =
        std::clamp(panel::TriggerFromToolbars(toolbars_).levelPercent, -100.0f, 100.0f);
    instrument_.trigger.levelCounts = acquisition::LevelCounts(level, bits);
    doc->ApplySamplingParameters(Sampling());
  }
  RestartAndRefresh();
}

// Typed and listed lengths couple differently. The delay is recomputed from the coupled length
// before the document and scope take it.
void ParameterHandlers::OnRecordLength(bool typed) {
  TakeDelay(panel::CoupleRecordLength(
      typed ? panel::CouplingMode::TypedLength : panel::CouplingMode::ListedLength, toolbars_,
      instrument_.panel));
  if (document::CLumetraDoc* doc = window_.ActiveDocument())
    doc->ApplySamplingParameters(Sampling());
  window_.ScopeTakesRanges();
  RestartAndRefresh();
}

void ParameterHandlers::OnScopeXRange() {
  const auto code = static_cast<std::uint16_t>(
      panel::SelectedValue(toolbars_, instrument_.panel, ids::kScopeXRange));
  // Comparing with the scope view's code keeps a repeated selection of the same range from
  // recoupling the record length. Ranges are taken and the restart requested either way.
  if (window_.ScopeXRangeCode() != code) {
    TakeDelay(panel::CoupleRecordLength(panel::CouplingMode::XRange, toolbars_, instrument_.panel));
    window_.SpectrumTakesSettings();
    if (document::CLumetraDoc* doc = window_.ActiveDocument())
      doc->ApplySamplingParameters(Sampling());
  }
  window_.ScopeTakesRanges();
  RestartAndRefresh();
}

void ParameterHandlers::OnLevelText() {
  // The typed level comes back as a whole percent and is turned into counts with the resolution
  // last stored by OnResolution.
  const long level =
      panel::ApplyPercentTextRule(toolbars_, ids::kTriggerLevel, instrument_.trigger);
  RestartAndRefresh();
  instrument_.trigger.levelCounts =
      acquisition::LevelCounts(static_cast<float>(level), instrument_.sampling.resolution);
}

void ParameterHandlers::OnDelayText() {
  panel::ApplyPercentTextRule(toolbars_, ids::kTriggerDelay, instrument_.trigger);
  // The delay follows the typed record length.
  TakeDelay(panel::TypedRecordLength(toolbars_));
  RestartAndRefresh();
}

// The delay percent is read from the toolbars and applied to n samples.
void ParameterHandlers::TakeDelay(std::uint32_t n) {
  instrument_.trigger.delaySamples =
      acquisition::DelaySamples(panel::TriggerFromToolbars(toolbars_).delayPercent, n);
}

// Every handler ends here; the window restarts capture only if it runs, then redraws every view.
void ParameterHandlers::RestartAndRefresh() {
  window_.RequestCaptureRestart();
  window_.UpdateAllViews();
}

void ParameterHandlers::UpdateControlEnabling() {
  frame::UpdateControlEnabling(toolbars_, instrument_.display, window_.GeneratorShowsSignal());
}

}  // namespace quillon::frame
