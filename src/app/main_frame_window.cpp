// The main frame as its model sees it (FrameWindow): the sound engines'
// state, the two views, the splitter's rows and the window's own commands.
#include <QSplitter>
#include <QToolBar>
#include <algorithm>

#include "app/main_frame.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "scope/scope_scales.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::app {

bool CMainFrame::CaptureRunning() const { return capture_->Running(); }
bool CMainFrame::CaptureRestartPending() const { return capture_->RestartPending(); }
void CMainFrame::RequestCaptureRestart() { capture_->RequestRestart(); }

void CMainFrame::StartAutoRun() {
  capture_->RunStop();
  // Hiding and showing the bar again repaints its Run/Stop button at once.
  commandBar_->hide();
  commandBar_->show();
}

bool CMainFrame::OutputRunning() const { return playback_->Running(); }

bool CMainFrame::GeneratorShowsSignal() const {
  return playback_ != nullptr && playback_->DisplayActive();
}

// --- the views -------------------------------------------------------------------

void CMainFrame::StartScopeView(plot::ViewStart start) { scopeView_->OnInitialUpdate(start); }

void CMainFrame::StartSpectrumView(plot::ViewStart start) { spectrumView_->OnInitialUpdate(start); }

std::uint16_t CMainFrame::ScopeXRangeCode() const { return scopeView_->View().State().xCode; }
void CMainFrame::ScopeTakesRanges() { scope::ApplyScopeScales(scopeView_->Context()); }
void CMainFrame::UpdateScopeControls() { scope::UpdateScopeControls(scopeView_->Context()); }
void CMainFrame::ScopeTypeChanged() { scope::OnScopeTypeChanged(scopeView_->Context()); }

void CMainFrame::UpdateSpectrumControls() {
  spectrum::ApplySpectrumEnableRules(spectrumView_->Context());
}

void CMainFrame::SpectrumTypeChanged() {
  spectrum::OnSpectrumTypeChanged(spectrumView_->Context());
}
void CMainFrame::SpectrumTakesSettings() {
  spectrum::ApplySpectrumSettings(spectrumView_->Context());
}

const spectrum::SpectrumViewSettings& CMainFrame::SpectrumSettings() const {
  return spectrumView_->View().Settings();
}

// --- the panes ---------------------------------------------------------------------

int CMainFrame::ClientHeight() const {
  // While the frame is hidden the splitter has no height yet; the row
  // proportions are what counts.
  return std::max(splitter_->height(), 1000);
}

void CMainFrame::ShowPanes(bool scopeShown, bool spectrumShown) {
  const int h = ClientHeight();
  if (scopeShown && spectrumShown) {
    splitter_->setSizes({h / 2, h / 2});
  } else {
    splitter_->setSizes(scopeShown ? QList<int>{h, 0} : QList<int>{0, h});
  }
  scopeView_->update();
  spectrumView_->update();
}

}  // namespace quillon::app
