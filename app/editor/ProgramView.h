// The channel view shown in every document window: the channel grid with its
// in-place editors. It shows the document's channel table and commits cell
// edits into the document; the document's signals tell it what to show.
#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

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
