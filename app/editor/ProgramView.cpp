#include "editor/ProgramView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>

#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/CellEditors.h"
#include "editor/MSFlexGrid.h"
#include "link/PortPath.h"
#include "model/ChannelList.h"
#include "model/Document.h"
#include "model/Texts.h"
#include "radio/ProcessDlg.h"
#include "radio/TransferController.h"

namespace {

constexpr int kGridRows = vl614::kTableRows + 1;
constexpr int kGridCols = vl614::kTableCols + 1;
const QColor kFixedTextColor(0, 50, 240);

// The form's font and its dialog units (horizontal: a quarter of the average
// character width, vertical: an eighth of the character height).
QFont FormFont() { return QFont(QStringLiteral("Times New Roman"), 9); }

QSize DialogUnits(const QFont& font, int dluX, int dluY) {
  const QFontMetrics fm(font);
  const int baseX =
      (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
  const int baseY = fm.height();
  return QSize(dluX * baseX / 4, dluY * baseY / 8);
}


QString StringTableText(int id) { return QString::fromUtf8(vl614::StringText(id, app::TheSession().DisplayLanguage())); }

// True when `editor` holds the keyboard focus of its window: it has the
// focus now, or it gets it back when its window is active again (while a
// message box is up, or until the window manager has reactivated the window
// after one closed).
// What a cell editor holds: a list's entry or the typed text.
QString EditorText(QWidget* editor) {
  if (auto* list = qobject_cast<QComboBox*>(editor)) return list->currentText();
  return static_cast<QLineEdit*>(editor)->text();
}

bool HoldsWindowFocus(QWidget* editor) {
  return editor->hasFocus() || editor->window()->focusWidget() == editor;
}

}  // namespace

CProgramView::CProgramView(CProgramDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
  // Every new view follows the port stored for this user.
  app::TheSession().portPath = vl614::link::LoadPortPath(RegistryStoreInstance(), vl614::RegistryAppName(app::TheSession().iniFile));
  if (doc) {
    connect(doc, &CProgramDoc::tableReplaced, this, [this] {
      HideEditors();  // an edit still open belongs to the table being replaced
      RenderTable();
    });
    connect(doc, &CProgramDoc::cellsChanged, this, &CProgramView::RenderTable);
    connect(doc, &CProgramDoc::labelsChanged, this, &CProgramView::RenderTable);
  }
  setFont(FormFont());

  m_grid = new CMSFlexGrid(kGridRows, kGridCols, this);
  m_grid->setObjectName(QStringLiteral("grid"));
  m_grid->setProperty("controlId", kIdGrid);
  const QSize origin = DialogUnits(font(), 16, 15);
  m_grid->move(origin.width(), origin.height());
  m_grid->setFixedSize(DialogUnits(font(), 371, 167));
  m_formSize = DialogUnits(font(), 404, 197);
  setFocusProxy(m_grid);

  connect(m_grid, &CMSFlexGrid::EnterCell, this, &CProgramView::ShowCellEditor);
  connect(m_grid, &CMSFlexGrid::MouseDown, this, &CProgramView::ShowCellEditor);
  connect(m_grid, &CMSFlexGrid::LeaveCell, this, [this] { CommitCellEdit(); });
  connect(m_grid, &CMSFlexGrid::Scroll, this, &CProgramView::OnScroll);
  // Selected channels are worked on as a whole: no cell editor over them.
  connect(m_grid, &CMSFlexGrid::RowsSelected, this, [this] {
    if (CommitCellEdit()) HideEditors();
  });

  WatchKeys(this);
  WatchKeys(m_grid);

  m_transfer = new CTransferController(doc, this);
  connect(m_transfer, &CTransferController::commitEditRequested, this, [this] { CommitCellEdit(); });
}

CProgramView::~CProgramView() = default;

CProgramDoc* CProgramView::GetDocument() const { return m_doc.data(); }

QSize CProgramView::sizeHint() const { return m_formSize; }
QSize CProgramView::minimumSizeHint() const { return m_formSize; }

void CProgramView::WatchKeys(QWidget* widget) { widget->installEventFilter(this); }

QComboBox* CProgramView::CreateList(int id, bool scrollBar) {
  auto* list = new CCellList(m_grid);
  if (!m_listStyle) {
    m_listStyle = new CCellListStyle;
    m_listStyle->setParent(this);
  }
  list->setStyle(m_listStyle);
  list->hide();
  list->setGeometry(QRect());
  list->setEditable(false);
  list->setFocusPolicy(Qt::StrongFocus);
  list->setFont(font());
  list->setProperty("controlId", id);
  list->setObjectName(QStringLiteral("list%1").arg(id));
  list->view()->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // The drop-down part gets the extra room the list is given below the cell.
  const int itemHeight = QFontMetrics(font()).height() + 2;
  list->setMaxVisibleItems(qMax(1, kDropDownRoom / itemHeight));
  WatchKeys(list);
  // While the list is dropped down its entries have the keys. Enter there
  // takes the highlighted entry and goes on as Enter on the closed list does
  // (commit, move on); F1 asks for the list's topic; Escape only closes the
  // drop-down part.
  list->view()->setProperty("cellList", QVariant::fromValue<QObject*>(list));
  WatchKeys(list->view());
  return list;
}

void CProgramView::LayoutGrid() {
  m_toneList = vl614::BuildToneList(app::TheSession().DisplayLanguage());
  m_grid->SetForeColorFixed(kFixedTextColor);
  m_grid->setAccessibleName(tr("Channel table"));
  m_grid->setAccessibleDescription(tr("Arrow keys move between the cells; typing or F2 edits the current cell."));

  auto createEdit = [this](int id) {
    auto* edit = new CCellEdit(m_grid);
    edit->hide();
    edit->setGeometry(QRect());
    edit->setFont(font());
    edit->setAlignment(Qt::AlignCenter);  // where the cell shows its text
    edit->setProperty("controlId", id);
    edit->setObjectName(QStringLiteral("edit%1").arg(id));
    WatchKeys(edit);
    return edit;
  };
  m_editRx = createEdit(kIdEditRx);
  m_editTx = createEdit(kIdEditTx);
  m_cbDecode = CreateList(kIdDecode, true);
  m_cbEncode = CreateList(kIdEncode, true);
  m_cbPower = CreateList(kIdPower, false);
  m_cbScanAdd = CreateList(kIdScanAdd, false);
  m_cbBusyLock = CreateList(kIdBusyLock, false);
  m_cbWidth = CreateList(kIdWidth, false);

  for (const std::string& tone : m_toneList) {
    m_cbDecode->addItem(QString::fromStdString(tone));
    m_cbEncode->addItem(QString::fromStdString(tone));
  }
  for (int col = vl614::kColPower; col <= vl614::kColWidth; ++col) {
    auto* list = static_cast<QComboBox*>(EditorForColumn(col));
    for (const std::string& value : vl614::ColumnValues(col, app::TheSession().DisplayLanguage())) list->addItem(QString::fromStdString(value));
  }
  const auto& titles = vl614::ColumnTitles(app::TheSession().DisplayLanguage());
  for (int col = 0; col < kGridCols; ++col) m_grid->SetTextMatrix(0, col, QString::fromUtf8(titles[std::size_t(col)]));
  for (int row = 1; row < kGridRows; ++row) m_grid->SetTextMatrix(row, 0, QString::asprintf("%2d", row));
  for (int col = 0; col < kGridCols; ++col) m_grid->SetColAlignment(col, 4);

  // Widths from the default column width w: 0.5w, 1.3w (x2), 1.1w (x2), 0.9w (x4).
  const long w = m_grid->GetColWidth(0);
  static const int kTenths[kGridCols] = {5, 13, 13, 11, 11, 9, 9, 9, 9};
  for (int col = 0; col < kGridCols; ++col) m_grid->SetColWidth(col, w * kTenths[col] / 10);

  // The grid keeps this size on the form: room for every cell.
  m_grid->setFixedSize(m_grid->FullSize());
  const QSize margin = DialogUnits(font(), 16, 15);
  const QSize rightBottom = DialogUnits(font(), 17, 15);
  m_formSize = QSize(margin.width() + m_grid->width() + rightBottom.width(),
                     margin.height() + m_grid->height() + rightBottom.height());
  updateGeometry();
  resize(m_formSize);
  m_bLayoutPending = false;
}

void CProgramView::OnInitialUpdate() {
  if (m_bLayoutPending) LayoutGrid();
  // The frame shrinks to the form once the form has its size.
  FitFrameToForm();
  LoadFrameIcon();
  if (m_doc) m_doc->DecodeImage();
}

void CProgramView::FitFrameToForm() {
  // Shrink only: a frame smaller than the form keeps its size.
  QMdiSubWindow* frame = nullptr;
  for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget()) frame = qobject_cast<QMdiSubWindow*>(w);
  // A frame not yet placed in the workspace has no title bar or borders to
  // measure; it fits itself when it gets there (CChildFrame).
  if (!frame || !frame->parentWidget()) return;
  // The frame's size hint is the form's size with the frame's title bar and
  // borders around it.
  frame->resize(frame->size().boundedTo(frame->sizeHint()));
}

