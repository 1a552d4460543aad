/*
 * Implements a grid over QTableWidget that the owner addresses by row and column, where row 0 and
 * column 0 are fixed cells. Those fixed cells are held by the header items and, at (0,0), the
 * corner button, while value cells sit at 1-based positions mapped to the table's 0-based items.
 * The cursor m_row/m_col moves only through MoveTo, which raises LeaveCell before the change and
 * EnterCell after it. The selection lives in the selection model, with an anchor for Shift
 * extensions. Cell geometry is reported in twips converted from pixels at the logical DPI, so the
 * owner can float its editors over the current cell. Clicks, F2 and typing raise MouseDown, on
 * which the owner opens the editor.
 */
#include "editor/MSFlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

#include "base/Colors.h"

namespace {

// Height of a row and default width of a column, from the grid's font: ten
// digits and the room around a cell's text (its lines and margins, 4 pixels
// each side), so that the titles and values of the channel table fit the
// columns made from it.
int RowHeightFor(const QFontMetrics& fm) { return qMax(16, fm.height() + 4); }
// The width of ten zeros plus 8 pixels. The row height is the font height plus 4, and at least 16,
// so a font 15 pixels high gives rows of 19.
int DefaultColWidthFor(const QFontMetrics& fm) { return fm.horizontalAdvance(QString(10, QLatin1Char('0'))) + 8; }

// A value cell, which answers a screen reader with its place and value.
class CGridCell : public QTableWidgetItem {
 public:
  // The accessible text is built on each request from the cell's 1-based place, so it always
  // reflects the current header and cell text.
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole)
      if (const auto* grid = qobject_cast<const CMSFlexGrid*>(tableWidget()))
        return grid->AccessibleCellName(row() + 1, column() + 1);
    return QTableWidgetItem::data(role);
  }
};

}  // namespace

// The table gets one row and one column fewer than asked, because row 0 and column 0 are the
// headers. Both counts are raised to at least 2, so there is always one value cell. m_colAlignment
// keeps every column including column 0, each starting at 9, the code that AlignmentOf turns into
// left and vertically centered.
CMSFlexGrid::CMSFlexGrid(int rows, int cols, QWidget* parent)
    : QTableWidget(qMax(rows, 2) - 1, qMax(cols, 2) - 1, parent),
      m_colAlignment(std::size_t(qMax(cols, 2)), short(9)) {
  setFont(QFont(QStringLiteral("Times New Roman"), 9));

  // The grid never edits or selects on its own: the owner's editors do the
  // editing, and the current cell is moved only through MoveTo().
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setDragEnabled(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);

  const QFontMetrics fm(font());
  const int rowHeight = RowHeightFor(fm);
  const int colWidth = DefaultColWidthFor(fm);

  // The headers stand for fixed cells, so they neither resize, move, sort nor light up with the
  // selection. Their text sits left and vertically centered until SetColAlignment changes it.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  verticalHeader()->setDefaultSectionSize(rowHeight);
  horizontalHeader()->setDefaultSectionSize(colWidth);
  horizontalHeader()->setFixedHeight(rowHeight);
  // The fixed column is as wide as a default value column, and the fixed row is as high as a value
  // row.
  verticalHeader()->setFixedWidth(colWidth);

  for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (int r = 0; r < rowCount(); ++r) {
    setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int c = 0; c < columnCount(); ++c) {
      auto* item = new CGridCell;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // selected only through SelectCells()
      setItem(r, c, item);
    }
  }

  // The top-left fixed cell is the table view's corner button; it is drawn
  // here with the cell's text.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  // A click on a channel number selects the channel.
  verticalHeader()->viewport()->installEventFilter(this);

  // Starts the view's current index on the cursor's cell, so the first MoveTo is not confused by
  // an index the view chose itself.
  SyncCurrentIndex();
}

