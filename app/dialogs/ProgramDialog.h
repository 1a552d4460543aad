// What every dialog of the program shares: F1 asks for help, and the
// OK/Cancel button box with translated texts.
//
// Help is found per dialog, then per control: every dialog names its own
// topic page (SetHelpTopic), and F1 opens that page at the anchor of the
// focused control ("c" and its control id) when the page has one. Control
// ids are only unique within a dialog, so they never pick the page.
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
  // The dialog's topic page (its "helpTopic" property).
  QString HelpTopic() const { return property("helpTopic").toString(); }

 protected:
  // OK (the default button) and Cancel, wired to accept() and reject(), with
  // the control ids 1 and 2 (IDOK, IDCANCEL).
  QDialogButtonBox* MakeOkCancel(Qt::Orientation orientation);

  // The help page of this dialog, a file of the help folders ("port.html").
  void SetHelpTopic(const QString& topic) { setProperty("helpTopic", topic); }

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int m_helpContext;
};
