// The channel view shown in every document window: the channel grid with its
// in-place editors. It shows the document's channel table and commits cell
// edits into the document; the document's signals tell it what to show.
#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "model/ChannelClipboard.h"
#include "model/ChannelCodec.h"

class CProgramDoc;
class CMSFlexGrid;
class CProcessDlg;
class CTransferController;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QStyle;

class CProgramView : public QWidget {
  Q_OBJECT
 public:
  // Control ids of the grid and of the in-place editors (help context ids).
  static constexpr int kIdGrid = 1000;
  static constexpr int kIdEditRx = 2127;
  static constexpr int kIdEditTx = 2128;
  static constexpr int kIdDecode = 2132;
  static constexpr int kIdEncode = 2133;
  static constexpr int kIdPower = 1129;
  static constexpr int kIdScanAdd = 1134;
  static constexpr int kIdBusyLock = 1139;
  static constexpr int kIdWidth = 1128;
  // Extra height given to the drop-down part of a list editor, pixels.
  static constexpr int kDropDownRoom = 100;

  explicit CProgramView(CProgramDoc* doc, QWidget* parent = nullptr);
  ~CProgramView() override;

  CProgramDoc* GetDocument() const;

  // Lays the grid out once, then has the document decode its image.
  void OnInitialUpdate();
  // Validates and stores the open cell edit in the document. Returns false
  // when a message rejected the value.
  bool CommitCellEdit();

  CMSFlexGrid* Grid() const { return m_grid; }
  // Shrinks the document window around the view to the form (shrink only).
  void FitFrameToForm();

  // Program > Read and Program > Write: open the Process dialog of this
  // view (Write commits the open cell edit first). While a dialog is open
  // the command only brings it forward.
  void OnRead();
  void OnWrite();
  CProcessDlg* ProcessDialog() const;
  // A read or write of this view is running (after OK, until its end). The
  // cells cannot be edited meanwhile: a read replaces the table at its end
  // and a write sends the table as it was at OK.
  bool TransferRunning() const;

  // The in-place editor of a grid column (1-8; any other column gives the
  // bandwidth list, as column 8 does). Null before the first initial update.
  QWidget* EditorForColumn(int col) const;
  const std::vector<std::string>& ToneList() const { return m_toneList; }

  // The cells the clipboard, fill and row commands work on: the grid's
  // selection, or its current cell.
  std::vector<vl614::CellRef> SelectedCells() const;
  // Edit > Copy: the selected cells as text (whole channels with a header
  // row) to the clipboard. Edit > Cut: Copy, then Delete. Edit > Paste: the
  // clipboard's text into the selection from its top-left cell. Edit >
  // Delete: clears the selected channels, asking first when that is more
  // than one channel in use. Edit > Move Channel Up / Down: swaps the
  // selected channel (one whole channel selected), else the cursor's, with
  // its neighbour; the selection or the cursor goes with it. Edit >
  // Fill: the open editor's value into every selected cell. Each change is
  // one undo step; a refused paste or fill shows every refused cell and
  // changes nothing. False when nothing changed.
  void OnCopy();
  bool OnCut();
  bool OnPaste();
  bool OnDelete();
  bool OnMoveChannel(int step);
  bool OnFill();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayoutGrid();
  // Shows the document's table in the grid (only the cells that differ).
  void RenderTable();
  void LoadFrameIcon();
  void ShowCellEditor();
  void HideEditors();
  void OnScroll();
  void OnEnterKey();
  // Shift+Tab: commit, then step back one cell (Enter's way in reverse).
  void OnBacktabKey();
  // Cursor keys: commit the open edit like Enter, then move the cursor.
  // False for a key that is not a cursor move here.
  bool OnMoveKey(QKeyEvent* key);
  int FocusedControlId() const;
  // A clipboard, fill or move key pressed in `watched` belongs to the open
  // editor (typing in progress, a list's own keys), not to the command.
  bool EditorOwnsKey(QObject* watched, const QKeyEvent* key) const;
  static bool IsGridCommandKey(const QKeyEvent* key);
  // Puts a changed table into the document as one undo step and selects
  // the cells it names.
  void ApplyTable(const QString& label, const vl614::ChannelTable& table);
  void ShowRefusal(const std::string& error);
  bool ConfirmClear(const std::vector<int>& rows, const QString& label);
  // Cut (copyFirst) and Delete: clears the channels of the selection.
  bool ClearSelectedChannels(const QString& label, bool copyFirst);
  void WatchKeys(QWidget* widget);
  QComboBox* CreateList(int id, bool scrollBar);

  QPointer<CProgramDoc> m_doc;  // the document may go first
  CMSFlexGrid* m_grid = nullptr;
  std::vector<std::string> m_toneList;
  QLineEdit* m_editRx = nullptr;
  QLineEdit* m_editTx = nullptr;
  QComboBox* m_cbDecode = nullptr;
  QComboBox* m_cbEncode = nullptr;
  QComboBox* m_cbPower = nullptr;
  QComboBox* m_cbScanAdd = nullptr;
  QComboBox* m_cbBusyLock = nullptr;
  QComboBox* m_cbWidth = nullptr;
  CTransferController* m_transfer = nullptr;
  bool m_bLayoutPending = true;
  QStyle* m_listStyle = nullptr;  // the list editors' look, shared
  QSize m_formSize;
  // The text of the cell whose editor is open: only a change is committed.
  QString m_shownValue;
};