void CMSFlexGrid::SetRow(int row) { MoveTo(row, m_col); }
void CMSFlexGrid::SetCol(int col) { MoveTo(m_row, col); }

void CMSFlexGrid::MoveTo(int row, int col) {
  // Positions outside the value cells are refused without raising any event. The fixed row and
  // column can never become current.
  if (row < 1 || row >= GetRows() || col < 1 || col >= GetCols()) return;
  if (row == m_row && col == m_col) return;
  // LeaveCell is raised while m_row/m_col still name the old cell, so listeners can commit their
  // edit of it.
  emit LeaveCell();
  m_row = row;
  m_col = col;
  // A plain move drops the selection and makes the new cell the anchor. MoveSelecting sets
  // m_keepSelection to keep both.
  if (!m_keepSelection) {
    selectionModel()->clearSelection();
    m_anchorRow = row;
    m_anchorCol = col;
  }
  SyncCurrentIndex();  // may scroll the new cell into view (raising Scroll)
  emit EnterCell();
}

void CMSFlexGrid::SelectCells(int top, int left, int bottom, int right, bool add) {
  // Corners are clamped into the value cells and may come in either order. Top 5 with bottom 2
  // selects model rows 1 to 4.
  top = qBound(1, top, GetRows() - 1);
  bottom = qBound(1, bottom, GetRows() - 1);
  left = qBound(1, left, GetCols() - 1);
  right = qBound(1, right, GetCols() - 1);
  const QItemSelection range(model()->index(qMin(top, bottom) - 1, qMin(left, right) - 1),
                             model()->index(qMax(top, bottom) - 1, qMax(left, right) - 1));
  selectionModel()->select(range, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

void CMSFlexGrid::MoveSelecting(int row, int col, SelectHow how) {
  if (row < 1 || row >= GetRows() || col < 1 || col >= GetCols()) return;
  // Nothing selected stands for the current cell: it is kept when adding.
  if (how == SelectHow::Add && !selectionModel()->hasSelection()) SelectCells(m_row, m_col, m_row, m_col, true);
  m_keepSelection = true;
  MoveTo(row, col);
  m_keepSelection = false;
  // Extend replaces the selection with the rectangle from the anchor to the new cell. Add toggles
  // just the new cell and makes it the anchor.
  if (how == SelectHow::Extend) {
    SelectCells(m_anchorRow, m_anchorCol, row, col, false);
  } else {
    const QModelIndex index = model()->index(row - 1, col - 1);
    selectionModel()->select(index, QItemSelectionModel::Toggle);
    m_anchorRow = row;
    m_anchorCol = col;
  }
}

void CMSFlexGrid::SelectRows(int first, int last) {
  // Whole rows mean every value column, from 1 to GetCols() - 1.
  SelectCells(first, 1, last, GetCols() - 1, false);
  m_anchorRow = first;
  m_anchorCol = 1;
}

void CMSFlexGrid::SelectRange(int top, int left, int bottom, int right) {
  MoveTo(qMin(top, bottom), qMin(left, right));
  SelectCells(top, left, bottom, right, false);
}

QList<QPoint> CMSFlexGrid::SelectedCells() const {
  QList<QPoint> cells;
  // The selection model's order is not row-major, so the cells are sorted by row and then column.
  // Each QPoint is (column, row), counted from 1.
  QModelIndexList indexes = selectionModel()->selectedIndexes();
  std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
  });
  for (const QModelIndex& index : indexes) cells << QPoint(index.column() + 1, index.row() + 1);
  // With nothing selected, the current cell stands for the selection, so callers always get at
  // least one cell.
  if (cells.isEmpty()) cells << QPoint(m_col, m_row);
  return cells;
}

