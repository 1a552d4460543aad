#include "shell/ChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "editor/ProgramView.h"
#include "shell/Icons.h"
#include "shell/ProgramDoc.h"

CChildFrame::CChildFrame(CProgramDoc* doc, QWidget* parent) : QMdiSubWindow(parent), m_doc(doc) {
  m_doc->setParent(this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(icons::DocumentIcon());
  setWindowTitle(m_doc->Title());
  m_view = new CProgramView(m_doc, this);
  setWidget(m_view);
  m_view->OnInitialUpdate();
  // The window's own Close keeps Ctrl+F4 only: Ctrl+W belongs to Write of the
  // main window's accelerators.
  if (QMenu* system = systemMenu())
    for (QAction* action : system->actions())
      if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  // Document windows open at the top-left corner of the client area.
  setGeometry(0, 0, 1600, 1200);
}

CChildFrame::~CChildFrame() = default;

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