void CProgramView::LoadFrameIcon() {
  const QPixmap icon(app::TheSession().appDir + QStringLiteral("title.ico"));
  if (icon.isNull()) return;
  QWidget* frame = nullptr;
  for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget()) frame = qobject_cast<QMdiSubWindow*>(w);
  if (!frame && parentWidget()) frame = parentWidget()->window();
  if (frame) frame->setWindowIcon(QIcon(icon));
}

QWidget* CProgramView::EditorForColumn(int col) const {
  switch (col) {
    case vl614::kColRx: return m_editRx;
    case vl614::kColTx: return m_editTx;
    case vl614::kColDecode: return m_cbDecode;
    case vl614::kColEncode: return m_cbEncode;
    case vl614::kColPower: return m_cbPower;
    case vl614::kColScanAdd: return m_cbScanAdd;
    case vl614::kColBusyLock: return m_cbBusyLock;
    default: return m_cbWidth;
  }
}

void CProgramView::HideEditors() {
  if (m_bLayoutPending) return;
  for (int col = 1; col <= vl614::kTableCols; ++col) {
    QWidget* editor = EditorForColumn(col);
    if (editor->isHidden()) continue;
    if (HoldsWindowFocus(editor)) m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
  }
}

void CProgramView::ShowCellEditor() {
  if (m_bLayoutPending || m_transfer->Busy()) return;
  const int col = m_grid->GetCol();
  const QString text = m_grid->GetText();
  QWidget* editor = EditorForColumn(col);
  for (int other = 1; other <= vl614::kTableCols; ++other)
    if (EditorForColumn(other) != editor) EditorForColumn(other)->hide();

  auto* list = qobject_cast<QComboBox*>(editor);
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (list) {
    int entry = 0;
    for (int i = 0; i < list->count(); ++i) {
      if (list->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
        entry = i;
        break;
      }
    }
    list->setCurrentIndex(entry);
    static_cast<CCellList*>(list)->ResetTyping();
  } else {
    edit->setText(text);
  }

  // Over the cell, 3 pixels up and left of its origin, with its size.
  const long dx = m_grid->logicalDpiX();
  const long dy = m_grid->logicalDpiY();
  const int x = int(m_grid->GetCellLeft() * dx / 1440) - 3;
  const int y = int(m_grid->GetCellTop() * dy / 1440) - 3;
  const int width = int(m_grid->GetCellWidth() * dx / 1440);
  const int height = int(m_grid->GetCellHeight() * dy / 1440);
  // A list's drop-down part has kDropDownRoom pixels below the cell: its
  // popup is sized for that room (CreateList), so the box itself stays the
  // cell's size.
  editor->setGeometry(x, y, width, height);
  // A screen reader names the editor after its cell; the value is the
  // editor's own.
  editor->setAccessibleName(m_grid->AccessibleCellTitle(m_grid->GetRow(), col));
  editor->setAccessibleDescription(edit ? tr("Type the frequency in MHz; Enter stores it.")
                                        : tr("Choose a value; Enter stores it."));

  if (edit) {
    edit->setText(m_grid->GetText());
    edit->selectAll();
  }
  // (A list shows its first entry for a cell text it does not hold: taking
  // that is a change.)
  m_shownValue = text;
  editor->show();
  editor->raise();
  editor->setFocus(Qt::OtherFocusReason);
  // In a window smaller than the form the cell comes into sight.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      area->ensureWidgetVisible(editor, 8, 8);
      break;
    }
  m_grid->viewport()->update();
}

