/*
 * Passes the spectrum pane's Qt input to the spectrum view's functions, always through the view's
 * context. Presses become taps through TapOf, left double clicks become double taps, and scroll
 * bar moves and resizes are forwarded. The context menu is the averaging menu. Shift with the
 * right button is kept off the tap path so that it reaches contextMenuEvent. That handler opens
 * the menu only for this combination or for a menu asked for without the mouse.
 */
#include "app/spectrum_pane.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"
#include "spectrum/spectrum_taps.h"
#include "spectrum/spectrum_x_axis.h"

namespace quillon::app {

SpectrumPane::SpectrumPane(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
                           platform::Ui& ui, std::function<void(Task)> post,
                           std::function<void(int)> runCommand, std::function<void()> onTap,
                           std::function<bool()> shown, QWidget* parent)
    : PaneWidget(instrument, std::move(post), std::move(runCommand), parent),
      ui_(ui),
      onTap_(std::move(onTap)),
      shown_(std::move(shown)),
      view_(toolbars, instrument, *this, ui),
      averagingMenu_(new SpectrumAveragingMenu(view_.Context(), this)) {}

void SpectrumPane::OnInitialUpdate(plot::ViewStart start) {
  // update() then schedules a repaint so that the first Draw shows the started view.
  spectrum::SpectrumInitialUpdate(view_.Context(), start);
  update();
}

std::string SpectrumPane::Title() const {
  return spectrum::SpectrumTitle(view_.Settings(), nullptr);
}

void SpectrumPane::Draw(platform::Canvas& canvas) { view_.OnDraw(canvas); }

void SpectrumPane::resizeEvent(QResizeEvent* event) {
  ViewWidget::resizeEvent(event);
  view_.OnSize();
}

namespace {

// Shift with the right button asks for the context menu, not cursor 2.
bool AsksForMenu(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  return button == Qt::RightButton && (modifiers & Qt::ShiftModifier);
}

}  // namespace

void SpectrumPane::mousePressEvent(QMouseEvent* event) {
  // Returning here places no cursor for Shift with the right button, so that press only ends in
  // the averaging menu.
  if (AsksForMenu(event->button(), event->modifiers())) return;
  // TapOf decides, with the help of ui_, whether the press is a tap and which cursor it aims at;
  // when it gives nothing, the press is ignored.
  const std::optional<PaneTap> tap = TapOf(*event, ui_);
  if (!tap) return;
  // The frame's part of the tap runs before the view handles the tap.
  if (onTap_) onTap_();
  spectrum::OnSpectrumTap(view_.Context(), tap->x, tap->y, tap->secondCursor);
}

void SpectrumPane::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // An empty shown_ counts as the pane not being shown.
  spectrum::OnSpectrumDoubleTap(view_.Context(), at.x(), at.y(), shown_ && shown_());
}

void SpectrumPane::contextMenuEvent(QContextMenuEvent* event) {
  // A mouse-triggered menu without Shift is dropped, because a plain right press already places
  // cursor 2; a menu asked for any other way always opens.
  if (event->reason() == QContextMenuEvent::Mouse &&
      !AsksForMenu(Qt::RightButton, event->modifiers())) {
    return;
  }
  // exec blocks until the menu closes and opens it at the event's screen position.
  averagingMenu_->exec(event->globalPos());
}

void SpectrumPane::OnScroll(platform::ScrollBarId bar, platform::ScrollCode code, int position) {
  spectrum::OnSpectrumScroll(view_.Context(), bar, code, position);
}

}  // namespace quillon::app
