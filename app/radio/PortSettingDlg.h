// Port Setting (dialog 144): COM1 to COM16 as radio buttons, each probed
// when the dialog opens (disabled when it cannot be opened now), the current
// port checked when it opens. OK stores the choice for this user and in
// app::TheSession().portPath; Cancel changes nothing. On this system a port number stands
// for a device: each button's tooltip names it, and a disabled one says why.
#pragma once
#include <QList>

#include "dialogs/ProgramDialog.h"

class QRadioButton;
class QPushButton;

class CPortSettingDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstButtonId = 1007;  // COM1; COM n is 1006 + n

  explicit CPortSettingDlg(QWidget* parent = nullptr);

  QRadioButton* PortButton(int n) const { return m_ports.value(n - 1); }
  // Shown when no port can be opened: the connection check.
  QPushButton* CheckButton() const { return m_check; }

  void accept() override;

 private:
  void Probe();

  QList<QRadioButton*> m_ports;
  QPushButton* m_check = nullptr;
};
