#include "shell/NavigatorBar.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

#include "base/Globals.h"
#include "base/Icons.h"

namespace {

// The resize tracker: two dotted lines drawn over the main window while the
// right edge is dragged.
class CTracker : public QWidget {
 public:
  explicit CTracker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(3, 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    p.setPen(pen);
    p.drawLine(0, 0, 0, height() - 1);
    p.drawLine(2, 0, 2, height() - 1);
  }
};

// The navigation tree: connecting lines (also at the root) with plus and
// minus boxes, and the keys that choose an item.
class CNavTree : public QTreeWidget {
 public:
  explicit CNavTree(QWidget* parent) : QTreeWidget(parent) {}

  // A selection change made by a mouse press (not by the keyboard).
  bool MouseSelecting() const { return m_mouseSelecting; }
  // Enter or Space on the current item, or a press on an item that was
  // already selected (no selection change tells of it).
  std::function<void(QTreeWidgetItem*, bool byMouse)> onChosen;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QTreeWidgetItem* before = currentItem();
    QTreeWidgetItem* at = itemAt(event->position().toPoint());
    const bool onBranch = at && event->position().x() < visualItemRect(at).left();
    m_mouseSelecting = true;
    QTreeWidget::mousePressEvent(event);
    m_mouseSelecting = false;
    if (event->button() == Qt::LeftButton && at && !onBranch && at == before && at == currentItem() && onChosen)
      onChosen(at, true);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (onChosen && currentItem()) onChosen(currentItem(), false);
      event->accept();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }

  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override {
    const int indent = indentation();
    if (indent <= 0) return;
    painter->save();
    QPen dotted(palette().color(QPalette::Dark), 1, Qt::DotLine);
    painter->setPen(dotted);
    const int midY = rect.top() + rect.height() / 2;
    // The item's own column is the last one of the branch area.
    int columnLeft = rect.right() + 1 - indent;
    const int midX = columnLeft + indent / 2;
    const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
    const bool hasAbove = index.row() > 0 || index.parent().isValid();
    painter->drawLine(midX, midY, columnLeft + indent - 2, midY);
    if (hasAbove) painter->drawLine(midX, rect.top(), midX, midY);
    if (hasNext) painter->drawLine(midX, midY, midX, rect.bottom());
    // Lines of the ancestors that have siblings below them.
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
      columnLeft -= indent;
      if (ancestor.sibling(ancestor.row() + 1, 0).isValid()) {
        const int x = columnLeft + indent / 2;
        painter->drawLine(x, rect.top(), x, rect.bottom());
      }
    }
    // The box that expands and collapses an item with children.
    if (model()->hasChildren(index)) {
      const QRect box(midX - 4, midY - 4, 9, 9);
      painter->fillRect(box, palette().color(QPalette::Base));
      painter->setPen(QPen(palette().color(QPalette::Dark), 1, Qt::SolidLine));
      painter->drawRect(box.adjusted(0, 0, -1, -1));
      painter->setPen(QPen(palette().color(QPalette::Text), 1, Qt::SolidLine));
      painter->drawLine(midX - 2, midY, midX + 2, midY);
      if (!isExpanded(index)) painter->drawLine(midX, midY - 2, midX, midY + 2);
    }
    painter->restore();
  }

 private:
  bool m_mouseSelecting = false;
};

}  // namespace

CNavigatorBar::CNavigatorBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("IE Control Bar"));
  setWindowTitle(QStringLiteral("IE Control Bar"));
  setMouseTracking(true);
  setAutoFillBackground(true);
  m_strTitle = IniString(app::TheSession().language, "company");

  m_font.setFamilies({QStringLiteral("Time New Roman")});
  m_font.setPixelSize(14);
  m_font.setWeight(QFont::Normal);
  setFont(m_font);

  auto* tree = new CNavTree(this);
  tree->onChosen = [this](QTreeWidgetItem* item, bool byMouse) {
    emit itemChosen(item->text(0));
    // After a click the root is selected again, as after any other click;
    // Enter and Space leave the keys where they are.
    if (byMouse) {
      m_resettingSelection = true;
      if (QTreeWidgetItem* root = RootItem()) m_pTree->setCurrentItem(root);
      m_resettingSelection = false;
    }
  };
  m_pTree = tree;
  m_pTree->setProperty("controlId", kTreeId);
  m_pTree->setAccessibleName(tr("Navigation"));
  m_pTree->setAccessibleDescription(tr("Enter or Space opens the chosen editor."));
  m_pTree->setFont(m_font);
  m_pTree->header()->hide();
  m_pTree->setColumnCount(1);
  m_pTree->setRootIsDecorated(true);
  m_pTree->setItemsExpandable(true);

  connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CNavigatorBar::OnSelectionChanged);

  setFixedWidth(m_nBarWidth);
  setToolTip(QString());
}

