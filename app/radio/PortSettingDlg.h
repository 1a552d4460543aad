// Port Setting (dialog 144): COM1 to COM16 as radio buttons, each probed
// when the dialog opens (disabled when it cannot be opened now), the current
// port checked when it opens. OK stores the choice for this user and in
// app::TheSession().portPath; Cancel changes nothing. On this system a port number stands
// for a device: each button's tooltip names it, and a disabled one says why.
// "Other device" takes any serial device by path instead: the devices
// present are listed by stable name (a choice fills the path box), and the
// path is checked and stored at OK; a stored path shows there when the
// dialog opens.
#pragma once
#include <QList>

#include "dialogs/ProgramDialog.h"
#include "link/DeviceScan.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class QPushButton;

class CPortSettingDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstButtonId = 1007;  // COM1; COM n is 1006 + n

  // `roots`: where the serial devices are looked up (tests use fake folders).
  explicit CPortSettingDlg(QWidget* parent = nullptr, const vl614::link::SystemRoots& roots = {});

  QRadioButton* PortButton(int n) const { return m_ports.value(n - 1); }
  QRadioButton* OtherButton() const { return m_other; }
  QListWidget* DeviceList() const { return m_devices; }
  QLineEdit* PathBox() const { return m_path; }
  // Shown when no port can be opened: the connection check.
  QPushButton* CheckButton() const { return m_check; }

  void accept() override;

 private:
  void Probe();

  QList<QRadioButton*> m_ports;
  QRadioButton* m_other = nullptr;
  QListWidget* m_devices = nullptr;
  QLineEdit* m_path = nullptr;
  QPushButton* m_check = nullptr;
};