void CProgramView::OnScroll() {
  HideEditors();
  m_grid->viewport()->update();
}

bool CProgramView::CommitCellEdit() {
  if (m_bLayoutPending) return true;
  const int row = m_grid->GetRow();
  const int col = m_grid->GetCol();
  QWidget* editor = EditorForColumn(col);
  if (editor->isHidden()) return true;
  if (m_transfer->Busy()) {
    // The document is the transfer's until it ends.
    editor->hide();
    return false;
  }

  const QString typed = EditorText(editor);
  if (typed == m_shownValue) {
    // Passing through a cell without changing it checks nothing: a value
    // stored earlier (on another band) stays as it is.
    if (HoldsWindowFocus(editor)) m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
    return true;
  }

  const int message = m_doc ? m_doc->CommitCell(row, col, typed) : 0;
  if (message != 0)
    app::MessageBox(this, StringTableText(message), StringTableText(vl614::kStrCaution), QMessageBox::Ok,
                    QMessageBox::Warning);

  // The keys stay on the grid's cell, also when the window has not got its
  // focus back yet from the message box: hiding the editor that still owns
  // the window's focus would pass it on to the next window in the chain.
  if (HoldsWindowFocus(editor)) m_grid->setFocus(Qt::OtherFocusReason);
  editor->hide();
  return message == 0;
}

