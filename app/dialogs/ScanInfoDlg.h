// Scan Information: priority mode and channel, look-back times, revert
// channel, dropout delay and Tx dwell of the document it works on. The
// arrows beside the number boxes step the values (the upper arrow raises
// them, wrapping at the ends); leaving a box brings its value into range.
// OK checks the priority channel and stores every value; Cancel changes
// nothing.
#pragma once
#include <QWidget>

#include "dialogs/ProgramDialog.h"
#include "model/RadioImage.h"
#include "model/ScanInfo.h"

class CProgramDoc;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// An up-down control: two arrows that only report presses (+1 upper, -1
// lower). It takes no focus; the Up and Down keys in its box do the same.
class CSpinArrows : public QWidget {
  Q_OBJECT
 public:
  explicit CSpinArrows(QWidget* parent = nullptr);
  QToolButton* Up() const { return m_up; }
  QToolButton* Down() const { return m_down; }
 signals:
  void stepped(int step);

 private:
  QToolButton* m_up;
  QToolButton* m_down;
};

class CScanInfoDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kDialogId = 133;
  // Control ids (help context ids).
  static constexpr int kIdPriority = 1001;
  static constexpr int kIdRevert = 1002;
  static constexpr int kIdChannel = 1003;
  static constexpr int kIdLookBackA = 1004;
  static constexpr int kIdLookBackB = 1005;
  static constexpr int kIdDropout = 1006;
  static constexpr int kIdDwell = 1007;
  static constexpr int kIdSpinA = 1008;
  static constexpr int kIdSpinB = 1009;
  static constexpr int kIdSpinDropout = 1010;
  static constexpr int kIdSpinDwell = 1011;

  explicit CScanInfoDlg(QWidget* parent = nullptr);

  // The image shown when the dialog opens and written by OK; it must outlive
  // the showing. Whoever opens the dialog encodes the channel table first.
  void SetImage(vl614::RadioImage* image) { m_image = image; }

  QComboBox* PriorityList() const { return m_priority; }
  QComboBox* RevertList() const { return m_revert; }
  QLineEdit* ChannelBox() const { return m_channel; }
  QLineEdit* LookBackBox(int which) const { return which == 0 ? m_lookBackA : m_lookBackB; }
  QLineEdit* DropoutBox() const { return m_dropout; }
  QLineEdit* DwellBox() const { return m_dwell; }
  CSpinArrows* Spin(int id) const;
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitDialog();
  // A new Priority selection: the revert list, the enabled states and the
  // emptied Priority Channel box.
  void OnPriorityChanged(int index);
  void FillRevert(int priority);
  void SetEnabledStates(int priority);
  // The arrows and the leave-the-box rules of one number box.
  void Step(QLineEdit* box, int step);
  void Leave(QLineEdit* box);
  // The box's text as its value; false when it is not a number (the value
  // then stays as it was).
  bool ReadBox(QLineEdit* box);
  void ShowBox(QLineEdit* box);
  // The label of a box, as messages name it.
  QString BoxName(const QLineEdit* box) const;
  bool IsLookBack(const QLineEdit* box) const { return box == m_lookBackA || box == m_lookBackB; }

  vl614::RadioImage* m_image = nullptr;
  vl614::ScanValues m_values;
  bool m_closing = false;  // the focus leaving a box as the dialog closes is no edit
  QComboBox* m_priority = nullptr;
  QComboBox* m_revert = nullptr;
  QLineEdit* m_channel = nullptr;
  QLineEdit* m_lookBackA = nullptr;
  QLineEdit* m_lookBackB = nullptr;
  QLineEdit* m_dropout = nullptr;
  QLineEdit* m_dwell = nullptr;
  CSpinArrows* m_spinA = nullptr;
  CSpinArrows* m_spinB = nullptr;
  CSpinArrows* m_spinDropout = nullptr;
  CSpinArrows* m_spinDwell = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

// Edit > Scan Info on a document: the channel table goes into the image,
// then the dialog; an OK that changed the image marks the document modified.
void ShowScanInfo(QWidget* parent, CProgramDoc* doc);
