// Channel Labels: a name for each of the 16 knob positions, kept beside the
// document in its labels file. Each box takes what the label rule takes (32
// characters, no tabs or line breaks); OK sets all 16 as one undo step,
// Cancel changes nothing.
#pragma once
#include <array>

#include "dialogs/ProgramDialog.h"
#include "model/ChannelLabels.h"

class CProgramDoc;
class QLineEdit;
class QPushButton;

class CChannelLabelsDlg : public CProgramDialog {
  Q_OBJECT
 public:
  // Control ids (help context ids): the box of channel n is kIdFirstBox + n - 1.
  static constexpr int kIdFirstBox = 1201;

  explicit CChannelLabelsDlg(const vl614::ChannelLabels& labels, QWidget* parent = nullptr);

  // The labels as OK took them (valid after the dialog was accepted).
  const vl614::ChannelLabels& Labels() const { return m_labels; }
  QLineEdit* Box(int channel) const { return m_boxes.at(static_cast<std::size_t>(channel - 1)); }
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  // Every box through the label rule; a refused one is named and gets the
  // focus, and the dialog stays open.
  void accept() override;

 private:
  std::array<QLineEdit*, vl614::kLabelChannels> m_boxes{};
  vl614::ChannelLabels m_labels;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

// Edit > Channel Labels on a document: an OK that changed a label is one undo
// step and marks the document modified.
void ShowChannelLabels(QWidget* parent, CProgramDoc* doc);