void CProgramView::OnEnterKey() {
  if (!CommitCellEdit()) return;  // a rejected value: stay on the cell
  const int row = m_grid->GetRow();
  const int col = m_grid->GetCol();
  const int lastRow = m_grid->GetRows() - 1;
  const int lastCol = m_grid->GetCols() - 1;
  if (col < lastCol) {
    m_grid->SetCol(col + 1);
  } else if (row < lastRow) {
    m_grid->SetCol(1);
    m_grid->SetRow(row + 1);
  } else {
    m_grid->SetRow(1);
    m_grid->SetCol(1);
  }
}

void CProgramView::OnBacktabKey() {
  if (!CommitCellEdit()) return;
  const int row = m_grid->GetRow();
  const int col = m_grid->GetCol();
  const int lastRow = m_grid->GetRows() - 1;
  const int lastCol = m_grid->GetCols() - 1;
  if (col > 1) {
    m_grid->SetCol(col - 1);
  } else if (row > 1) {
    m_grid->SetCol(lastCol);
    m_grid->SetRow(row - 1);
  } else {
    m_grid->SetRow(lastRow);
    m_grid->SetCol(lastCol);
  }
}

bool CProgramView::OnMoveKey(QKeyEvent* key) {
  if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;  // Alt+Down opens a list
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  // Shift selects cells from the anchor; while a value is being typed,
  // Shift+Left/Right/Home/End select its text instead.
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      shift && edit && edit->isModified() && key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
    return false;
  const int row = m_grid->GetRow();
  const int col = m_grid->GetCol();
  const int lastRow = m_grid->GetRows() - 1;
  const int lastCol = m_grid->GetCols() - 1;
  int toRow = row, toCol = col;
  switch (key->key()) {
    case Qt::Key_Up: toRow = row - 1; break;
    case Qt::Key_Down: toRow = row + 1; break;
    case Qt::Key_Left: toCol = col - 1; break;
    case Qt::Key_Right: toCol = col + 1; break;
    case Qt::Key_Home:
      toCol = 1;
      if (ctrl) toRow = 1;
      break;
    case Qt::Key_End:
      toCol = lastCol;
      if (ctrl) toRow = lastRow;
      break;
    // The whole table is one page: Page Up and Page Down go to its first and
    // last channel.
    case Qt::Key_PageUp: toRow = 1; break;
    case Qt::Key_PageDown: toRow = lastRow; break;
    default: return false;
  }
  toRow = std::clamp(toRow, 1, lastRow);
  toCol = std::clamp(toCol, 1, lastCol);
  // At the table's edge the key does nothing, and an open edit stays open.
  if (toRow == row && toCol == col) return true;
  // An open edit is committed as Enter commits it; a rejected value keeps
  // the cursor on its cell.
  if (!CommitCellEdit()) return true;
  if (shift) {
    m_grid->MoveSelecting(toRow, toCol, CMSFlexGrid::SelectHow::Extend);
    return true;
  }
  if (toCol != col) m_grid->SetCol(toCol);
  if (toRow != row) m_grid->SetRow(toRow);
  return true;
}

