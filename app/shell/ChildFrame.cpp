#include "shell/ChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>

#include "editor/ProgramView.h"
#include "shell/Icons.h"
#include "shell/ProgramDoc.h"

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
  m_view = new CProgramView(m_doc, this);
  setWidget(m_view);
  m_view->OnInitialUpdate();
  // The window's own Close keeps Ctrl+F4 only: Ctrl+W belongs to Write of the
  // main window's accelerators.
  if (QMenu* system = systemMenu())
    for (QAction* action : system->actions())
      if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
}

CChildFrame::~CChildFrame() = default;

QString CChildFrame::FileDisplayName() const {
  const QString path = m_doc->FilePath();
  return path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
}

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
  // Close box, system menu, Ctrl+F4 and File > Close only hide the window.
  event->ignore();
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
