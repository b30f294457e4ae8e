/*
 * Carries the playback engine's requests into the frame. Entering and leaving the generator
 * display switch the scope's X-range source, rerun control enabling through the model and redraw
 * the views. Played buffers are written into the active document and take the same view path as a
 * captured record. Output Run/Stop goes through FrameModel::OnCommand, so the enabling rules apply
 * to it. An output state change clears the sound status line when the output runs, or shows the
 * underflow count when it has stopped.
 */
#include "frame/frame_playback_host.h"

#include "document/generator_display.h"
#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "frame/frame_model.h"
#include "generator/output_underflows.h"
#include "panel/control_ids.h"
#include "panel/toolbar_parameters.h"

namespace quillon::frame {

void FramePlaybackHost::StopCaptureIfRunning() {
  // Straight to the engine: the Run/Stop button is already disabled while
  // the generator shows its signal.
  if (window_.CaptureRunning()) window_.RunStopCapture();
}

void FramePlaybackHost::EnterGeneratorDisplay(const generator::OutputFormat& format) {
  window_.ScopeShowsGenerator(true);
  document::SelectGeneratorSampling(toolbars_, instrument_, format);
  model_.UpdateControlEnabling();
  // A hidden scope is given display type entry 0 and opened through OnCommand. ScopeShown is read
  // again below because that command returns early when it is disabled.
  if (!model_.ScopeShown()) {
    toolbars_.Select(panel::ids::kScopeType, 0);
    model_.OnCommand(cmd::kScopePane);
    window_.UpdateScopeControls();
  }
  // The document describes the generated record using the typed record length.
  if (document::CLumetraDoc* doc = window_.ActiveDocument())
    doc->DescribeGeneratedRecord(format, panel::TypedRecordLength(toolbars_));
  if (model_.ScopeShown()) window_.FitScopeToRecord();
  if (model_.SpectrumShown()) window_.ResetSpectrumView();
  window_.UpdateAllViews();
  window_.UpdateCommandUi();
}

void FramePlaybackHost::LeaveGeneratorDisplay() {
  window_.ScopeShowsGenerator(false);
  model_.UpdateControlEnabling();
  if (model_.ScopeShown()) window_.UpdateScopeControls();
  if (model_.SpectrumShown()) window_.UpdateSpectrumControls();
  window_.UpdateAllViews();
  window_.UpdateCommandUi();
}

void FramePlaybackHost::ShowBufferInDocument(std::span<const std::uint8_t> frames,
                                             const generator::OutputFormat& format) {
  document::CLumetraDoc* doc = window_.ActiveDocument();
  // Without a document the buffer is dropped.
  if (doc == nullptr) return;
  document::ShowBufferInDocument(*doc, frames, format, window_.ScopeType());
  window_.ViewsTakeNewRecord();
  model_.RecordChanged();
  window_.UpdateAllViews();
}

void FramePlaybackHost::IssueRunStopOutput() { model_.OnCommand(cmd::kRunStopOutput); }

void FramePlaybackHost::OutputStateChanged() {
  model_.UpdateControlEnabling();
  window_.UpdateCommandUi();
  if (window_.OutputRunning()) {
    window_.HideSoundStatus();
  } else if (const std::uint64_t dry = window_.OutputUnderflows(); dry > 0) {
    window_.ShowSoundStatus(generator::OutputUnderflowsText(dry));
  }
}

}  // namespace quillon::frame