QTreeWidgetItem* CNavigatorBar::RootItem() const {
  return m_pTree->topLevelItemCount() ? m_pTree->topLevelItem(0) : nullptr;
}

QRect CNavigatorBar::ResizeStrip() const {
  if (m_rcFrame.isEmpty()) return {};
  return QRect(QPoint(m_rcFrame.right() + 1, m_rcFrame.top()),
               QPoint(m_rcFrame.right() + 6, m_rcFrame.bottom()));
}

int CNavigatorBar::FrameClientWidth() const { return window()->width(); }

void CNavigatorBar::UpdateLayoutRects() {
  const int w = width(), h = height();
  // Inner frame (4, 7, W - 6, H - 49), right and bottom exclusive.
  m_rcFrame = QRect(QPoint(4, 7), QPoint(w - 6 - 1, h - 49 - 1));
  // Close box (W - 26, 11, W - 10, 26).
  const int right = w - 6;
  m_rcClose = QRect(QPoint(right - 5 - m_nCaptionHeight + 7, 7 + 4),
                    QPoint(right - 5 + 1 - 1, 7 + m_nCaptionHeight - 3 - 1));
  if (m_rcClose.isEmpty()) m_rcClose = QRect();
}

QRect CNavigatorBar::CaptionRect() const {
  // The caption ends before the close box (or the frame) however narrow the
  // bar is dragged.
  const int left = m_rcFrame.left() + 5;
  const int limit = m_rcClose.isEmpty() ? m_rcFrame.right() - 1 : m_rcClose.left() - 3;
  if (limit < left) return {};
  return QRect(QPoint(left, m_rcFrame.top()), QPoint(limit, m_rcFrame.top() + m_nCaptionHeight - 1));
}

QString CNavigatorBar::ShownCaption() const {
  const QRect caption = CaptionRect();
  if (caption.isEmpty()) return {};
  const QFontMetrics metrics(m_font);
  if (metrics.horizontalAdvance(m_strTitle) <= caption.width()) return m_strTitle;
  return metrics.elidedText(m_strTitle, Qt::ElideRight, caption.width());
}

void CNavigatorBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The tree fills (5, 31) to (bar width - 8, H - 51).
  const int top = 8 + m_nCaptionHeight + 1;
  m_pTree->setGeometry(QRect(QPoint(5, top), QPoint(m_nBarWidth - 8 - 1, height() - 51 - 1)));
  UpdateLayoutRects();
}

void CNavigatorBar::paintEvent(QPaintEvent*) {
  UpdateLayoutRects();
  QPainter p(this);
  const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
  const int l = 3, t = 6, r = width() - 6, b = height() - 49;
  // Etched frame: grey outline, white inner and outer highlights.
  p.setPen(grey);
  p.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(l + 1, t + 1, l + 1, b - 2);
  p.drawLine(l + 1, t + 1, r - 2, t + 1);
  p.drawLine(r, t, r, b - 1);
  p.drawLine(l, b, r, b);

  // Caption in (9, 7, 9 + text width, 29), and the line under it.
  p.setFont(m_font);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownCaption());
  p.setPen(grey);
  p.drawLine(m_rcFrame.left() + 1, 29, m_rcFrame.right(), 29);

  // Close box: raised when hot, sunken when pressed.
  if (!m_rcClose.isEmpty()) {
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    if (m_bCloseHot || m_bClosePressed) {
      const QColor topLeft = m_bCloseHot ? light : dark;
      const QColor bottomRight = m_bCloseHot ? dark : light;
      const QRect c = m_rcClose;
      p.setPen(topLeft);
      p.drawLine(c.topLeft(), c.topRight());
      p.drawLine(c.topLeft(), c.bottomLeft());
      p.setPen(bottomRight);
      p.drawLine(c.bottomLeft(), c.bottomRight());
      p.drawLine(c.topRight(), c.bottomRight());
    }
    p.drawPixmap(m_rcClose.topLeft(), icons::CloseBoxIcon(palette().color(QPalette::WindowText)));
  }
}

void CNavigatorBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  if (!m_rcClose.isEmpty()) {
    m_bMouseDown = true;
    m_bCloseHot = false;
    m_bClosePressed = m_rcClose.contains(p);
    update(m_rcClose.adjusted(-1, -1, 1, 1));
  }
  if (ResizeStrip().contains(p)) m_bResizing = true;
  // The bar is never dragged or floated: nothing goes on to the frame.
  event->accept();
}

void CNavigatorBar::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CNavigatorBar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (!m_rcFrame.isEmpty()) setCursor(ResizeStrip().contains(p) ? icons::ResizeCursor() : QCursor(Qt::ArrowCursor));
  if (m_bResizing) {
    RemoveTracker();
    int x = p.x();
    if (x < 80) x = 80;
    if (x > FrameClientWidth() / 2) x = FrameClientWidth() / 2;
    DrawTracker(QPoint(x, p.y()));
  }
  CloseBoxHover(p);
  event->accept();
}

void CNavigatorBar::CloseBoxHover(const QPoint& p) {
  if (m_rcClose.isEmpty()) return;
  if (m_rcClose.contains(p)) {
    // The close box's tooltip text is the same in both languages.
    QToolTip::showText(mapToGlobal(p), QStringLiteral("Close"), this, m_rcClose);
    if (m_bCloseHot) return;
    m_bCloseHot = !m_bMouseDown;
    m_bClosePressed = m_bMouseDown;
    update(m_rcClose.adjusted(-1, -1, 1, 1));
  } else {
    if (!m_bCloseHot && !m_bClosePressed) return;
    m_bCloseHot = false;
    m_bClosePressed = false;
    update(m_rcClose.adjusted(-1, -1, 1, 1));
  }
}

void CNavigatorBar::leaveEvent(QEvent* event) {
  if (!m_bMouseDown && (m_bCloseHot || m_bClosePressed)) {
    m_bCloseHot = m_bClosePressed = false;
    update(m_rcClose.adjusted(-1, -1, 1, 1));
  }
  QWidget::leaveEvent(event);
}

void CNavigatorBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  m_bClosePressed = m_bCloseHot = m_bMouseDown = false;
  RemoveTracker();
  if (!m_rcClose.isEmpty() && m_rcClose.contains(p)) {
    hide();
    emit closedByUser();
  }
  if (m_bResizing) {
    int x = p.x();
    if (x < 11) x = 11;
    if (x > FrameClientWidth() / 2) x = FrameClientWidth() / 2;
    m_nBarWidth = x;
    // Hidden and shown again so the main window lays itself out anew.
    const bool visible = isVisible();
    setFixedWidth(m_nBarWidth);
    if (visible) {
      hide();
      show();
    }
  }
  m_bResizing = false;
  update();
  event->accept();
}

void CNavigatorBar::DrawTracker(const QPoint& p) {
  QWidget* top = window();
  if (!m_tracker) m_tracker = new CTracker(top);
  const QPoint at = mapTo(top, QPoint(p.x(), 0));
  m_tracker->setGeometry(at.x(), at.y(), 3, qMax(1, height() - 43));
  m_tracker->raise();
  m_tracker->show();
  m_ptTracker = p;
}

void CNavigatorBar::RemoveTracker() {
  if (m_ptTracker == QPoint(0, 0)) return;
  if (m_tracker) m_tracker->hide();
  m_ptTracker = QPoint(0, 0);
}

void CNavigatorBar::OnSelectionChanged() {
  if (m_resettingSelection) return;
  // A keyboard move acts on nothing: the current item waits for Enter or
  // Space (CNavTree), and the keys keep moving from where they are.
  if (!static_cast<CNavTree*>(m_pTree)->MouseSelecting()) return;
  // A click acts on the item under the mouse pointer.
  const QPoint pos = m_pTree->viewport()->mapFromGlobal(QCursor::pos());
  QTreeWidgetItem* item = m_pTree->itemAt(pos);
  const QString text = item ? item->text(0) : QString();
  emit itemChosen(text);
  // Then the root is selected again, so the same child can be chosen once
  // more. The reset itself acts on nothing.
  m_resettingSelection = true;
  if (QTreeWidgetItem* root = RootItem()) m_pTree->setCurrentItem(root);
  m_resettingSelection = false;
}
