// Import Channels: the table a channel list file would give the active
// document and the rows it refuses, shown before anything changes.
#pragma once
#include "dialogs/ProgramDialog.h"
#include "model/ChannelList.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class CChannelListDlg : public CProgramDialog {
  Q_OBJECT
 public:
  CChannelListDlg(const vl614::ChannelListImport& result, const vl614::ChannelTable& current,
                  const QString& fileName, QWidget* parent = nullptr);

  // True when the refused rows are to be left out and the rest taken.
  bool SkipRefused() const;

  QTableWidget* Preview() const { return m_preview; }
  QListWidget* RefusedList() const { return m_refused; }
  QCheckBox* SkipBox() const { return m_skip; }
  QPushButton* ImportButton() const { return m_import; }

 private:
  void UpdateImportButton();

  bool m_anyRefused = false;
  QTableWidget* m_preview = nullptr;
  QListWidget* m_refused = nullptr;
  QCheckBox* m_skip = nullptr;
  QPushButton* m_import = nullptr;
};
