// Program > Read and Program > Write of one document window: the Process
// dialog, the transfer it starts (a CRadioJob) and what the user is told at
// its end. The window's view owns one and forwards the two commands.
#pragma once
#include <QObject>
#include <QPointer>

#include "link/SafeWrite.h"

class CProcessDlg;
class CProgramDoc;
class CRadioJob;
class QWidget;

class CTransferController : public QObject {
  Q_OBJECT
 public:
  // `owner` is the document's view: the dialog is its child, centred over
  // its document window, and the messages have it as their parent.
  CTransferController(CProgramDoc* doc, QWidget* owner);
  ~CTransferController() override;

  // Opens the Process dialog of the direction; while a dialog is open only
  // brings it forward.
  void OpenProcessDialog(bool write);
  CProcessDlg* ProcessDialog() const { return m_processDlg.data(); }
  // The dialog's OK was accepted and the transfer has not ended yet.
  bool Busy() const { return !m_job.isNull(); }
  // The transfer's thread is running (after OK, until its end).
  bool Running() const;

 signals:
  // Before the transfer starts: the open cell edit belongs in the document.
  void commitEditRequested();

 private:
  void OnStartRequested();
  void OnEnded(vl614::link::JobOptions options, vl614::link::JobResult result);
  // Names the document and the current port in the Process dialog.
  void ShowTarget();

  QPointer<CProgramDoc> m_doc;  // the document may go first
  QWidget* m_owner;
  QPointer<CProcessDlg> m_processDlg;
  QPointer<CRadioJob> m_job;
};
