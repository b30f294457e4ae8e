/*
 * Draws a frameless, always-on-top splash window of fixed size: a dark-to-green diagonal gradient,
 * a sine trace in its lower part and the program's name in bold white. Its size comes from dialog
 * units converted with the widget's font. CenterOnScreen puts it in the middle of its screen's
 * available area.
 */
#include "app/splash_dialog.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace quillon::app {
namespace {

// Dialog units: a quarter of the average character width across, an eighth
// of the character height down.
QSize DialogUnitsToPixels(const QFont& font, int across, int down) {
  const QFontMetrics metrics(font);
  // Example: an average character width of 7 and a height of 16 turn 111 × 42 units into 111·7/4 =
  // 194 by 42·16/8 = 84 pixels; integer division truncates.
  return {across * metrics.averageCharWidth() / 4, down * metrics.height() / 8};
}

}  // namespace

CSplashDlg::CSplashDlg(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("splash"));
  setFixedSize(DialogUnitsToPixels(font(), 111, 42));
}

void CSplashDlg::CenterOnScreen() {
  // Without a screen the window stays where it is.
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // Subtracting the widget's own center puts its center on the center of the area.
    move(area.center() - rect().center());
  }
}

void CSplashDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, width(), height());
  gradient.setColorAt(0, QColor(0x10, 0x30, 0x20));
  gradient.setColorAt(1, QColor(0x00, 0x64, 0x00));
  painter.fillRect(rect(), gradient);
  painter.setRenderHint(QPainter::Antialiasing);
  // A trace across the picture, as on the instrument's screen.
  painter.setPen(QPen(QColor(0x80, 0xFF, 0x80, 0x90), 1.5));
  QPainterPath wave;
  for (int x = 0; x <= width(); ++x) {
    // y swings between 60% and 84% of the height, around 72%; 0.08 radians per pixel gives a
    // period of about 79 pixels.
    const double y = height() * (0.72 + 0.12 * std::sin(x * 0.08));
    // The first point starts the path and each later point extends it.
    x == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
  }
  painter.drawPath(wave);
  QFont title = font();
  title.setBold(true);
  // The text is a third of the window's height, but never under 10 pixels.
  title.setPixelSize(std::max(10, height() / 3));
  painter.setFont(title);
  painter.setPen(Qt::white);
  // Taking a quarter of the height off the bottom lifts the centered name above the trace.
  painter.drawText(rect().adjusted(0, 0, 0, -height() / 4), Qt::AlignCenter,
                   QStringLiteral("Quillon"));
}

}  // namespace quillon::app
