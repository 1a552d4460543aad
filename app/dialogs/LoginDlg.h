// Login: who is working (User or Admin) and the password the radio is
// expected to hold for that role. Nothing is checked here.
#pragma once
#include "dialogs/ProgramDialog.h"

class QComboBox;
class QLineEdit;

class CLoginDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kTypeId = 1009;
  static constexpr int kPasswordId = 1010;
  // Dialog 137: the help context of F1 in the dialog.
  static constexpr int kDialogId = 137;

  explicit CLoginDlg(QWidget* parent = nullptr);

  QComboBox* TypeList() const { return m_type; }
  QLineEdit* PasswordEdit() const { return m_password; }

  // OK: the login type and the encoded password into the globals.
  void accept() override;

 private:
  QComboBox* m_type;
  QLineEdit* m_password;
};
