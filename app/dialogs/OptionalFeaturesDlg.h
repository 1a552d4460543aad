// Optional Features: the radio's settings that belong to no channel
// (time-out timer, squelch, VOX, voice prompts, beep, battery saver, PTT ID,
// ID and stun codes). Opening shows the image of the document it works on;
// OK stores every control back into that image; Cancel changes nothing.
#pragma once
#include <QHash>
#include <QString>

#include "dialogs/ProgramDialog.h"
#include "model/FieldTable.h"
#include "model/RadioImage.h"

class CProgramDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class COptionalFeaturesDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kDialogId = 132;

  explicit COptionalFeaturesDlg(QWidget* parent = nullptr);

  // The image the dialog shows when it opens and OK writes into; it must
  // outlive the showing.
  void SetImage(vl614::RadioImage* image) { m_image = image; }

  // The control of a field (null when the field has no control of that
  // kind here).
  QComboBox* List(vl614::FieldId id) const;
  QCheckBox* CheckBox(vl614::FieldId id) const;
  QLineEdit* CodeBox(vl614::FieldId id) const;
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Every control from the image, each time the dialog opens.
  void InitDialog();

  vl614::RadioImage* m_image = nullptr;
  QHash<int, QWidget*> m_controls;  // by field id
  // The code fields as the image held them and as they were shown: an
  // unchanged box stores its bytes exactly as they were.
  QHash<int, std::string> m_codeBytes;
  QHash<int, QString> m_codeShown;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

// Edit > Optional Features on a document: the dialog on its image; an OK
// that changed the image marks the document modified.
void ShowOptionalFeatures(QWidget* parent, CProgramDoc* doc);