int CProgramView::FocusedControlId() const {
  for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
    const QVariant id = w->property("controlId");
    if (id.isValid()) return id.toInt();
  }
  return 0;
}

bool CProgramView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The clipboard, Delete and Move keys: the editor's, or the command's
    // (then the editor must not claim them).
    if (IsGridCommandKey(key)) {
      if (!EditorOwnsKey(watched, key)) return true;
      event->accept();
      return false;
    }
    // F1 belongs to the focused control here, not to a window-wide shortcut.
    if (key->key() == Qt::Key_F1) event->accept();
    // Undo and Redo keys go to the document unless the cell editor has typing
    // of its own to take back or do again.
    const QKeyCombination combo = key->keyCombination();
    const bool undo = key->matches(QKeySequence::Undo) || combo == QKeyCombination(Qt::CTRL, Qt::Key_Z);
    const bool redo = key->matches(QKeySequence::Redo) || combo == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit && ((undo && !edit->isUndoAvailable()) || (redo && !edit->isRedoAvailable())))
      return true;
  } else if (event->type() == QEvent::KeyPress && watched->property("cellList").isValid()) {
    auto* list = qobject_cast<QComboBox*>(watched->property("cellList").value<QObject*>());
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_F1:
        app::ShowHelp(FocusedControlId());
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (list) {
          const QModelIndex entry = list->view()->currentIndex();
          if (entry.isValid()) list->setCurrentIndex(entry.row());
          list->hidePopup();
          OnEnterKey();
          return true;
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        OnEnterKey();
        return true;
      // Tab and Shift+Tab go from cell to cell as well, so that the focus
      // stays in the table instead of leaving an editor open behind it.
      case Qt::Key_Tab:
        if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)
          OnBacktabKey();
        else
          OnEnterKey();
        return true;
      case Qt::Key_Backtab:
        if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        OnBacktabKey();
        return true;
      case Qt::Key_F1:
        app::ShowHelp(FocusedControlId());
        return true;
      // The cursor keys move from cell to cell, also out of an open editor;
      // none of them reaches the workspace behind the view.
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (!m_bLayoutPending && OnMoveKey(static_cast<QKeyEvent*>(event))) return true;
        break;
      case Qt::Key_Escape:
        // Escape drops the open edit, as scrolling does: the cell keeps its
        // text and the grid has the keys again.
        if (watched != this && watched != m_grid && !m_bLayoutPending && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isVisible()) {
          HideEditors();
          return true;
        }
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CProgramView::RenderTable() {
  if (!m_doc || m_bLayoutPending) return;
  const vl614::ChannelTable& table = m_doc->Table();
  for (int r = 1; r <= vl614::kTableRows; ++r)
    for (int c = 1; c <= vl614::kTableCols; ++c) {
      const QString text = QString::fromStdString(table.at(r, c));
      if (m_grid->GetTextMatrix(r, c) != text) m_grid->SetTextMatrix(r, c, text);
    }
  // A channel's label as the tooltip of its CH cell (the row header).
  for (int r = 1; r <= vl614::kTableRows; ++r)
    if (QTableWidgetItem* ch = m_grid->verticalHeaderItem(r - 1))
      ch->setToolTip(QString::fromStdString(m_doc->Labels()[static_cast<std::size_t>(r - 1)]));
}

CProcessDlg* CProgramView::ProcessDialog() const { return m_transfer->ProcessDialog(); }

bool CProgramView::TransferRunning() const { return m_transfer->Running(); }

void CProgramView::OnRead() { m_transfer->OpenProcessDialog(false); }

void CProgramView::OnWrite() {
  // A dialog already open keeps its own direction; the edit is committed
  // only for a write that is being prepared now.
  if (!m_transfer->ProcessDialog()) CommitCellEdit();
  m_transfer->OpenProcessDialog(true);
}

// ---- Clipboard, rows and fill ---------------------------------------------

std::vector<vl614::CellRef> CProgramView::SelectedCells() const {
  std::vector<vl614::CellRef> cells;
  for (const QPoint& cell : m_grid->SelectedCells()) cells.push_back({cell.y(), cell.x()});
  return cells;
}

namespace {
bool IsClipboardKey(const QKeyEvent* key) {
  return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
         key->keyCombination() == QKeyCombination(Qt::Key_Delete);
}
bool IsMoveKey(const QKeyEvent* key) {
  const QKeyCombination combo = key->keyCombination();
  return combo == QKeyCombination(Qt::ALT, Qt::Key_Up) || combo == QKeyCombination(Qt::ALT, Qt::Key_Down);
}
}  // namespace

bool CProgramView::IsGridCommandKey(const QKeyEvent* key) { return IsClipboardKey(key) || IsMoveKey(key); }

bool CProgramView::EditorOwnsKey(QObject* watched, const QKeyEvent* key) const {
  const QKeyCombination combo = key->keyCombination();
  const bool clipboard = IsClipboardKey(key);
  const bool move = IsMoveKey(key);
  if (!clipboard && !move) return false;
  const std::vector<vl614::CellRef> cells = SelectedCells();
  // Typing in a frequency box keeps its own clipboard and Delete while one
  // cell is selected; Ctrl+C, Ctrl+X and Ctrl+V work on the cells until
  // something has been typed.
  if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && clipboard && cells.size() == 1)
    return combo == QKeyCombination(Qt::Key_Delete) || edit->isModified();
  // In a list column Alt+Up and Alt+Down open the list, unless whole
  // channels are selected.
  if (qobject_cast<QComboBox*>(watched) && move) return !vl614::WholeRows(cells);
  return false;
}

