// Help > Connection Check: the cable report of `vl614 doctor` in a window,
// with a new check, a wake-up of the radio and a copy of the text.
#pragma once
#include "dialogs/ProgramDialog.h"

#include "link/CableCheck.h"

class QPlainTextEdit;
class QPushButton;

class CConnectionCheckDlg : public CProgramDialog {
  Q_OBJECT
 public:
  // `port` is a port name ("COM3") or device; empty: the current port.
  explicit CConnectionCheckDlg(QWidget* parent = nullptr, const QString& port = QString());

  QString ReportText() const;
  const vl614::link::CableReport& Report() const { return m_report; }
  QPushButton* ProbeButton() const { return m_probe; }

 public slots:
  void Refresh();  // checks everything again
  void Probe();    // checks again and wakes the radio on the current port

 private:
  void Show();

  std::string m_port;
  vl614::link::CableReport m_report;
  QPlainTextEdit* m_text = nullptr;
  QPushButton* m_probe = nullptr;
};

// Opens the Connection Check for `port` (empty: the current port) as a
// modal window of `parent`. The Port Setting dialog offers it when no port
// can be opened.
void ShowConnectionCheck(QWidget* parent, const QString& port = QString());
