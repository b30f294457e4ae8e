#include "app/pane_widget.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include "platform/qt/qimage_canvas.h"
#include "scope/scope_scales.h"
#include "scope/scope_taps.h"

namespace quillon::app {

PaneWidget::PaneWidget(panel::Instrument& instrument, std::function<void(Task)> post,
                       std::function<void(int)> runCommand, QWidget* parent)
    : ViewWidget(std::move(post), std::move(runCommand), parent), instrument_(instrument) {
  // The whole pane is painted from the off-screen picture: no erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(0, 0);
}

void PaneWidget::Draw(platform::Canvas& canvas) {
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

ScopePane::ScopePane(panel::Instrument& instrument, panel::ParameterToolbars& toolbars,
                     platform::Ui& ui, std::function<void(Task)> post,
                     std::function<void(int)> runCommand, std::function<void()> onTap,
                     QWidget* parent)
    : PaneWidget(instrument, std::move(post), std::move(runCommand), parent),
      ui_(ui),
      onTap_(std::move(onTap)),
      view_(toolbars, instrument, *this, ui) {}

void ScopePane::OnInitialUpdate() {
  scope::ScopeInitialUpdate(view_.Context());
  update();
}

std::string ScopePane::Title() const { return scope::ScopeTitle(ScopeType(), nullptr); }

void ScopePane::Draw(platform::Canvas& canvas) { view_.OnDraw(canvas); }

void ScopePane::resizeEvent(QResizeEvent* event) {
  ViewWidget::resizeEvent(event);
  view_.OnSize();
}

void ScopePane::mousePressEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  if (!left && event->button() != Qt::RightButton) return;
  if (onTap_) onTap_();
  const QPoint at = event->position().toPoint();
  scope::OnLButtonDown(view_.Context(), at.x(), at.y(), !left || ui_.CapsLockOn());
}

void ScopePane::OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) {
  if (bar == platform::ScrollBarId::Horizontal) {
    scope::OnHScroll(view_.Context(), code, position);
  } else {
    scope::OnVScroll(view_.Context(), code, position, bar);
  }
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
