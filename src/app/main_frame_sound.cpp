// The sound engines as the frame's model sees them: their state and their
// Run/Stop buttons, the generator's dialog and the status line about a gap
// in the sound. The model answers the engines themselves.
#include <QStatusBar>
#include <QToolBar>

#include "app/generator_window.h"
#include "app/main_frame.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "platform/qt/qt_text.h"

namespace quillon::app {

void CMainFrame::CreateSoundEngines() {
  soundDeviceName_ = services_.devices.Name();
  capture_ = std::make_unique<acquisition::CaptureEngine>(
      instrument_, model_.HostForCapture(),
      acquisition::CaptureEngine::Services{
          services_.scheduler, services_.ui, services_.devices, this, {}});
  playback_ = std::make_unique<generator::PlaybackEngine>(
      generator::GeneratorContext{instrument_.generator, instrument_.tones, instrument_.library,
                                  instrument_.calibration},
      model_.HostForPlayback(),
      generator::PlaybackEngine::Services{services_.scheduler, services_.ui,
                                          services_.devices.Output(), this});
  generatorWindow_ = std::make_unique<GeneratorWindow>(instrument_, *playback_, services_.ui,
                                                       services_.scheduler, this);
  scopeView_->SetDrawnCallback([this] { capture_->ViewDrawn(acquisition::View::Scope); });
  spectrumView_->SetDrawnCallback([this] { capture_->ViewDrawn(acquisition::View::Spectrum); });
}

// --- the engines -----------------------------------------------------------------

bool CMainFrame::CaptureRunning() const { return capture_->Running(); }
bool CMainFrame::CaptureRestartPending() const { return capture_->RestartPending(); }
void CMainFrame::RequestCaptureRestart() { capture_->RequestRestart(); }

void CMainFrame::StartAutoRun() {
  capture_->RunStop();
  // Hiding and showing the bar again repaints its Run/Stop button at once.
  commandBar_->hide();
  commandBar_->show();
}

void CMainFrame::RunStopCapture() { capture_->RunStop(); }
std::uint64_t CMainFrame::DroppedRecords() const { return capture_->DroppedRecords(); }

bool CMainFrame::OutputRunning() const { return playback_->Running(); }
void CMainFrame::RunStopOutput() { playback_->ToggleOutput(); }

std::uint64_t CMainFrame::OutputUnderflows() const {
  return services_.devices.Output().Underflows();
}

bool CMainFrame::GeneratorShowsSignal() const {
  return playback_ != nullptr && playback_->DisplayActive();
}

// --- the generator dialog ------------------------------------------------------

bool CMainFrame::GeneratorDialogOpen() const {
  return generatorWindow_ != nullptr && generatorWindow_->IsOpen();
}
void CMainFrame::ExecGeneratorDialog() { generatorWindow_->Exec(); }
void CMainFrame::ApplyGeneratorPages() { generatorWindow_->ApplyPages(); }
void CMainFrame::ShowGeneratorSettings() { generatorWindow_->ShowSettings(); }
void CMainFrame::RefreshGeneratorDialog() { generatorWindow_->Refresh(); }
void CMainFrame::FocusGeneratorDialog() { generatorWindow_->Focus(); }
void CMainFrame::PostGeneratorRunStopClick() { generatorWindow_->PostRunStopClick(); }

// --- the sound status line -------------------------------------------------------

// The status bar exists only while it has something to say about the sound
// (a gap in what was recorded or played), so that the panes keep their
// height in an ordinary run.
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

}  // namespace quillon::app
