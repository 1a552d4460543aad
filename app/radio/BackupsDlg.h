// Program > Backups...: the radio backups kept before writes, newest first
// (date and time, port, band, channels in use, ID Code), with Open, Compare
// with the active document, Write to Radio and Show Folder. It is modeless
// and lists the folder again whenever a radio exchange ends. What Open,
// Compare and Write do is the main window's: the window asks for them by
// its signals with the backup's file.
#pragma once
#include <QString>

#include "dialogs/ProgramDialog.h"
#include "link/Backups.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class CBackupsDlg : public CProgramDialog {
  Q_OBJECT
 public:
  explicit CBackupsDlg(QWidget* parent = nullptr);

  // Lists the backups folder again, keeping the chosen backup when it is
  // still there.
  void Refresh();
  // What the buttons may do besides a chosen, readable backup: Compare
  // needs an active document; Open and Write wait while a transfer runs.
  void SetCommandStates(bool hasDocument, bool transferRunning);

  // The chosen backup's file; empty when none is chosen.
  QString CurrentFile() const;
  QTreeWidget* List() const { return m_list; }
  QPushButton* OpenButton() const { return m_open; }
  QPushButton* CompareButton() const { return m_compare; }
  QPushButton* WriteButton() const { return m_write; }
  QPushButton* FolderButton() const { return m_folder; }
  QLabel* Status() const { return m_status; }

 signals:
  void openRequested(const QString& file);
  void compareRequested(const QString& file);
  void writeRequested(const QString& file);

 private:
  enum Column { kWhen, kPort, kBand, kChannels, kIdCode, kProblem, kColumns };
  void UpdateButtons();
  // The chosen backup when it can be opened: its file, else empty.
  QString ChosenReadable() const;

  QTreeWidget* m_list = nullptr;
  QLabel* m_folderText = nullptr;
  QLabel* m_status = nullptr;
  QPushButton* m_open = nullptr;
  QPushButton* m_compare = nullptr;
  QPushButton* m_write = nullptr;
  QPushButton* m_folder = nullptr;
  QPushButton* m_close = nullptr;
  bool m_hasDocument = false;
  bool m_transferRunning = false;
};
