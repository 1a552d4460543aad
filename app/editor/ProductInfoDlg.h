// Product Information: radio type and frequency band. OK sets the band of
// the document it works on and the main window title.
#pragma once
#include <QPointer>

#include "dialogs/ProgramDialog.h"
#include "document/ProgramDoc.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CProductInfoDlg : public CProgramDialog {
  Q_OBJECT
 public:
  // Control ids (help context ids).
  static constexpr int kIdType = 1013;
  static constexpr int kIdField = 1009;
  static constexpr int kIdLow = 1113;
  static constexpr int kIdHigh = 1114;

  explicit CProductInfoDlg(QWidget* parent = nullptr);

  // The document whose band OK sets (the active one; none: only the band
  // values change).
  void SetDocument(CProgramDoc* doc) { m_doc = doc; }

  // The band shown: the document's on each opening; without a document, the
  // one given here or chosen at the last OK.
  const vl614::BandState& Band() const { return m_band; }
  void SetBand(const vl614::BandState& band) { m_band = band; }
  // The main window title the last OK set (null before one).
  const QString& Title() const { return m_title; }

  // Custom band edges, MHz; kept between openings.
  unsigned m_nCustomLow = 400;
  unsigned m_nCustomHigh = 470;

  QComboBox* TypeList() const { return m_type; }
  QComboBox* BandList() const { return m_field; }
  QLineEdit* LowBox() const { return m_low; }
  QLineEdit* HighBox() const { return m_high; }
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills the lists and selects the current band, every time the dialog opens.
  void InitDialog();
  void OnBandChanged();
  bool IsCustomEntry(const QString& text) const;
  void ShowLimitBoxes(bool show);

  QComboBox* m_type = nullptr;
  QComboBox* m_field = nullptr;
  QLineEdit* m_low = nullptr;
  QLineEdit* m_high = nullptr;
  QLabel* m_dash = nullptr;  // between the limit boxes
  QLabel* m_unit = nullptr;  // after them
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  QPointer<CProgramDoc> m_doc;
  vl614::BandState m_band;
  QString m_title;
};
