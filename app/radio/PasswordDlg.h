// Password (dialog 139): the radio's user password. Query reads the radio's
// password block into the document, Change stores the typed password in the
// document and writes the block into the radio, Save only stores it and
// closes. Enter closes without saving, Escape cancels. Each button is one
// complete exchange with the port opened and closed; it runs off the window
// thread, the buttons held until it ends.
#pragma once
#include <QPointer>

#include "dialogs/ProgramDialog.h"
#include "link/PasswordEngine.h"
#include "model/RadioImage.h"

class CRadioJob;
class CProgramDoc;
class QLineEdit;
class QPushButton;

class CPasswordDlg : public CProgramDialog {
  Q_OBJECT
 public:
  static constexpr int kIdEdit = 1010;
  static constexpr int kIdQuery = 1013;
  static constexpr int kIdChange = 1014;
  static constexpr int kIdSave = 1015;

  CPasswordDlg(CProgramDoc* doc, QWidget* parent = nullptr);
  ~CPasswordDlg() override;

  QLineEdit* Edit() const { return m_edit; }
  QPushButton* SaveButton() const { return m_save; }
  QPushButton* ChangeButton() const { return m_change; }
  QPushButton* QueryButton() const { return m_query; }
  bool Busy() const { return !m_job.isNull(); }

 signals:
  // An exchange ended (its message, if any, has been shown).
  void exchangeEnded();

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowUserPassword();
  void OnSave();
  void RunExchange(bool change);
  void OnExchangeEnded(bool change, vl614::RadioImage image, vl614::link::PasswordResult result);
  void SetBusy(bool busy);
  void Message(const QString& text);

  QPointer<CProgramDoc> m_doc;
  QLineEdit* m_edit = nullptr;
  QPushButton* m_save = nullptr;
  QPushButton* m_change = nullptr;
  QPushButton* m_query = nullptr;
  QPointer<CRadioJob> m_job;
};
