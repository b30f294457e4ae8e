#pragma once
// The three pairs of parameter toolbars (trigger/sampling, oscilloscope 1/2,
// spectrum analyzer 1/2): at most one toolbar of each pair shows. The
// Setting menu's pair command hides a shown pair or brings its first toolbar
// back; each toolbar's own switch button swaps to the other of its pair; a
// tap on a pane brings that instrument's first toolbar forward and hides the
// other instrument's.
#include "panel/parameter_toolbars.h"

namespace quillon::frame {

enum class PairShown { None, First, Second };

enum class ToolbarPair { TriggerSampling, Scope, Spectrum };

class ToolbarPairs {
 public:
  // Starts with the trigger and the first oscilloscope toolbar shown, as
  // the toolbars are created.
  explicit ToolbarPairs(panel::ParameterToolbars& toolbars) : toolbars_(toolbars) {}

  PairShown Shown(ToolbarPair pair) const;

  // The Setting menu's command for the pair.
  void Toggle(ToolbarPair pair);
  // A toolbar's switch button: shows the pair's first or second toolbar.
  void Switch(ToolbarPair pair, PairShown show);
  // A tap on the oscilloscope or on the spectrum analyzer.
  void ShowFirstScopeToolbar();
  void ShowFirstSpectrumToolbar();

 private:
  PairShown& State(ToolbarPair pair);
  template <typename Self>
  static auto& StateOf(Self& self, ToolbarPair pair) {
    switch (pair) {
      case ToolbarPair::TriggerSampling: return self.trigger_;
      case ToolbarPair::Scope: return self.scope_;
      case ToolbarPair::Spectrum: break;
    }
    return self.spectrum_;
  }

  panel::ParameterToolbars& toolbars_;
  PairShown trigger_ = PairShown::First;
  PairShown scope_ = PairShown::First;
  PairShown spectrum_ = PairShown::None;
};

}  // namespace quillon::frame
