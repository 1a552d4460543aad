/*
 * Builds the login dialog, with a role list in the interface language and a password box limited
 * to six digits. The stored login type preselects the role. On OK, when a role is selected, the
 * dialog writes the type index and the encoded password into the session. Nothing is compared or
 * verified.
 */
#include "dialogs/LoginDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "base/Globals.h"
#include "base/Icons.h"
#include "model/Password.h"

CLoginDlg::CLoginDlg(QWidget* parent) : CProgramDialog(parent, kDialogId) {
  setWindowTitle(tr("Login"));
  SetHelpTopic(QStringLiteral("login.html"));
  setWindowIcon(icons::MainIcon());

  m_type = new QComboBox(this);
  m_type->setProperty("controlId", kTypeId);
  m_password = new QLineEdit(this);
  m_password->setProperty("controlId", kPasswordId);
  m_password->setEchoMode(QLineEdit::Password);
  // The maximum length and the validator together allow only zero to six digits. Any other
  // character is refused as it is typed.
  m_password->setMaxLength(6);
  m_password->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_password));

  auto* typeLabel = new QLabel(tr("Type"), this);
  typeLabel->setBuddy(m_type);
  auto* passwordLabel = new QLabel(tr("Password"), this);
  passwordLabel->setBuddy(m_password);

  QDialogButtonBox* buttons = MakeOkCancel(Qt::Vertical);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 14, 12, 14);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(12);
  grid->addWidget(typeLabel, 0, 0);
  grid->addWidget(m_type, 0, 1);
  grid->addWidget(passwordLabel, 1, 0);
  grid->addWidget(m_password, 1, 1);
  grid->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setColumnMinimumWidth(1, 150);
  grid->setColumnMinimumWidth(2, 80);
  // 211 dialog units wide, and as high as its controls: no empty space
  // below them.
  resize(qMax(sizeHint().width(), 317), sizeHint().height());

  // The two roles in the interface language; the stored type preselects one
  // (a value outside them selects nothing).
  m_type->clear();
  if (app::TheSession().IsChinese())
    m_type->addItems({QStringLiteral("用户"), QStringLiteral("管理员")});
  else
    m_type->addItems({QStringLiteral("User"), QStringLiteral("Admin")});
  // A stored type outside 0 and 1 gives index -1, which leaves the list with no selection.
  m_type->setCurrentIndex(app::TheSession().loginType >= 0 && app::TheSession().loginType < 2 ? app::TheSession().loginType : -1);
  m_password->setFocus();
}

void CLoginDlg::accept() {
  const QString text = m_password->text();
  const int index = m_type->currentIndex();
  // With no role selected, neither the type nor the password is stored, yet the dialog still
  // closes as accepted.
  if (index >= 0) {
    app::TheSession().loginType = index;
    // The previous encoded password is passed to EncodePassword along with the new text.
    app::TheSession().loginPassword = vl614::EncodePassword(text.toStdString(), app::TheSession().loginPassword);
  }
  QDialog::accept();
}
