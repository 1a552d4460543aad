// What every dialog of the program shares: F1 asks for help (on the focused
// control's topic, or on one topic of the dialog's own), and the OK/Cancel
// button box with translated texts.
#pragma once
#include <QDialog>

class QDialogButtonBox;

class CProgramDialog : public QDialog {
  Q_OBJECT
 public:
  // With helpContext 0, F1 asks for the topic of the control that has the
  // keyboard focus (its "controlId" property, looked up through its
  // parents; on OK and Cancel, the dialog's own "controlId"); otherwise for
  // helpContext itself.
  explicit CProgramDialog(QWidget* parent = nullptr, int helpContext = 0);

  // The id F1 asks help for now.
  int HelpContext() const;

 protected:
  // OK (the default button) and Cancel, wired to accept() and reject(), with
  // the control ids 1 and 2 (IDOK, IDCANCEL).
  QDialogButtonBox* MakeOkCancel(Qt::Orientation orientation);

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int m_helpContext;
};
