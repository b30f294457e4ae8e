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
#include "platform/qt/view_widget.h"
#include "spectrum/spectrum_analysis.h"

namespace quillon::app {

class PaneWidget : public platform::qt::ViewWidget {
  Q_OBJECT
 public:
  PaneWidget(panel::Instrument& instrument, std::function<void(int)> postCommand, QWidget* parent);

  virtual void OnInitialUpdate() = 0;
  virtual std::string Title() const = 0;
  // Draws the pane's picture; the widget copies it to the screen.
  void Draw(platform::Canvas& canvas) const;
  // Called after every paint: the record shown has been drawn.
  void SetDrawnCallback(std::function<void()> drawn) { drawn_ = std::move(drawn); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  panel::Instrument& instrument_;

 private:
  std::function<void()> drawn_;
};

class ScopePane : public PaneWidget {
  Q_OBJECT
 public:
  using PaneWidget::PaneWidget;
  void OnInitialUpdate() override;
  std::string Title() const override;
  int ScopeType() const { return scopeType_; }

 private:
  int scopeType_ = 0;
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