void CMSFlexGrid::OnRowHeaderPressed(QMouseEvent* event) {
  // The header's section index is the model row, so the grid row is one more. A press below the
  // last row finds no section and is ignored.
  const int section = verticalHeader()->logicalIndexAt(event->position().toPoint());
  if (section < 0) return;
  const int row = section + 1;
  const Qt::KeyboardModifiers mods = event->modifiers();
  setFocus(Qt::MouseFocusReason);
  // The cursor stays where it is: a fixed cell never becomes current.
  if (mods & Qt::ShiftModifier) {
    // Shift selects whole rows from the anchor row to the clicked one. With Ctrl as well, they are
    // added to the existing selection instead of replacing it.
    SelectCells(m_anchorRow, 1, row, GetCols() - 1, (mods & Qt::ControlModifier) != 0);
  } else if (mods & Qt::ControlModifier) {
    if (!selectionModel()->hasSelection()) SelectCells(m_row, m_col, m_row, m_col, true);
    SelectCells(row, 1, row, GetCols() - 1, true);
    // Only the anchor row changes here, so a later Shift click extends whole rows from this one.
    m_anchorRow = row;
  } else {
    SelectRows(row, row);
  }
  // Raised for every header press, after the selection has changed.
  emit RowsSelected();
}

void CMSFlexGrid::SyncCurrentIndex() {
  // NoUpdate moves only the view's current index and leaves the selection alone.
  selectionModel()->setCurrentIndex(model()->index(m_row - 1, m_col - 1),
                                    QItemSelectionModel::NoUpdate);
}

QTableWidgetItem* CMSFlexGrid::CellItem(int row, int col) const {
  if (row < 0 || row >= GetRows() || col < 0 || col >= GetCols()) return nullptr;
  // The corner is not an item. Its text lives in m_cornerText and is painted in eventFilter.
  if (row == 0 && col == 0) return nullptr;
  if (row == 0) return horizontalHeaderItem(col - 1);
  if (col == 0) return verticalHeaderItem(row - 1);
  return item(row - 1, col - 1);
}

QString CMSFlexGrid::GetTextMatrix(int row, int col) const {
  // The corner is handled before CellItem, which has no item for it. Out-of-range cells give an
  // empty string.
  if (row == 0 && col == 0) return m_cornerText;
  const QTableWidgetItem* cell = CellItem(row, col);
  return cell ? cell->text() : QString();
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row == 0 && col == 0) {
    m_cornerText = text;
    // The corner button paints from m_cornerText, so it needs a repaint after the text changes.
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    return;
  }
  if (QTableWidgetItem* cell = CellItem(row, col)) cell->setText(text);
}

void CMSFlexGrid::SetForeColorFixed(const QColor& color) {
  m_foreColorFixed = color;
  ApplyForeColorFixed();
}

void CMSFlexGrid::ApplyForeColorFixed() {
  // The shown color comes from app::HeaderText given the set color and the current palette. It is
  // recomputed here, not stored.
  const QColor shown = app::HeaderText(m_foreColorFixed, palette());
  for (int c = 0; c < columnCount(); ++c) horizontalHeaderItem(c)->setForeground(shown);
  for (int r = 0; r < rowCount(); ++r) verticalHeaderItem(r)->setForeground(shown);
  if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

void CMSFlexGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  // A palette or style change can change what app::HeaderText returns, so the header colors are
  // applied again.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) ApplyForeColorFixed();
}

QString CMSFlexGrid::AccessibleCellTitle(int row, int col) const {
  // Joins the corner text, the row's fixed cell and the column's fixed cell, each trimmed of
  // padding.
  return tr("%1 %2, %3")
      .arg(GetTextMatrix(0, 0).trimmed(), GetTextMatrix(row, 0).trimmed(), GetTextMatrix(0, col).trimmed());
}

QString CMSFlexGrid::AccessibleCellName(int row, int col) const {
  const QString value = GetTextMatrix(row, col).trimmed();
  return tr("%1, %2").arg(AccessibleCellTitle(row, col), value.isEmpty() ? tr("empty") : value);
}

