#pragma once
// The base of the two instrument panes of the main window: a ViewWidget that
// paints its view off-screen through the Canvas seam and copies the picture
// in one piece, then reports the draw (the capture engine waits for the
// shown panes to draw a record before it delivers the next).
#include <functional>
#include <string>

#include "instrument/instrument.h"
#include "platform/canvas.h"
#include "platform/qt/view_widget.h"
#include "plot/view_start.h"

namespace quillon::app {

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  instrument::Instrument& instrument_;

 private:
  std::function<void()> drawn_;
};

}  // namespace quillon::app
