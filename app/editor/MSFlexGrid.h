// The grid control of the channel view: a table of plain-text cells with one
// fixed (title) row and one fixed (label) column, a current cell that only
// the program or the user's click and arrow keys move, and the events the
// view's in-place editing is built on.
//
// Cells are addressed (row, column) from 0; row 0 and column 0 are the fixed
// cells. Positions and sizes are in twips (1/1440 inch) relative to the
// grid widget, so an editor that is a direct child of the grid lands on a
// cell when placed at the converted coordinates (see TwipsToPixelsX/Y).
//
// Event contract:
//  - putting Row or Col to another cell raises LeaveCell while Row and Col
//    still name the old cell, then EnterCell for the new one;
//  - putting text (Text, TextMatrix) raises nothing;
//  - fixed cells never become current;
//  - Scroll is raised whenever the visible part moves;
//  - a click on a non-fixed cell moves the cursor there (LeaveCell,
//    EnterCell when it changes) and then raises MouseDown, also when the
//    cell was already current.
//
// Screen readers hear a cell as its row and column titles and its value,
// "CH 5, Rx Frequency, 146.52500": the top-left fixed cell names the rows,
// the fixed column numbers them and the fixed row names the columns.
#pragma once
#include <QColor>
#include <QString>
#include <QList>
#include <QPoint>
#include <QTableWidget>
#include <vector>

class CMSFlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  // rows and cols count the fixed row and column too.
  explicit CMSFlexGrid(int rows, int cols, QWidget* parent = nullptr);

  int GetRows() const { return rowCount() + 1; }
  int GetCols() const { return columnCount() + 1; }

  int GetRow() const { return m_row; }
  int GetCol() const { return m_col; }
  // Moves the cursor (LeaveCell, then EnterCell). Fixed or missing rows and
  // columns are ignored; putting the current value again raises nothing.
  void SetRow(int row);
  void SetCol(int col);

  QString GetText() const { return GetTextMatrix(m_row, m_col); }
  void SetText(const QString& text) { SetTextMatrix(m_row, m_col, text); }
  QString GetTextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);

  // The fixed cells' text colour. It is drawn as given where it reads well
  // on the palette's header background, else lighter or darker (a dark
  // theme), also after the palette changes.
  void SetForeColorFixed(const QColor& color);
  QColor GetForeColorFixed() const { return m_foreColorFixed; }

  // What a screen reader says of a non-fixed cell: its row and column
  // ("CH 5, Rx Frequency"), and that followed by its value.
  QString AccessibleCellTitle(int row, int col) const;
  QString AccessibleCellName(int row, int col) const;

  // The current cell's rectangle, twips.
  long GetCellLeft() const;
  long GetCellTop() const;
  long GetCellWidth() const;
  long GetCellHeight() const;

  // 0-8: left/centre/right (by threes) x top/centre/bottom; 9 general (left).
  void SetColAlignment(int col, short alignment);
  short GetColAlignment(int col) const;
  long GetColWidth(int col) const;  // twips
  void SetColWidth(int col, long twips);

  // The conversions the twips properties use, with the grid's own device
  // resolution: PixelsToTwips rounds up so that converting back truncates
  // onto the same pixel.
  long PixelsToTwipsX(int px) const;
  long PixelsToTwipsY(int px) const;
  int TwipsToPixelsX(long twips) const { return int(twips * logicalDpiX() / 1440); }
  int TwipsToPixelsY(long twips) const { return int(twips * logicalDpiY() / 1440); }

  // Selected cells, besides the current one. Every move of the cursor
  // collapses the selection onto the new cell, except a move by
  // MoveSelecting(), which extends it from the anchor (the cell the last
  // plain move or Ctrl-click went to) or adds to it. A click on a cell does
  // the same with Shift or Ctrl held; a click on a channel number (column 0)
  // selects the whole channel (Shift: the channels from the anchor's; Ctrl:
  // added to the selection) without moving the cursor, and raises
  // RowsSelected.
  enum class SelectHow { Extend, Add };
  void MoveSelecting(int row, int col, SelectHow how);
  // Selects rows first..last, every column; the cursor stays.
  void SelectRows(int first, int last);
  // Selects the rectangle of cells; the cursor goes to its top-left cell.
  void SelectRange(int top, int left, int bottom, int right);
  // The selected cells (row, column from 1), row by row; the current cell
  // alone when nothing else is selected.
  QList<QPoint> SelectedCells() const;  // x: column, y: row

  // A cell's rectangle in pixels, in the grid widget's coordinates.
  QRect CellRectPixels(int row, int col) const;
  // The size the grid needs to show every cell without scrolling.
  QSize FullSize() const;

 signals:
  void EnterCell();
  void LeaveCell();
  void Scroll();
  void MouseDown();
  void RowsSelected();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyForeColorFixed();
  void MoveTo(int row, int col);
  void SelectCells(int top, int left, int bottom, int right, bool add);
  void OnRowHeaderPressed(QMouseEvent* event);
  void SyncCurrentIndex();
  Qt::Alignment AlignmentOf(int col) const;
  QTableWidgetItem* CellItem(int row, int col) const;

  int m_row = 1;
  int m_col = 1;
  int m_anchorRow = 1;
  int m_anchorCol = 1;
  bool m_keepSelection = false;  // the move under way extends the selection
  QColor m_foreColorFixed = Qt::black;
  QString m_cornerText;
  std::vector<short> m_colAlignment;
};
