// The navigation bar at the left edge of the main window: a framed panel with
// a caption, a close box and a draggable right edge, holding the tree whose
// items open the program's three editors.
#pragma once
#include <QPoint>
#include <QRect>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

class CNavigatorBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTreeId = 1032;

  explicit CNavigatorBar(QWidget* parent = nullptr);

  QTreeWidget* Tree() const { return m_pTree; }
  QTreeWidgetItem* RootItem() const;
  int BarWidth() const { return m_nBarWidth; }
  QString Title() const { return m_strTitle; }

  // Geometry in the bar's coordinates (computed at each painting).
  QRect FrameRect() const { return m_rcFrame; }
  QRect CloseRect() const { return m_rcClose; }
  // The room of the caption, left of the close box, and the text drawn
  // there from its left (elided when the bar is too narrow for the title).
  QRect CaptionRect() const;
  QString ShownCaption() const;
  QRect ResizeStrip() const;
  bool IsResizing() const { return m_bResizing; }
  // Where the resize tracker is drawn (bar coordinates); (0, 0) when none.
  QPoint TrackerPos() const { return m_ptTracker; }
  bool CloseHot() const { return m_bCloseHot; }
  bool ClosePressed() const { return m_bClosePressed; }

  // Recomputes the rectangles as the painting does (also used before the
  // first painting).
  void UpdateLayoutRects();

 signals:
  // A tree item was chosen; `text` is the text of the item under the mouse
  // pointer (empty over empty space).
  void itemChosen(const QString& text);
  // The close box hid the bar.
  void closedByUser();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void OnSelectionChanged();
  void CloseBoxHover(const QPoint& p);
  void DrawTracker(const QPoint& p);
  void RemoveTracker();
  int FrameClientWidth() const;

  QFont m_font;
  QRect m_rcFrame;
  QString m_strTitle;
  int m_nCaptionHeight = 22;
  int m_nBarWidth = 220;
  QTreeWidget* m_pTree = nullptr;
  bool m_bResizing = false;
  QPoint m_ptTracker{0, 0};
  QRect m_rcClose;
  bool m_bMouseDown = false;
  bool m_bCloseHot = false;
  bool m_bClosePressed = false;
  bool m_resettingSelection = false;
  QWidget* m_tracker = nullptr;
};
