// The frame's side of the sound engines: the capture engine records into the
// frame's document and asks the frame to redraw; the playback engine has the
// frame show the generated signal in place of the input.
#include <QStatusBar>

#include "acquisition/record_gap.h"
#include "app/generator_window.h"
#include "app/main_frame.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "document/generator_display.h"
#include "document/lumetra_doc.h"
#include "generator/output_underflows.h"
#include "panel/control_ids.h"
#include "panel/toolbar_parameters.h"
#include "platform/qt/qt_text.h"
#include "scope/scope_scales.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::app {

void CMainFrame::CreateSoundEngines() {
  soundDeviceName_ = services_.devices.Name();
  capture_ = std::make_unique<acquisition::CaptureEngine>(
      instrument_, *this,
      acquisition::CaptureEngine::Services{
          services_.scheduler, services_.ui, services_.devices, this, {}});
  playback_ = std::make_unique<generator::PlaybackEngine>(
      generator::GeneratorContext{instrument_.generator, instrument_.tones, instrument_.library,
                                  instrument_.calibration},
      *this,
      generator::PlaybackEngine::Services{services_.scheduler, services_.ui,
                                          services_.devices.Output(), this});
  generatorWindow_ = std::make_unique<GeneratorWindow>(instrument_, *playback_, services_.ui,
                                                       services_.scheduler, this);
  scopeView_->SetDrawnCallback([this] { capture_->ViewDrawn(acquisition::View::Scope); });
  spectrumView_->SetDrawnCallback([this] { capture_->ViewDrawn(acquisition::View::Spectrum); });
}

int CMainFrame::ScopeType() const { return scopeView_->ScopeType(); }

void CMainFrame::ShowNewRecord() {
  scopeView_->View().State().layoutDirty = true;
  spectrumView_->View().OnNewRecord();
  UpdateAllViews();
}

// The status bar exists only while it has something to say about the sound
// (a gap in what was recorded or played), so that the panes keep their
// height in an ordinary run; it goes when the next run starts.
void CMainFrame::ShowSoundStatus(const std::string& text) {
  statusBar()->showMessage(platform::qt::ToQString(text));
  statusBar()->show();
}

void CMainFrame::HideSoundStatus() {
  if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    bar->clearMessage();
    bar->hide();
  }
}

void CMainFrame::RecordsDropped(std::uint64_t total) {
  ShowSoundStatus(acquisition::DroppedRecordsText(total));
}

void CMainFrame::CaptureStateChanged() {
  UpdateCommandUi();
  if (capture_->Running() && capture_->DroppedRecords() == 0) HideSoundStatus();
}

// --- the generator's signal in the oscilloscope ------------------------------

void CMainFrame::StopCaptureIfRunning() {
  // Straight to the engine: the Run/Stop button is already disabled while
  // the generator shows its signal.
  if (capture_->Running()) RunStop();
}

void CMainFrame::EnterGeneratorDisplay(const generator::OutputFormat& format) {
  scope::ScopeContext& scope = scopeView_->Context();
  scope.generatorShowsSignal = true;
  document::SelectGeneratorSampling(toolbars_, instrument_, format);
  model_.UpdateControlEnabling();
  if (!model_.ScopeShown()) {
    toolbars_.Select(panel::ids::kScopeType, 0);
    OnCommand(cmd::kScopePane);
    scope::UpdateScopeControls(scope);
  }
  if (document_ != nullptr)
    document_->DescribeGeneratedRecord(format, panel::TypedRecordLength(toolbars_));
  if (model_.ScopeShown()) scope::FitScalesToRecord(scope);
  if (model_.SpectrumShown()) spectrum::ResetSpectrumView(spectrumView_->Context());
  UpdateAllViews();
  UpdateCommandUi();
}

void CMainFrame::LeaveGeneratorDisplay() {
  scope::ScopeContext& scope = scopeView_->Context();
  scope.generatorShowsSignal = false;
  model_.UpdateControlEnabling();
  if (model_.ScopeShown()) scope::UpdateScopeControls(scope);
  if (model_.SpectrumShown()) spectrum::ApplySpectrumEnableRules(spectrumView_->Context());
  UpdateAllViews();
  UpdateCommandUi();
}

void CMainFrame::ShowBufferInDocument(std::span<const std::uint8_t> frames,
                                      const generator::OutputFormat& format) {
  if (document_ == nullptr) return;
  document::ShowBufferInDocument(*document_, frames, format, ScopeType());
  scopeView_->View().State().layoutDirty = true;
  spectrumView_->View().OnNewRecord();
  UpdateAllViews();
}

void CMainFrame::IssueRunStopOutput() { OnCommand(cmd::kRunStopOutput); }

// --- the generator dialog ------------------------------------------------------

void CMainFrame::OnSignalGenerator() {
  model_.SetGeneratorShown(true);
  generatorWindow_->Exec();
  model_.SetGeneratorShown(false);
  UpdateCommandUi();
}

bool CMainFrame::DialogOpen() const {
  return generatorWindow_ != nullptr && generatorWindow_->IsOpen();
}
void CMainFrame::ApplyDialogPages() { generatorWindow_->ApplyPages(); }
void CMainFrame::RefreshDialogControls() { generatorWindow_->ShowSettings(); }
// The caption follows the output's state, as every other control does.
void CMainFrame::SetRunCaption(bool) { generatorWindow_->Refresh(); }
void CMainFrame::UpdateDialogEnabling() { generatorWindow_->Refresh(); }
void CMainFrame::FocusDialog() { generatorWindow_->Focus(); }
void CMainFrame::PostDialogRunStopClick() { generatorWindow_->PostRunStopClick(); }

void CMainFrame::OutputStateChanged() {
  model_.UpdateControlEnabling();
  UpdateCommandUi();
  if (playback_->Running()) {
    HideSoundStatus();
  } else if (const std::uint64_t dry = services_.devices.Output().Underflows(); dry > 0) {
    ShowSoundStatus(generator::OutputUnderflowsText(dry));
  }
}

}  // namespace quillon::app
