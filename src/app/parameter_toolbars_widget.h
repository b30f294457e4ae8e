#pragma once
// The six parameter toolbars as Qt widgets, bound to the toolbar model: the
// model's changes are mirrored into the widgets, and what the user does in a
// widget goes to the model (which tells the frame). Widths come from the
// model in the original small screen's pixels and are scaled to the font.
#include <QObject>
#include <QToolBar>
#include <array>
#include <functional>
#include <map>

#include "panel/parameter_toolbars.h"

class QMainWindow;
class QWidget;

namespace quillon::app {

class ParameterToolbarsWidget : public QObject, public panel::ToolbarListener {
  Q_OBJECT
 public:
  // Builds the six QToolBars in model order (hidden ones hidden).
  // switchCommand is run when a toolbar's first button is pressed.
  ParameterToolbarsWidget(panel::ParameterToolbars& model, QWidget* parent,
                          std::function<void(int commandId)> switchCommand);
  ~ParameterToolbarsWidget() override;

  QToolBar* Bar(panel::ToolbarId id) const { return bars_[static_cast<int>(id)]; }
  QWidget* ControlWidget(int controlId) const;

  // Everything from the model, as after creation or a refill.
  void SyncAll();

  void OnControlChanged(const panel::ControlModel& control) override;
  void OnToolbarVisibilityChanged(const panel::ToolbarModel& toolbar) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeControl(const panel::ControlModel& control, QWidget* parent);
  void Sync(const panel::ControlModel& control);
  int Scaled(int pixels) const;

  panel::ParameterToolbars& model_;
  std::array<QToolBar*, panel::kToolbarCount> bars_{};
  std::map<int, QWidget*> widgets_;
  double scale_ = 1.0;
};

}  // namespace quillon::app
