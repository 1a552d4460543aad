// The Process dialog of a radio read or write (dialog 131): OK starts the
// transfer, the bar and the counter follow its rows, Cancel before OK closes
// it and Cancel during the transfer stops it after the row in progress. It
// is modeless; its direction is fixed when it is opened.
#pragma once
#include "dialogs/ProgramDialog.h"

#include "link/TransferEngine.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

class CProcessDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kIdProgress = 1001;
  static constexpr int kIdCounter = 1009;

  CProcessDlg(vl614::link::Direction direction, QWidget* parent);

  vl614::link::Direction Direction() const { return m_direction; }
  bool Cancelled() const { return m_bCancel; }
  bool Started() const { return m_started; }

  // The progress position 0..62 and its counter text.
  void SetPosition(int position);
  // The transfer is over: the dialog goes.
  void End();
  // Which document is written or read into and on which port: the dialog
  // names both ("plan1.dat" or "Untitled"; "COM1 (/dev/ttyUSB0)").
  void SetTarget(const QString& document, const QString& port);
  // What runs now: the backup read, the transfer or the read-back (named
  // in the dialog only when there is more than the transfer).
  void SetStep(int step);
  QLabel* StepText() const { return m_step; }
  // A write only: "Verify after writing", ticked from the stored choice; it
  // decides for this write alone and is fixed once OK is pressed. Null for
  // a read.
  QCheckBox* VerifyBox() const { return m_verify; }
  bool VerifyThisWrite() const;

  QProgressBar* Progress() const { return m_progress; }
  QLabel* Counter() const { return m_counter; }
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 signals:
  // OK: the transfer is to start.
  void startRequested();
  // Cancel while the transfer runs.
  void cancelRequested();

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  vl614::link::Direction m_direction;
  bool m_bCancel = false;
  bool m_started = false;
  bool m_ended = false;
  QProgressBar* m_progress = nullptr;
  QLabel* m_counter = nullptr;
  QLabel* m_step = nullptr;
  QLabel* m_target = nullptr;
  QCheckBox* m_verify = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};
