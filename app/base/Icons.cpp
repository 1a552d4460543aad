/*
 * Draws every built-in picture with QPainter at run time, so no image files are needed. The
 * private helpers share one pattern: Blank makes a transparent canvas, and Draw, RadioPicture and
 * CloseBoxIcon paint onto it with antialiasing. Page and Radio are sub-drawings that Draw uses for
 * several toolbar buttons. RadioPicture draws in a 32-unit space scaled to the size asked for. The
 * public functions wrap the results as QIcon, QPixmap or QCursor. Outlines with 1-pixel pens sit
 * on half-pixel coordinates, so each stroke covers whole pixels.
 */
#include "base/Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace icons {
namespace {

// A QPixmap created with a size holds uninitialised content. The transparent fill keeps unpainted
// areas from showing leftover pixels.
QPixmap Blank(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

// The top edge stops 4 short of the right, then cuts diagonally down 4. With r = (3.5, 1.5, 11,
// 15), right is 14.5, so the cut runs from (10.5, 1.5) to (14.5, 5.5).
void Page(QPainter& p, QRectF r) {
  // A sheet with a folded corner.
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 4, r.top());
  path.lineTo(r.right(), r.top() + 4);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.setBrush(Qt::white);
  p.drawPath(path);
  // These two strokes draw the fold's inner edges, which close the small corner triangle.
  p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
  p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// The dark body, antenna and green display are the same for both directions. The arrow's colour
// and direction come from the caller.
void Radio(QPainter& p, QColor arrow, bool up) {
  // A handheld radio with an arrow: into the computer (read) or out (write).
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(60, 60, 70));
  p.drawRoundedRect(QRectF(2.5, 5.5, 7, 12), 1.5, 1.5);
  p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 1.5));
  p.setBrush(QColor(150, 200, 150));
  p.drawRect(QRectF(4, 7.5, 4, 3));
  // No pen here, so the arrow shaft and head are solid fills with no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(arrow);
  QPolygonF head;
  // Up puts the shaft low (y 10 to 16) with the tip at y 5.5 above it. Down puts the shaft high (y
  // 5 to 11) with the tip at y 15.5 below it.
  if (up) {  // radio -> computer
    p.drawRect(QRectF(11, 10, 3, 6));
    head << QPointF(9.5, 10) << QPointF(15.5, 10) << QPointF(12.5, 5.5);
  } else {  // computer -> radio
    p.drawRect(QRectF(11, 5, 3, 6));
    head << QPointF(9.5, 11) << QPointF(15.5, 11) << QPointF(12.5, 15.5);
  }
  p.drawPolygon(head);
}

// Each button is drawn on one 18 x 19 canvas. The switch has no default, so a value outside the
// enum returns the blank transparent canvas.
QPixmap Draw(Button b) {
  QPixmap pm = Blank(18, 19);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (b) {
    // The yellow three-stroke star overlaps the page's lower right corner.
    case Button::New:
      Page(p, QRectF(3.5, 1.5, 11, 15));
      p.setPen(QPen(QColor(250, 190, 0), 1.4));
      p.drawLine(QPointF(13, 12), QPointF(17, 16));
      p.drawLine(QPointF(17, 12), QPointF(13, 16));
      p.drawLine(QPointF(15, 11.5), QPointF(15, 16.5));
      break;
    case Button::Open: {
      p.setPen(QPen(QColor(120, 90, 20), 1));
      p.setBrush(QColor(230, 190, 80));
      p.drawRect(QRectF(1.5, 5.5, 13, 10));
      // The flap is painted after the folder back, so it covers the back's lower part.
      QPolygonF flap;
      flap << QPointF(4, 8.5) << QPointF(17, 8.5) << QPointF(14.5, 15.5) << QPointF(1.5, 15.5);
      p.setBrush(QColor(250, 220, 120));
      p.drawPolygon(flap);
      p.setPen(QPen(QColor(30, 110, 30), 1.3));
      p.drawLine(QPointF(10, 5), QPointF(13, 2));
      p.drawLine(QPointF(13, 2), QPointF(15.5, 4.5));
      break;
    }
    case Button::Save:
      p.setPen(QPen(QColor(20, 40, 90), 1));
      p.setBrush(QColor(50, 90, 170));
      p.drawRect(QRectF(2.5, 2.5, 13, 14));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5, 2.5, 8, 6));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(5.5, 11.5, 7, 5));
      p.setBrush(QColor(20, 40, 90));
      p.drawRect(QRectF(10, 3.5, 1.5, 3.5));
      break;
    case Button::Read:
      Radio(p, QColor(20, 140, 40), true);
      break;
    case Button::Write:
      Radio(p, QColor(200, 40, 30), false);
      break;
    case Button::Print:
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 1.5, 7, 6));
      p.setBrush(QColor(190, 190, 190));
      p.drawRoundedRect(QRectF(1.5, 7.5, 15, 7), 1.5, 1.5);
      p.setBrush(Qt::white);
      // The output sheet is drawn after the printer body, so it lies in front of it.
      p.drawRect(QRectF(4.5, 12.5, 9, 5));
      p.setPen(QPen(QColor(20, 160, 20), 1));
      p.drawPoint(QPointF(14, 9.5));
      break;
    case Button::About:
      p.setPen(QPen(QColor(20, 60, 140), 1));
      p.setBrush(QColor(60, 120, 210));
      p.drawEllipse(QRectF(1.5, 2, 15, 15));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(8, 4.5, 2.5, 2.5));
      p.drawRoundedRect(QRectF(8, 8, 2.5, 6.5), 1, 1);
      break;
  }
  return pm;
}

