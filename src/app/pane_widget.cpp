#include "app/pane_widget.h"

#include <QPainter>

#include "platform/qt/qimage_canvas.h"

namespace quillon::app {

PaneWidget::PaneWidget(panel::Instrument& instrument, std::function<void(int)> postCommand,
                       QWidget* parent)
    : ViewWidget(std::move(postCommand), parent), instrument_(instrument) {
  // The whole pane is painted from the off-screen picture: no erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(0, 0);
}

void PaneWidget::Draw(platform::Canvas& canvas) const {
  const auto& display = instrument_.display;
  const platform::Size size = canvas.Extent();
  canvas.FillRect({0, 0, size.width, size.height}, display.backgroundColor);
  const std::string title = Title();
  const platform::Size text = canvas.TextExtent(title);
  canvas.SetTextColour(display.textColor);
  canvas.DrawText({(size.width - text.width) / 2, text.height / 2}, title);
}

void PaneWidget::paintEvent(QPaintEvent*) {
  platform::qt::QImageCanvas canvas({width(), height()}, font());
  Draw(canvas);
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
  if (drawn_) drawn_();
}

void ScopePane::OnInitialUpdate() {
  if (instrument_.startupPhase < 2) {
    ++instrument_.startupPhase;
    scopeType_ = instrument_.panel.tables[panel::TableId::ScopeTypeTable].current;
  } else {
    scopeType_ = 0;
  }
  update();
}

std::string ScopePane::Title() const {
  return scopeType_ == 3 ? "LISSAJOUS PATTERN" : "WAVEFORM";
}

void SpectrumPane::OnInitialUpdate() {
  if (instrument_.startupPhase < 2) {
    ++instrument_.startupPhase;
    spectrumType_ = instrument_.panel.tables[panel::TableId::SpectrumTypeTable].current;
    logX_ = instrument_.panel.spectrumLogX != 0;
    dbY_ = instrument_.panel.spectrumDbY != 0;
    normalized_ = instrument_.panel.spectrumNormalized != 0;
  } else {
    spectrumType_ = 0;
    logX_ = false;
    dbY_ = false;
    normalized_ = true;
  }
  update();
}

std::string SpectrumPane::Title() const {
  switch (spectrumType_) {
    case 1: return "Phase Spectrum";
    case 2: return "Auto-Correlation";
    case 3: return "Cross-Correlation";
    default: return "RMS Spectrum";
  }
}

}  // namespace quillon::app
