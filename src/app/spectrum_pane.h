#pragma once
// The spectrum analyzer pane: the window of the spectrum view. Paints, size
// changes, taps, double clicks (the double tap) and scroll bar moves go to
// the view; a left press is a tap, and so is a right press with cursor 2 as
// its target (Caps Lock chooses it otherwise). The averaging menu opens as
// the context menu from the keyboard or with Shift and the right button,
// since the right button alone places cursor 2.
#include <functional>
#include <string>

#include "app/pane_widget.h"
#include "app/spectrum_averaging_menu.h"
#include "panel/parameter_toolbars.h"
#include "platform/ui.h"
#include "spectrum/spectrum_view.h"

namespace quillon::app {

class SpectrumPane : public PaneWidget {
  Q_OBJECT
 public:
  // onTap: the frame's part of a tap; shown: whether the frame shows the pane.
  SpectrumPane(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
               platform::Ui& ui, std::function<void(Task)> post,
               std::function<void(int)> runCommand, std::function<void()> onTap,
               std::function<bool()> shown, QWidget* parent);
  void OnInitialUpdate(plot::ViewStart start) override;
  std::string Title() const override;
  void Draw(platform::Canvas& canvas) override;
  spectrum::CLumetraSpectrumView& View() { return view_; }
  const spectrum::CLumetraSpectrumView& View() const { return view_; }
  spectrum::SpectrumContext& Context() { return view_.Context(); }
  SpectrumAveragingMenu* AveragingMenu() const { return averagingMenu_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) override;

 private:
  platform::Ui& ui_;
  std::function<void()> onTap_;
  std::function<bool()> shown_;
  spectrum::CLumetraSpectrumView view_;
  SpectrumAveragingMenu* averagingMenu_ = nullptr;
};

}  // namespace quillon::app