// The drawing uses a 32 x 32 coordinate space, and the pen widths scale too. For size 16 the
// factor is 0.5, so the body (7, 7, 18, 23) ends at pixel (12.5, 15).
QPixmap RadioPicture(int size, QColor body) {
  QPixmap pm = Blank(size, size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(QColor(30, 30, 30), 1.5));
  // The antenna is drawn before the body, so the body hides its lower end.
  p.drawLine(QPointF(11, 8), QPointF(11, 1.5));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(7, 7, 18, 23), 3, 3);
  p.setBrush(QColor(170, 220, 170));
  p.drawRect(QRectF(10, 10, 12, 6));
  p.setBrush(QColor(210, 210, 210));
  // This draws two rows of three keys. Their x positions are 10.5, 14.5 and 18.5, and their y
  // positions are 19 and 23.5.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) p.drawEllipse(QRectF(10.5 + c * 4, 19 + r * 4.5, 3, 3));
  return pm;
}

}  // namespace

// The icon holds a single 18 x 19 pixmap, and QIcon scales it for any other size.
QIcon ToolbarIcon(Button button) { return QIcon(Draw(button)); }

QIcon MainIcon() {
  QIcon icon;
  // Drawing three separate sizes lets QIcon pick the nearest one rather than scale. The body
  // colour differs from DocumentIcon's, so the two icons can be told apart.
  for (int s : {16, 32, 48}) icon.addPixmap(RadioPicture(s, QColor(40, 70, 140)));
  return icon;
}

QIcon DocumentIcon() {
  QIcon icon;
  for (int s : {16, 32}) icon.addPixmap(RadioPicture(s, QColor(30, 120, 90)));
  return icon;
}

QPixmap CloseBoxIcon(const QColor& color) {
  QPixmap pm = Blank(16, 16);
  QPainter p(&pm);
  p.setPen(QPen(color, 1.6));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawLine(QPointF(4.5, 4), QPointF(11.5, 11));
  p.drawLine(QPointF(11.5, 4), QPointF(4.5, 11));
  return pm;
}

// This is Qt's standard horizontal split cursor; nothing is drawn.
QCursor ResizeCursor() { return QCursor(Qt::SplitHCursor); }

// No Blank is needed here because fillRect covers every pixel, so the tile is opaque.
QPixmap DefaultBackgroundTile() {
  QPixmap pm(238, 157);
  QPainter p(&pm);
  p.fillRect(pm.rect(), QColor(84, 112, 148));
  // Faint radio waves, seamless at the tile edges.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(255, 255, 255, 28), 2));
  // drawArc takes angles in 1/16 degree, so each arc spans -50 to +50 degrees, opening to the
  // right. There are five radii, 12 to 60. The largest reaches x 160 and y 18 to 138, inside the
  // 238 x 157 tile, so no arc is cut at an edge.
  for (int r = 12; r <= 60; r += 12) p.drawArc(QRectF(100 - r, 78 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  p.setPen(QPen(QColor(255, 255, 255, 18), 1));
  // Faint one-pixel lines run along the top and left edges only. Tiled copies therefore form a
  // single grid line between neighbours.
  p.drawLine(0, 0, 237, 0);
  p.drawLine(0, 0, 0, 156);
  return pm;
}

}  // namespace icons
