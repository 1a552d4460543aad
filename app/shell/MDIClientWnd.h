// The client area behind the document windows: the tiled background bitmap.
#pragma once
#include <QMdiArea>
#include <QPixmap>

class CMDIClientWnd : public QMdiArea {
  Q_OBJECT
 public:
  explicit CMDIClientWnd(QWidget* parent = nullptr);

  // "background.bmp" beside the program, else the built-in tile.
  static QPixmap BackgroundTile();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};