Qt::Alignment CMSFlexGrid::AlignmentOf(int col) const {
  const short a = (col >= 0 && std::size_t(col) < m_colAlignment.size()) ? m_colAlignment[std::size_t(col)] : 9;
  // Codes 0 to 8 pick the horizontal alignment by a / 3 and the vertical by a % 3, so 4 is
  // centered both ways and 7 is right and vertically centered. Any other code, 9 included, is left
  // and vertically centered.
  if (a < 0 || a > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return horizontal[a / 3] | vertical[a % 3];
}

void CMSFlexGrid::SetColAlignment(int col, short alignment) {
  if (col < 0 || col >= GetCols()) return;
  m_colAlignment[std::size_t(col)] = alignment;
  const Qt::Alignment align = AlignmentOf(col);
  // The alignment is applied to every cell of the column, including its fixed cell in row 0
  // through the header item.
  for (int r = 0; r < GetRows(); ++r)
    if (QTableWidgetItem* cell = CellItem(r, col)) cell->setTextAlignment(align);
  if (col == 0)
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

short CMSFlexGrid::GetColAlignment(int col) const {
  return (col >= 0 && col < GetCols()) ? m_colAlignment[std::size_t(col)] : short(9);
}

long CMSFlexGrid::PixelsToTwipsX(int px) const {
  const long dpi = logicalDpiX();
  // 1440 twips make an inch. The result is rounded away from zero, so 1 pixel at 100 dpi, which is
  // 14.4 twips, gives 15.
  return px >= 0 ? (long(px) * 1440 + dpi - 1) / dpi : -((long(-px) * 1440 + dpi - 1) / dpi);
}

long CMSFlexGrid::PixelsToTwipsY(int px) const {
  const long dpi = logicalDpiY();
  return px >= 0 ? (long(px) * 1440 + dpi - 1) / dpi : -((long(-px) * 1440 + dpi - 1) / dpi);
}

long CMSFlexGrid::GetColWidth(int col) const {
  // Column 0 is the vertical header, so its width is the header's, in twips.
  if (col == 0) return PixelsToTwipsX(verticalHeader()->width());
  if (col < 0 || col >= GetCols()) return 0;
  return PixelsToTwipsX(columnWidth(col - 1));
}

void CMSFlexGrid::SetColWidth(int col, long twips) {
  // At least one pixel, so a zero or tiny width never hides a column entirely.
  const int px = qMax(1, TwipsToPixelsX(twips));
  if (col == 0) {
    verticalHeader()->setFixedWidth(px);
    // updateGeometries moves the viewport beside the header's new width.
    updateGeometries();
  } else if (col > 0 && col < GetCols()) {
    setColumnWidth(col - 1, px);
  }
}

QRect CMSFlexGrid::CellRectPixels(int row, int col) const {
  const int frame = frameWidth();
  // Hidden headers take no room, so cell positions start at the frame.
  const int headerWidth = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
  const int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
  int x = frame, w = headerWidth;
  if (col > 0) {
    // Viewport positions include scrolling, so a cell scrolled out of view gets a rect outside the
    // visible area. Column 0 stays at the frame.
    x = frame + headerWidth + columnViewportPosition(col - 1);
    w = columnWidth(col - 1);
  }
  int y = frame, h = headerHeight;
  if (row > 0) {
    y = frame + headerHeight + rowViewportPosition(row - 1);
    h = rowHeight(row - 1);
  }
  return QRect(x, y, w, h);
}

long CMSFlexGrid::GetCellLeft() const { return PixelsToTwipsX(CellRectPixels(m_row, m_col).x()); }
long CMSFlexGrid::GetCellTop() const { return PixelsToTwipsY(CellRectPixels(m_row, m_col).y()); }
long CMSFlexGrid::GetCellWidth() const { return PixelsToTwipsX(CellRectPixels(m_row, m_col).width()); }
long CMSFlexGrid::GetCellHeight() const { return PixelsToTwipsY(CellRectPixels(m_row, m_col).height()); }

QSize CMSFlexGrid::FullSize() const {
  const int frame = frameWidth();
  // The pixel size that shows every row and column without scroll bars: the frame on both sides,
  // both headers, and the total length of all sections.
  return QSize(2 * frame + verticalHeader()->width() + horizontalHeader()->length(),
               2 * frame + horizontalHeader()->height() + verticalHeader()->length());
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // The press is always accepted, so the view's own click handling never selects or starts a drag.
  // A press outside the value cells does nothing else.
  event->accept();
  if (!index.isValid()) return;
  setFocus(Qt::MouseFocusReason);
  if (event->modifiers() & Qt::ShiftModifier)
    MoveSelecting(index.row() + 1, index.column() + 1, SelectHow::Extend);
  else if (event->modifiers() & Qt::ControlModifier)
    MoveSelecting(index.row() + 1, index.column() + 1, SelectHow::Add);
  else
    MoveTo(index.row() + 1, index.column() + 1);
  // MouseDown follows the cursor move, so the owner opens its editor on the cell just clicked.
  emit MouseDown();
}

// A double click is handled as another press. The cursor is already there, so only MouseDown is
// raised again.
void CMSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
void CMSFlexGrid::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void CMSFlexGrid::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void CMSFlexGrid::keyPressEvent(QKeyEvent* event) {
  // Keys that an editor leaves unhandled are not the grid's business.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up: MoveTo(m_row - 1, m_col); return;
    case Qt::Key_Down: MoveTo(m_row + 1, m_col); return;
    case Qt::Key_Left: MoveTo(m_row, m_col - 1); return;
    case Qt::Key_Right: MoveTo(m_row, m_col + 1); return;
    case Qt::Key_Home: MoveTo(m_row, 1); return;
    case Qt::Key_End: MoveTo(m_row, GetCols() - 1); return;
    // F2 asks for the current cell's editor the same way a click does.
    case Qt::Key_F2: emit MouseDown(); return;
    default: break;
  }
  // Typing on the grid itself works like clicking the current cell first:
  // the owner opens its editor, which then receives the key.
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    emit MouseDown();
    QWidget* focus = QApplication::focusWidget();
    // The key is forwarded only when MouseDown moved focus to an editor, so the first character of
    // the typing reaches it.
    if (focus && focus != this) QCoreApplication::sendEvent(focus, event);
    return;
  }
  // Other keys, Tab and Enter among them, are left for the parent to handle.
  event->ignore();
}

