/*
 * Edits the radio's user password kept in the document's image. The field starts with the password
 * shown from that image. Save writes the typed digits back into the image as one undo step and
 * closes. Change and Query instead hand a copy of the image to a CRadioJob that talks to the
 * radio. When that job finishes, OnExchangeEnded takes back the copy, re-enables the controls and
 * shows the result. While m_job is set the dialog is busy: the controls are disabled and Enter,
 * Escape and closing the window are all refused until the exchange ends.
 */
#include "radio/PasswordDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <memory>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "link/PortPath.h"
#include "model/Password.h"
#include "radio/RadioWorker.h"

CPasswordDlg::CPasswordDlg(CProgramDoc* doc, QWidget* parent) : CProgramDialog(parent), m_doc(doc) {
  setWindowTitle(tr("Password"));
  SetHelpTopic(QStringLiteral("password.html"));
  setObjectName(QStringLiteral("PasswordDlg"));
  setProperty("controlId", cmd::kPassword);

  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QStringLiteral("edit1010"));
  m_edit->setProperty("controlId", kIdEdit);
  m_edit->setMaxLength(6);
  // Zero to six digits are accepted, so an empty field is valid and reaches StoreUserPassword as
  // an empty string.
  m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_edit));
  auto* label = new QLabel(tr("User Password"), this);
  label->setBuddy(m_edit);

  auto makeButton = [this](const QString& text, int id, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setProperty("controlId", id);
    b->setObjectName(QLatin1String(name));
    // With no auto-default button, Return never clicks Save, Change or Query; keyPressEvent turns
    // it into accept instead.
    b->setAutoDefault(false);
    return b;
  };
  m_save = makeButton(tr("Save"), kIdSave, "save");
  m_change = makeButton(tr("Change"), kIdChange, "change");
  m_query = makeButton(tr("Query"), kIdQuery, "query");
  connect(m_save, &QPushButton::clicked, this, &CPasswordDlg::OnSave);
  connect(m_change, &QPushButton::clicked, this, [this] { RunExchange(true); });
  connect(m_query, &QPushButton::clicked, this, [this] { RunExchange(false); });

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(m_edit, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_save);
  buttons->addWidget(m_change);
  buttons->addWidget(m_query);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 14);
  layout->setSpacing(16);
  layout->addLayout(row);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_edit->setMinimumWidth(150);

  ShowUserPassword();
  m_edit->setFocus();
}

CPasswordDlg::~CPasswordDlg() {
  // An exchange still running is waited for before the dialog goes.
  delete m_job.data();
}

void CPasswordDlg::ShowUserPassword() {
  if (m_doc) m_edit->setText(QString::fromStdString(vl614::ShownUserPassword(m_doc->Image())));
}

void CPasswordDlg::Message(const QString& text) {
  // The dialog's own boxes: no caption, an OK button.
  app::MessageBox(this, text, QString(), QMessageBox::Ok, QMessageBox::NoIcon);
}

void CPasswordDlg::SetBusy(bool busy) {
  for (QWidget* w : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_change),
                     static_cast<QWidget*>(m_query)})
    w->setEnabled(!busy);
  if (!busy) m_edit->setFocus();
}

void CPasswordDlg::OnSave() {
  if (Busy() || !m_doc) return;
  vl614::RadioImage image = m_doc->Image();
  vl614::StoreUserPassword(image, m_edit->text().toStdString());
  // Comparing against the document means an unchanged password records no undo step and leaves the
  // modified flag alone.
  if (image != m_doc->Image()) {
    // The undo record stays in scope while the image is replaced and the document marked modified.
    const auto undo = m_doc->RecordUndo(tr("Password"));
    m_doc->Image() = image;
    m_doc->SetModified(true);
  }
  done(QDialog::Accepted);
}

void CPasswordDlg::RunExchange(bool change) {
  if (Busy() || !m_doc) return;
  // Device, typed text, admin password and timeout profile are all read here on the window thread
  // and captured by value, so the worker reads nothing from the dialog or the session.
  const std::string device = vl614::link::ResolvePortDevice(app::TheSession().portPath, app::TheSession().iniFile);
  const std::string typed = m_edit->text().toStdString();
  const vl614::PasswordBytes admin = app::TheSession().loginPassword;
  const vl614::link::TimeoutProfile profile = PasswordProfile();
  // The exchange works on a copy of the image: the document takes it at the
  // end, on the window thread.
  struct Exchange {
    vl614::RadioImage image;
    vl614::link::PasswordResult result;
  };
  // Shared ownership keeps the state alive for both the worker, which fills in image and result,
  // and the finished handler, which reads them, whichever of the two lets go last.
  const auto state = std::make_shared<Exchange>();
  state->image = m_doc->Image();
  m_job = new CRadioJob(this);
  connect(m_job, &CRadioJob::finished, this,
          [this, change, state] { OnExchangeEnded(change, state->image, state->result); });
  SetBusy(true);
  m_job->Start([=](CRadioJob&) {
    state->result = change ? vl614::link::ChangePassword(device, state->image, typed, admin, profile)
                           : vl614::link::QueryPassword(device, state->image, admin, profile);
  });
}

void CPasswordDlg::OnExchangeEnded(bool change, vl614::RadioImage image, vl614::link::PasswordResult result) {
  // m_job is cleared first so Busy() is already false when the controls are re-enabled and the
  // message is shown; deleteLater is used because the job's own finished signal is being handled.
  CRadioJob* job = m_job;
  m_job = nullptr;
  if (job) job->deleteLater();
  // The exchange may have changed the document's block, also when a later
  // step failed.
  if (m_doc && image != m_doc->Image()) {
    const auto undo = m_doc->RecordUndo(change ? tr("Change Password") : tr("Query Password"));
    m_doc->Image() = image;
    m_doc->SetModified(true);
  }
  SetBusy(false);
  const std::string text = vl614::link::PasswordMessage(result, change, app::TheSession().DisplayLanguage());
  if (!text.empty()) Message(QString::fromStdString(text));
  // Only a successful Query refreshes the field from the newly adopted image; after Change the
  // typed text stays.
  if (result.ok() && !change) ShowUserPassword();
  emit exchangeEnded();
}

void CPasswordDlg::accept() {
  // Enter: closes without saving.
  if (Busy()) return;
  CProgramDialog::accept();
}

void CPasswordDlg::reject() {
  if (Busy()) return;  // the exchange ends within its timeouts
  CProgramDialog::reject();
}

void CPasswordDlg::closeEvent(QCloseEvent* event) {
  // Closing the window while busy is ignored, as Enter and Escape are.
  if (Busy()) {
    event->ignore();
    return;
  }
  CProgramDialog::closeEvent(event);
}

void CPasswordDlg::keyPressEvent(QKeyEvent* event) {
  // Enter is OK: the dialog closes and nothing is saved.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    accept();
    return;
  }
  CProgramDialog::keyPressEvent(event);
}
