// The main frame's views and panes as its model sees them (FrameWindow).
#include <QSplitter>
#include <algorithm>

#include "app/main_frame.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "scope/scope_scales.h"
#include "spectrum/spectrum_averaging_choice.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::app {

// --- the views -------------------------------------------------------------------

void CMainFrame::ViewsTakeNewRecord() {
  // On a new record the scope only marks its layout for redoing. The spectrum view handles the
  // record at once through OnNewRecord.
  scopeView_->View().State().layoutDirty = true;
  spectrumView_->View().OnNewRecord();
}

void CMainFrame::ScopeShowsGenerator(bool shows) {
  scopeView_->Context().generatorShowsSignal = shows;
}

void CMainFrame::FitScopeToRecord() { scope::FitScalesToRecord(scopeView_->Context()); }
void CMainFrame::ResetSpectrumView() { spectrum::ResetSpectrumView(spectrumView_->Context()); }
void CMainFrame::RestartSpectrumAveraging() {
  spectrum::RestartSpectrumAveraging(spectrumView_->Context());
}

// The start mode is passed straight to the pane's own initial update.
void CMainFrame::StartScopeView(plot::ViewStart start) { scopeView_->OnInitialUpdate(start); }

void CMainFrame::StartSpectrumView(plot::ViewStart start) { spectrumView_->OnInitialUpdate(start); }

std::uint16_t CMainFrame::ScopeXRangeCode() const { return scopeView_->View().State().xCode; }
void CMainFrame::ScopeTakesRanges() { scope::ApplyScopeScales(scopeView_->Context()); }
void CMainFrame::UpdateScopeControls() { scope::UpdateScopeControls(scopeView_->Context()); }
void CMainFrame::ScopeTypeChanged() { scope::OnScopeTypeChanged(scopeView_->Context()); }
int CMainFrame::ScopeType() const { return scopeView_->ScopeType(); }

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

// The caller must handle the result itself. OnSpectrumExport, for example, stops on OutOfMemory.
spectrum::ComputeResult CMainFrame::ComputeSpectrumIfDue() {
  return spectrumView_->View().ComputeIfDue();
}

const spectrum::SpectrumAnalysis& CMainFrame::SpectrumResults() const {
  return spectrumView_->View().Analysis();
}

// --- the panes ---------------------------------------------------------------------

int CMainFrame::ClientHeight() const {
  // While the frame is hidden the splitter has no height yet; the row
  // proportions are what counts.
  return std::max(splitter_->height(), 1000);
}

void CMainFrame::ShowPanes(bool scopeShown, bool spectrumShown) {
  // ClientHeight never returns less than 1000. A hidden frame therefore gets sizes such as 500 and
  // 500, which the splitter scales to its real height once it is shown.
  const int h = ClientHeight();
  if (scopeShown && spectrumShown) {
    // Integer halves: a 1001-pixel height gives 500 and 500.
    splitter_->setSizes({h / 2, h / 2});
  } else {
    // If scopeShown is false the spectrum pane gets the whole height, even when spectrumShown is
    // also false.
    splitter_->setSizes(scopeShown ? QList<int>{h, 0} : QList<int>{0, h});
  }
  // Both panes are repainted because either one may have just gained or lost its size.
  scopeView_->update();
  spectrumView_->update();
}

}  // namespace quillon::app
