#include "dialogs/LoginDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "model/Password.h"
#include "shell/Globals.h"
#include "shell/Icons.h"

CLoginDlg::CLoginDlg(QWidget* parent) : CProgramDialog(parent, kDialogId) {
  setWindowTitle(tr("Login"));
  setWindowIcon(icons::MainIcon());

  m_type = new QComboBox(this);
  m_type->setProperty("controlId", kTypeId);
  m_password = new QLineEdit(this);
  m_password->setProperty("controlId", kPasswordId);
  m_password->setEchoMode(QLineEdit::Password);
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
  grid->addWidget(buttons, 0, 2, 3, 1, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setColumnMinimumWidth(1, 150);
  grid->setRowStretch(2, 1);
  grid->setColumnMinimumWidth(2, 80);
  // 211 x 91 dialog units.
  resize(qMax(sizeHint().width(), 317), qMax(sizeHint().height(), 148));

  // The two roles in the interface language; the stored type preselects one
  // (a value outside them selects nothing).
  m_type->clear();
  if (g_bChinese)
    m_type->addItems({QStringLiteral("用户"), QStringLiteral("管理员")});
  else
    m_type->addItems({QStringLiteral("User"), QStringLiteral("Admin")});
  m_type->setCurrentIndex(g_loginType >= 0 && g_loginType < 2 ? g_loginType : -1);
  m_password->setFocus();
}

void CLoginDlg::accept() {
  const QString text = m_password->text();
  const int index = m_type->currentIndex();
  if (index >= 0) {
    g_loginType = index;
    g_loginPassword = vl614::EncodePassword(text.toStdString(), g_loginPassword);
  }
  QDialog::accept();
}
