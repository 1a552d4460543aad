#include "shell/MDIClientWnd.h"

#include <QPainter>

#include "base/Globals.h"
#include "base/Icons.h"

CMDIClientWnd::CMDIClientWnd(QWidget* parent) : QMdiArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QPixmap CMDIClientWnd::BackgroundTile() {
  QPixmap tile(app::TheSession().appDir + QStringLiteral("background.bmp"));
  if (tile.isNull()) tile = icons::DefaultBackgroundTile();
  return tile;
}

void CMDIClientWnd::paintEvent(QPaintEvent*) {
  // The bitmap is read again for every painting, so a replaced file shows at
  // once. Whole copies from the top-left corner; the last row and column are
  // clipped at the edges.
  QPainter painter(viewport());
  const QPixmap tile = BackgroundTile();
  const QRect client = viewport()->rect();
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0) {
    painter.fillRect(client, palette().dark());
    return;
  }
  const int nx = client.width() / tile.width();
  const int ny = client.height() / tile.height();
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j)
      painter.drawPixmap(client.left() + i * tile.width(), client.top() + j * tile.height(), tile);
}

void CMDIClientWnd::resizeEvent(QResizeEvent* event) {
  QMdiArea::resizeEvent(event);
  viewport()->update();
}
