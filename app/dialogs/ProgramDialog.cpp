#include "dialogs/ProgramDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include "base/AppServices.h"

CProgramDialog::CProgramDialog(QWidget* parent, int helpContext) : QDialog(parent), m_helpContext(helpContext) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // F1 is seen before any child takes it (a list's popup, an edit box).
  qApp->installEventFilter(this);
}

int CProgramDialog::HelpContext() const {
  if (m_helpContext != 0) return m_helpContext;
  for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
    const int id = w->property("controlId").toInt();
    if (id != 0 && id != 1 && id != 2) return id;
  }
  // OK, Cancel or no control: the dialog's own topic.
  return property("controlId").toInt();
}

QDialogButtonBox* CProgramDialog::MakeOkCancel(Qt::Orientation orientation) {
  auto* buttons = new QDialogButtonBox(orientation, this);
  QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  ok->setProperty("controlId", 1);
  ok->setObjectName(QStringLiteral("ok"));
  QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setProperty("controlId", 2);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

bool CProgramDialog::event(QEvent* event) {
  // F1 belongs to the dialog, not to a window-wide shortcut.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

bool CProgramDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      watched->isWidgetType() && isVisible()) {
    // Keys of this dialog's window, or of a list popup opened from it.
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const bool ours = window == this || ((window->windowFlags() & Qt::Popup) == Qt::Popup &&
                                         QApplication::activeWindow() == this);
    if (ours) {
      app::ShowHelp(HelpContext(), HelpTopic());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
