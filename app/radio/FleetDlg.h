// Program > Write to Several Radios: the document into every chosen port at
// once, each radio with its own handshake, progress and result, optionally
// with its own ID Code (consecutive numbers or a list from a file; the
// document itself keeps its code). Cancel stops them all. Besides COM1 to
// COM16 the serial devices present are offered by stable name
// (/dev/serial/by-id/... where there is one), so that each code goes to the
// cable it was meant for after a replug, and so is a stored device path.
#pragma once
#include <QList>
#include <QPointer>
#include <vector>

#include "dialogs/ProgramDialog.h"
#include "link/DeviceScan.h"
#include "link/Fleet.h"

class CProgramDoc;
class CRadioJob;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

class CFleetDlg : public CProgramDialog {
  Q_OBJECT
 public:
  // `roots`: where the serial devices are looked up (tests use fake folders).
  CFleetDlg(CProgramDoc* doc, QWidget* parent = nullptr, const vl614::link::SystemRoots& roots = {});
  ~CFleetDlg() override;

  QCheckBox* PortBox(int n) const { return m_ports.value(n - 1); }
  // The devices by path: checkable items, the path in Qt::UserRole.
  QListWidget* DeviceList() const { return m_devices; }
  QRadioButton* KeepCodes() const { return m_keep; }
  QRadioButton* ConsecutiveCodes() const { return m_consecutive; }
  QLineEdit* FirstCode() const { return m_first; }
  QRadioButton* CodesFromFile() const { return m_fromFile; }
  QLineEdit* CodesFile() const { return m_file; }
  QPushButton* StartButton() const { return m_start; }
  QPushButton* CancelButton() const { return m_cancel; }
  QTableWidget* Results() const { return m_table; }
  bool Running() const { return !m_job.isNull(); }
  // After a run: the text shown for each chosen port, in port order.
  QStringList Outcomes() const;

 signals:
  void fleetEnded();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Start();
  void OnEnded(std::vector<vl614::link::JobResult> results);
  bool CollectCodes(std::size_t count, std::vector<std::string>& codes);

  QPointer<CProgramDoc> m_doc;
  QList<QCheckBox*> m_ports;
  QListWidget* m_devices = nullptr;
  QRadioButton* m_keep = nullptr;
  QRadioButton* m_consecutive = nullptr;
  QRadioButton* m_fromFile = nullptr;
  QLineEdit* m_first = nullptr;
  QLineEdit* m_file = nullptr;
  QPushButton* m_start = nullptr;
  QPushButton* m_cancel = nullptr;
  QTableWidget* m_table = nullptr;
  QLabel* m_summary = nullptr;
  QLabel* m_target = nullptr;
  QList<QProgressBar*> m_bars;

  std::vector<vl614::link::FleetRadio> m_radios;
  std::vector<vl614::link::JobResult> m_results;
  vl614::link::JobOptions m_options;
  QPointer<CRadioJob> m_job;
};
