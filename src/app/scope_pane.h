#pragma once
// The oscilloscope pane: the window of the oscilloscope view. Paints, size
// changes, taps and scroll bar moves go to the view; a left press is a tap,
// and so is a right press with cursor 2 as its target (Caps Lock chooses it
// otherwise), since a desktop mouse has that button.
#include <functional>
#include <string>

#include "app/pane_widget.h"
#include "panel/parameter_toolbars.h"
#include "platform/ui.h"
#include "scope/lumetra_view.h"

namespace quillon::app {

class ScopePane : public PaneWidget {
  Q_OBJECT
 public:
  ScopePane(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
            platform::Ui& ui, std::function<void(Task)> post, std::function<void(int)> runCommand,
            std::function<void()> onTap, QWidget* parent);
  void OnInitialUpdate(plot::ViewStart start) override;
  std::string Title() const override;
  void Draw(platform::Canvas& canvas) override;
  int ScopeType() const { return view_.State().scopeType; }
  scope::CLumetraView& View() { return view_; }
  scope::ScopeContext& Context() { return view_.Context(); }

 protected:
  void ClientResized() override;
  void mousePressEvent(QMouseEvent* event) override;
  void OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) override;

 private:
  platform::Ui& ui_;
  std::function<void()> onTap_;
  scope::CLumetraView view_;
};

}  // namespace quillon::app