// Text from an input method works like typed keys: the owner opens the
// current cell's editor, which takes the text.
void CMSFlexGrid::inputMethodEvent(QInputMethodEvent* event) {
  if (!hasFocus() || event->commitString().isEmpty()) {
    event->ignore();
    return;
  }
  emit MouseDown();
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != this) QCoreApplication::sendEvent(focus, event);
}

// The item view's own type-ahead would move its current index behind the
// cursor's back; the grid's cursor moves only through MoveTo().
void CMSFlexGrid::keyboardSearch(const QString&) {}

void CMSFlexGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  // Scroll is raised after every scroll, including one caused by SyncCurrentIndex, so the owner
  // can move a floating editor with its cell.
  emit Scroll();
}

bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == verticalHeader()->viewport()) {
    OnRowHeaderPressed(static_cast<QMouseEvent*>(event));
    // Row header presses are consumed here, so the header's own selection handling never runs.
    return true;
  }
  // The corner button's paint is replaced completely. It is drawn as a single header section with
  // m_cornerText, column 0's alignment and the fixed text color.
  if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton*>()) {
    auto* corner = static_cast<QWidget*>(watched);
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.state |= QStyle::State_Enabled;
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_cornerText;
    option.textAlignment = AlignmentOf(0);
    option.palette.setColor(QPalette::ButtonText, app::HeaderText(m_foreColorFixed, corner->palette()));
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}
