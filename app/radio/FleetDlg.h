// Program > Write to Several Radios: the document into every chosen port at
// once, each radio with its own handshake, progress and result, optionally
// with its own ID Code (consecutive numbers or a list from a file; the
// document itself keeps its code). Cancel stops them all.
#pragma once
#include <QList>
#include <QPointer>
#include <vector>

#include "dialogs/ProgramDialog.h"
#include "link/Fleet.h"

class CProgramDoc;
class CRadioJob;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

class CFleetDlg : public CProgramDialog {
  Q_OBJECT
 public:
  CFleetDlg(CProgramDoc* doc, QWidget* parent = nullptr);
  ~CFleetDlg() override;

  QCheckBox* PortBox(int n) const { return m_ports.value(n - 1); }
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
