/*
 * Keeps, for each of the three pairs, which toolbar shows, and sets the toolbars' visibility to
 * match. Toggle, Switch and the two tap commands change the stored state and the visibility
 * together, so Shown reports what the toolbars were last set to. State and Shown reach the same
 * three fields through StateOf.
 */
#include "frame/toolbar_pairs.h"

namespace quillon::frame {
namespace {

using panel::ToolbarId;

struct PairBars {
  ToolbarId first;
  ToolbarId second;
};

// Spectrum breaks out of the switch, so a value outside the enum also returns the spectrum pair.
PairBars Bars(ToolbarPair pair) {
  switch (pair) {
    case ToolbarPair::TriggerSampling: return {ToolbarId::Trigger, ToolbarId::Sampling};
    case ToolbarPair::Scope: return {ToolbarId::Scope1, ToolbarId::Scope2};
    case ToolbarPair::Spectrum: break;
  }
  return {ToolbarId::Spectrum1, ToolbarId::Spectrum2};
}

}  // namespace

PairShown ToolbarPairs::Shown(ToolbarPair pair) const { return StateOf(*this, pair); }

PairShown& ToolbarPairs::State(ToolbarPair pair) { return StateOf(*this, pair); }

// Toggle never shows the second toolbar. From None it brings back the first; from First or Second
// it hides whichever one showed.
void ToolbarPairs::Toggle(ToolbarPair pair) {
  const PairBars bars = Bars(pair);
  PairShown& shown = State(pair);
  switch (shown) {
    case PairShown::None:
      toolbars_.SetVisible(bars.first, true);
      shown = PairShown::First;
      break;
    case PairShown::First:
      toolbars_.SetVisible(bars.first, false);
      shown = PairShown::None;
      break;
    case PairShown::Second:
      toolbars_.SetVisible(bars.second, false);
      shown = PairShown::None;
      break;
  }
}

// Hides the other toolbar of the pair before showing the chosen one, then records show as the
// pair's state.
void ToolbarPairs::Switch(ToolbarPair pair, PairShown show) {
  const PairBars bars = Bars(pair);
  const bool first = show == PairShown::First;
  toolbars_.SetVisible(first ? bars.second : bars.first, false);
  toolbars_.SetVisible(first ? bars.first : bars.second, true);
  State(pair) = show;
}

// The trigger/sampling pair is left as it is; both spectrum toolbars hide.
void ToolbarPairs::ShowFirstScopeToolbar() {
  toolbars_.SetVisible(ToolbarId::Scope1, true);
  toolbars_.SetVisible(ToolbarId::Scope2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum1, false);
  toolbars_.SetVisible(ToolbarId::Spectrum2, false);
  scope_ = PairShown::First;
  spectrum_ = PairShown::None;
}

// The mirror of ShowFirstScopeToolbar: both oscilloscope toolbars hide and trigger/sampling is
// untouched.
void ToolbarPairs::ShowFirstSpectrumToolbar() {
  toolbars_.SetVisible(ToolbarId::Scope1, false);
  toolbars_.SetVisible(ToolbarId::Scope2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum2, false);
  toolbars_.SetVisible(ToolbarId::Spectrum1, true);
  scope_ = PairShown::None;
  spectrum_ = PairShown::First;
}

}  // namespace quillon::frame
