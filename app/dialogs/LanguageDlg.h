// Language: English or Chinese. OK with the other language stores it in the
// settings; the caller then starts the program again.
#pragma once
#include "dialogs/ProgramDialog.h"

class QRadioButton;

class CLanguageDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kEnglishId = 1006;
  static constexpr int kChineseId = 1007;

  explicit CLanguageDlg(QWidget* parent = nullptr);

  int m_nLanguage = -1;     // 0 English, 1 Chinese
  bool m_bChanged = false;  // OK stored the other language

  QRadioButton* English() const { return m_english; }
  QRadioButton* Chinese() const { return m_chinese; }

  void accept() override;

 private:
  QRadioButton* m_english;
  QRadioButton* m_chinese;
};
