#include "shell/ChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollArea>

#include "base/Icons.h"
#include "document/ProgramDoc.h"
#include "editor/ProgramView.h"

namespace {

// The scrolled area of a document window: as large as the form when there
// is room, scroll bars when the window is smaller (after Tile, or resized by
// the user).
class CFormScroller : public QScrollArea {
 public:
  explicit CFormScroller(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
  }
  void setWidget(QWidget* form) {
    QScrollArea::setWidget(form);
    setFocusProxy(form);
  }
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
  }
  QSize minimumSizeHint() const override { return QSize(80, 60); }
};

}  // namespace

CChildFrame::CChildFrame(CProgramDoc* doc, QWidget* parent) : QMdiSubWindow(parent), m_doc(doc) {
  m_doc->setParent(this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(icons::DocumentIcon());
  UpdateTitle();
  connect(m_doc, &CProgramDoc::filePathChanged, this, &CChildFrame::UpdateTitle);
  connect(m_doc, &CProgramDoc::modifiedChanged, this, &CChildFrame::setWindowModified);
  // Document windows open at the top-left corner of the client area, and
  // the view's initial update shrinks them to its form.
  setGeometry(0, 0, 1600, 1200);
  // A window smaller than the form scrolls it; the form keeps its size.
  auto* scroller = new CFormScroller(this);
  m_view = new CProgramView(m_doc, scroller);
  scroller->setWidget(m_view);
  setWidget(scroller);
  m_view->OnInitialUpdate();
  // The window's own Close keeps Ctrl+F4 only: Ctrl+W belongs to Write of the
  // main window's accelerators.
  if (QMenu* system = systemMenu())
    for (QAction* action : system->actions())
      if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
}

CChildFrame::~CChildFrame() = default;

QString CChildFrame::FileDisplayName() const { return m_doc->DisplayName(); }

void CChildFrame::UpdateTitle() {
  // "Channel Information - plan1.dat", with a mark while it has unsaved
  // changes.
  setWindowTitle(m_doc->Title() + QStringLiteral(" - ") + FileDisplayName() + QStringLiteral("[*]"));
  setWindowModified(m_doc->IsModified());
}

void CChildFrame::Destroy() {
  m_destroying = true;
  setAttribute(Qt::WA_DeleteOnClose, true);
  close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (m_destroying) {
    QMdiSubWindow::closeEvent(event);
    return;
  }
  // Close box, system menu, Ctrl+F4 and File > Close only hide the window;
  // not while its transfer runs.
  event->ignore();
  if (m_view && m_view->TransferRunning()) return;
  hide();
}

bool CChildFrame::event(QEvent* event) {
  const bool handled = QMdiSubWindow::event(event);
  // The frame's title bar and borders are known once it is in the
  // workspace: the shrink to the form is done again there.
  if (event->type() == QEvent::ParentChange && parentWidget() && m_view && !m_fittedInWorkspace) {
    m_fittedInWorkspace = true;
    m_view->FitFrameToForm();
  }
  return handled;
}