void CProgramView::ShowRefusal(const std::string& error) {
  app::MessageBox(this, QString::fromStdString(error), StringTableText(vl614::kStrCaution), QMessageBox::Ok,
                  QMessageBox::Warning);
}

void CProgramView::ApplyTable(const QString& label, const vl614::ChannelTable& table) {
  const auto undo = m_doc->RecordUndo(label);
  m_doc->SetTable(table);
}

bool CProgramView::ConfirmClear(const std::vector<int>& rows, const QString& label) {
  std::vector<int> inUse;
  for (int row : rows)
    if (!m_doc->Table().RowEmpty(row)) inUse.push_back(row);
  if (inUse.size() <= 1) return true;
  const QString text = tr("%1: clear the %2 channels %3?")
                           .arg(label)
                           .arg(inUse.size())
                           .arg(QString::fromStdString(vl614::ChannelNumberList(inUse)));
  return app::MessageBox(this, text, app::ApplicationTitle(), QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Question, QMessageBox::No) == QMessageBox::Yes;
}

void CProgramView::OnCopy() {
  if (!m_doc || m_bLayoutPending || !CommitCellEdit()) return;
  const std::string text = vl614::CopyCells(m_doc->Table(), SelectedCells(), app::TheSession().DisplayLanguage());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool CProgramView::OnCut() { return ClearSelectedChannels(tr("Cut"), true); }

bool CProgramView::OnDelete() { return ClearSelectedChannels(tr("Delete Channels"), false); }

bool CProgramView::ClearSelectedChannels(const QString& label, bool copyFirst) {
  if (!m_doc || m_bLayoutPending || m_transfer->Busy() || !CommitCellEdit()) return false;
  const std::vector<int> rows = vl614::SelectedRows(SelectedCells());
  if (!ConfirmClear(rows, label)) return false;
  if (copyFirst) OnCopy();
  vl614::ChannelTable table = m_doc->Table();
  vl614::ClearChannels(table, rows, m_doc->Band(), app::TheSession().DisplayLanguage());
  // A cleared channel's label goes with it.
  vl614::ChannelLabels labels = m_doc->Labels();
  for (int row : rows) labels[static_cast<std::size_t>(row - 1)].clear();
  if (table == m_doc->Table() && labels == m_doc->Labels()) return false;
  const auto undo = m_doc->RecordUndo(label);
  m_doc->SetTable(table);
  m_doc->SetLabels(labels);
  return true;
}

bool CProgramView::OnPaste() {
  if (!m_doc || m_bLayoutPending || m_transfer->Busy() || !CommitCellEdit()) return false;
  // More than the core reads is cut here already: it is refused as too large
  // all the same, without copying all of it.
  const QString text = QGuiApplication::clipboard()->text().left(qsizetype(vl614::kMaxPasteBytes) + 1);
  vl614::PasteResult result;
  std::string error;
  if (!vl614::PasteText(text.toStdString(), m_doc->Table(), SelectedCells(), m_doc->Band(),
                        app::TheSession().DisplayLanguage(), result, error)) {
    ShowRefusal(error);
    return false;
  }
  if (result.table == m_doc->Table()) return false;
  ApplyTable(tr("Paste"), result.table);
  m_grid->SelectRange(result.firstRow, result.firstCol, result.lastRow, result.lastCol);
  return true;
}

bool CProgramView::OnMoveChannel(int step) {
  if (!m_doc || m_bLayoutPending || m_transfer->Busy()) return false;
  // The one selected channel, else the cursor's.
  const std::vector<vl614::CellRef> cells = SelectedCells();
  const std::vector<int> rows = vl614::SelectedRows(cells);
  const bool wholeRow = vl614::WholeRows(cells) && rows.size() == 1;
  const int row = wholeRow ? rows.front() : m_grid->GetRow();
  const int other = row + step;
  if (other < 1 || other > vl614::kTableRows || !CommitCellEdit()) return false;
  {
    const auto undo = m_doc->RecordUndo(step < 0 ? tr("Move Channel Up") : tr("Move Channel Down"));
    vl614::ChannelTable table = m_doc->Table();
    vl614::SwapChannels(table, m_doc->Image(), row, other);
    m_doc->SetTable(table);
    // The label names the channel, so it moves with it.
    vl614::ChannelLabels labels = m_doc->Labels();
    std::swap(labels[static_cast<std::size_t>(row - 1)], labels[static_cast<std::size_t>(other - 1)]);
    m_doc->SetLabels(labels);
  }
  // The cursor, and the selection of the channel, go with it.
  if (wholeRow) {
    m_grid->SelectRows(other, other);
  } else {
    m_grid->SetRow(other);
  }
  return true;
}

bool CProgramView::OnFill() {
  if (!m_doc || m_bLayoutPending || m_transfer->Busy()) return false;
  const std::vector<vl614::CellRef> cells = SelectedCells();
  QWidget* editor = EditorForColumn(m_grid->GetCol());
  if (cells.size() <= 1 || editor->isHidden()) {
    // One cell: Ctrl+Enter is Enter.
    if (!editor->isHidden()) OnEnterKey();
    return false;
  }
  const QString value = EditorText(editor);
  vl614::PasteResult result;
  std::string error;
  if (!vl614::FillCells(value.toStdString(), m_doc->Table(), cells, m_doc->Band(),
                        app::TheSession().DisplayLanguage(), result, error)) {
    ShowRefusal(error);  // the editor keeps the value to be put right
    return false;
  }
  if (result.table == m_doc->Table()) {
    HideEditors();
    return false;
  }
  ApplyTable(tr("Fill"), result.table);
  return true;
}
