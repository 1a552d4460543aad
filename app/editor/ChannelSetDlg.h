// File > New from Channel Set: the ready-made channel sets (built-in and the
// user's own) with their band and description; OK (Enter, or a double click)
// takes the selected one.
#pragma once
#include <vector>

#include "dialogs/ProgramDialog.h"
#include "model/ChannelSets.h"

class QPushButton;
class QTreeWidget;

class CChannelSetDlg : public CProgramDialog {
  Q_OBJECT
 public:
  // `userFolder`: where the user's own sets go (shown in the dialog).
  CChannelSetDlg(std::vector<vl614::ChannelSet> sets, const QString& userFolder, QWidget* parent = nullptr);

  // The set chosen (the selected row); null when none is.
  const vl614::ChannelSet* Selected() const;

  QTreeWidget* List() const { return m_list; }
  QPushButton* OkButton() const { return m_ok; }

 protected:
  // Every opening starts in the list.
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<vl614::ChannelSet> m_sets;
  QTreeWidget* m_list = nullptr;
  QPushButton* m_ok = nullptr;
};
