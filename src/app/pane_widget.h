#pragma once
// The two instrument panes of the main window. Each paints off-screen through
// the Canvas seam and copies the picture in one piece. Until the instruments
// draw their records, a pane shows its background and its title.
//
// Initial update follows the start-up phase: during start-up a pane takes its
// display settings from the panel and advances the phase; later (a new or
// opened document) it resets to its own defaults.
#include <functional>
#include <string>

#include "panel/instrument.h"
#include "platform/canvas.h"
#include "panel/parameter_toolbars.h"
#include "platform/qt/view_widget.h"
#include "platform/ui.h"
#include "scope/lumetra_view.h"
#include "spectrum/spectrum_analysis.h"

namespace quillon::app {

class PaneWidget : public platform::qt::ViewWidget {
  Q_OBJECT
 public:
  PaneWidget(panel::Instrument& instrument, std::function<void(Task)> post,
             std::function<void(int)> runCommand, QWidget* parent);

  virtual void OnInitialUpdate() = 0;
  virtual std::string Title() const = 0;
  // Draws the pane's picture; the widget copies it to the screen. Until an
  // instrument draws its own, the background and the title.
  virtual void Draw(platform::Canvas& canvas);
  // Called after every paint: the record shown has been drawn.
  void SetDrawnCallback(std::function<void()> drawn) { drawn_ = std::move(drawn); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  panel::Instrument& instrument_;

 private:
  std::function<void()> drawn_;
};

// The oscilloscope pane: the window of the oscilloscope view. Paints, size
// changes, taps and scroll bar moves go to the view; a left press is a tap,
// and so is a right press with cursor 2 as its target (Caps Lock chooses it
// otherwise), since a desktop mouse has that button.
class ScopePane : public PaneWidget {
  Q_OBJECT
 public:
  ScopePane(panel::Instrument& instrument, panel::ParameterToolbars& toolbars, platform::Ui& ui,
            std::function<void(Task)> post, std::function<void(int)> runCommand,
            std::function<void()> onTap, QWidget* parent);
  void OnInitialUpdate() override;
  std::string Title() const override;
  void Draw(platform::Canvas& canvas) override;
  int ScopeType() const { return view_.State().scopeType; }
  scope::CLumetraView& View() { return view_; }
  scope::ScopeContext& Context() { return view_.Context(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) override;

 private:
  platform::Ui& ui_;
  std::function<void()> onTap_;
  scope::CLumetraView view_;
};

class SpectrumPane : public PaneWidget {
  Q_OBJECT
 public:
  using PaneWidget::PaneWidget;
  void OnInitialUpdate() override;
  std::string Title() const override;
  int SpectrumType() const { return spectrumType_; }
  bool LogX() const { return logX_; }
  bool DbY() const { return dbY_; }
  bool Normalized() const { return normalized_; }
  // The analysis the pane shows; it keeps its arrays between computations.
  spectrum::SpectrumAnalysis& Analysis() { return analysis_; }

 private:
  int spectrumType_ = 0;
  bool logX_ = false;
  bool dbY_ = false;
  bool normalized_ = true;
  spectrum::SpectrumAnalysis analysis_;
};

}  // namespace quillon::app
