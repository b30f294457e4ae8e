#pragma once
// The base of the two instrument panes of the main window: a ViewWidget that
// paints its view off-screen through the Canvas seam and copies the picture
// in one piece, then reports the draw (the capture engine waits for the
// shown panes to draw a record before it delivers the next). A pane may
// carry the measurement line in a strip along its bottom, below the view.
#include <functional>
#include <optional>
#include <string>

#include "instrument/instrument.h"
#include "platform/canvas.h"
#include "platform/qt/view_widget.h"
#include "platform/ui.h"
#include "plot/view_start.h"

class QLabel;
class QMouseEvent;

namespace quillon::app {

// A press that taps a pane's view: where, and whether cursor 2 is its target.
struct PaneTap {
  int x;
  int y;
  bool secondCursor;
};

// A left press is a tap, and so is a right press with cursor 2 as its
// target (Caps Lock chooses it otherwise), since a desktop mouse has that
// button; other buttons do not tap.
std::optional<PaneTap> TapOf(const QMouseEvent& event, platform::Ui& ui);

class PaneWidget : public platform::qt::ViewWidget {
  Q_OBJECT
 public:
  PaneWidget(instrument::Instrument& instrument, std::function<void(Task)> post,
             std::function<void(int)> runCommand, QWidget* parent);

  // The view's initial update for the frame's document, started as told.
  virtual void OnInitialUpdate(plot::ViewStart start) = 0;
  // The title the pane's view shows, without notes.
  virtual std::string Title() const = 0;
  // Draws the pane's picture; the widget copies it to the screen.
  virtual void Draw(platform::Canvas& canvas) = 0;
  // Called after every paint: the record shown has been drawn.
  void SetDrawnCallback(std::function<void()> drawn) { drawn_ = std::move(drawn); }
  // Shows text in the strip along the bottom (the view gives it the
  // room), or takes the strip away for nullopt.
  void SetMeasurementLine(const std::optional<std::string>& text);
  QLabel* MeasurementLine() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The client area changed size: the view lays itself out again.
  virtual void ClientResized() = 0;
  instrument::Instrument& instrument_;

 private:
  std::function<void()> drawn_;
  QLabel* line_ = nullptr;
};

}  // namespace quillon::app
