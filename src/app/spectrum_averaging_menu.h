#pragma once
// The spectrum analyzer's averaging menu: Off, the average of the last 4, 16
// or 64 records, exponential averaging and peak hold as one exclusive
// choice, and a restart of the average. The spectrum pane opens it as its
// context menu, and the Setting menu holds it too, where a user looks for it
// first. Its choices are greyed where averaging cannot take effect (another
// type than "AMS", or the Single trigger mode).
#include <QMenu>

#include "spectrum/spectrum_context.h"

namespace quillon::app {

class SpectrumAveragingMenu : public QMenu {
  Q_OBJECT
 public:
  SpectrumAveragingMenu(spectrum::SpectrumContext& context, QWidget* parent);

  // The check mark and enabling follow the view (also done before showing).
  void Refresh();
  QAction* ChoiceAction(spectrum::SpectrumAveraging choice) const;
  QAction* RestartAction() const { return restart_; }

 private:
  spectrum::SpectrumContext& context_;
  QAction* choices_[6] = {};
  QAction* restart_ = nullptr;
};

}  // namespace quillon::app
