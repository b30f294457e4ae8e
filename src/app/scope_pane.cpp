/*
 * Forwards the oscilloscope pane's events to the scope view's context: the first update, drawing,
 * resizing, mouse presses and scroll bar moves. A press that TapOf accepts as a tap first runs
 * onTap_ and then becomes a cursor placement at the tap's point.
 */
#include "app/scope_pane.h"

#include <QMouseEvent>

#include "scope/scope_scales.h"
#include "scope/scope_taps.h"

namespace quillon::app {

ScopePane::ScopePane(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
                     platform::Ui& ui, std::function<void(Task)> post,
                     std::function<void(int)> runCommand, std::function<void()> onTap,
                     QWidget* parent)
    : PaneWidget(instrument, std::move(post), std::move(runCommand), parent),
      ui_(ui),
      onTap_(std::move(onTap)),
      view_(toolbars, instrument, *this, ui) {}

void ScopePane::OnInitialUpdate(plot::ViewStart start) {
  scope::ScopeInitialUpdate(view_.Context(), start);
  update();
}

std::string ScopePane::Title() const { return scope::ScopeTitle(ScopeType(), nullptr); }

void ScopePane::Draw(platform::Canvas& canvas) { view_.OnDraw(canvas); }

void ScopePane::ClientResized() { view_.OnSize(); }

void ScopePane::mousePressEvent(QMouseEvent* event) {
  const std::optional<PaneTap> tap = TapOf(*event, ui_);
  // A press that TapOf does not accept is ignored and does not run onTap_.
  if (!tap) return;
  if (onTap_) onTap_();
  scope::OnLButtonDown(view_.Context(), tap->x, tap->y, tap->secondCursor);
}

void ScopePane::OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) {
  // Only the horizontal bar goes to OnHScroll; every other bar goes to OnVScroll, which is also
  // told which bar moved.
  if (bar == platform::ScrollBarId::Horizontal) {
    scope::OnHScroll(view_.Context(), code, position);
  } else {
    scope::OnVScroll(view_.Context(), code, position, bar);
  }
}

}  // namespace quillon::app
