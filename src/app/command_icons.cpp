/*
 * Draws each button picture on a transparent 32-pixel square and wraps the pixmap in a QIcon. The
 * strokes are antialiased, in the given ink, with a 2.5-pixel round-capped pen shared by every
 * picture. The two pictures with arrowheads switch the brush to the ink, so their triangles come
 * out filled. A value the switch does not handle yields a blank transparent icon.
 */
#include "app/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace quillon::app {

QIcon MakeButtonIcon(ButtonPicture picture, const QColor& ink) {
  constexpr int kSize = 32;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (picture) {
    case ButtonPicture::RunStopInput: {  // a microphone capsule feeding a play mark
      p.drawRoundedRect(QRectF(5, 4, 8, 15), 4, 4);
      p.drawLine(QPointF(9, 19), QPointF(9, 27));
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(17, 9), QPointF(28, 16), QPointF(17, 23)}));
      break;
    }
    case ButtonPicture::Oscilloscope: {  // a sine on a screen
      p.drawRect(QRectF(3, 5, 26, 22));
      QPainterPath wave;
      for (int x = 0; x <= 22; ++x) {
        // Stepping x over 0..22 covers one full sine period. y swings 7 either side of 16, so the
        // wave stays between 9 and 23, inside the frame's 5..27.
        const double y = 16 - 7 * std::sin(x * 2 * M_PI / 22);
        // The first point starts the path with moveTo, so no line is drawn in from the path's
        // origin.
        x == 0 ? wave.moveTo(5 + x, y) : wave.lineTo(5 + x, y);
      }
      p.drawPath(wave);
      break;
    }
    case ButtonPicture::SpectrumAnalyzer: {  // bars of a spectrum
      const double heights[] = {18, 10, 22, 6, 13};
      for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(6 + 5 * i, 28), QPointF(6 + 5 * i, 28 - heights[i]));
      p.drawLine(QPointF(3, 28), QPointF(29, 28));
      break;
    }
    case ButtonPicture::RunStopOutput: {  // a square wave leaving a jack
      QPainterPath square;
      square.moveTo(3, 22);
      square.lineTo(3, 10);
      square.lineTo(10, 10);
      square.lineTo(10, 22);
      square.lineTo(17, 22);
      square.lineTo(17, 10);
      p.drawPath(square);
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(20, 9), QPointF(29, 16), QPointF(20, 23)}));
      break;
    }
  }
  return QIcon(pixmap);
}

}  // namespace quillon::app
