#include "radio/PortSettingDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/ConnectionCheckDlg.h"
#include "dialogs/RadioGroup.h"
#include "link/PortPath.h"
#include "model/Document.h"
#include "radio/RadioWorker.h"

CPortSettingDlg::CPortSettingDlg(QWidget* parent) : CProgramDialog(parent) {
  setWindowTitle(tr("Port Setting"));
  SetHelpTopic(QStringLiteral("port.html"));
  setObjectName(QStringLiteral("PortSettingDlg"));
  setProperty("controlId", cmd::kComSetup);

  auto* group = new QGroupBox(tr("Port"), this);
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(10);
  auto* buttons = new QButtonGroup(this);
  for (int n = vl614::link::kMinPort; n <= vl614::link::kMaxPort; ++n) {
    auto* b = new QRadioButton(QStringLiteral("COM%1").arg(n), group);
    b->setObjectName(QStringLiteral("com%1").arg(n));
    b->setProperty("controlId", kFirstButtonId - 1 + n);
    buttons->addButton(b, n);
    grid->addWidget(b, (n - 1) / 4, (n - 1) % 4);
    m_ports.append(b);
  }
  m_check = new QPushButton(tr("Connection Check..."), this);
  m_check->setObjectName(QStringLiteral("connectionCheck"));
  m_check->hide();
  connect(m_check, &QPushButton::clicked, this,
          [this] { ShowConnectionCheck(this, QString::fromStdString(app::TheSession().portPath)); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_check);
  bottom->addStretch();
  bottom->addWidget(MakeOkCancel(Qt::Horizontal));
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Probe();
  UseRadioGroupKeys(buttons);
}

void CPortSettingDlg::Probe() {
  const auto probes = vl614::link::ProbePorts(app::TheSession().iniFile, ProbeBudgetMs());
  bool any = false;
  for (const auto& p : probes) {
    QRadioButton* b = PortButton(p.number);
    const QString device = QString::fromStdString(p.device);
    b->setEnabled(p.usable());
    if (p.usable())
      b->setToolTip(device);
    else if (!p.answered)
      b->setToolTip(tr("%1: the device does not answer").arg(device));
    else
      b->setToolTip(QString::fromStdString(
          vl614::link::DescribePortFailure(p.failure, app::TheSession().DisplayLanguage())));
    any = any || p.usable();
  }
  // The current port is checked only when it can be opened.
  const auto current = vl614::link::PortNumberFromPath(app::TheSession().portPath);
  if (current && *current >= 1 && *current <= static_cast<int>(probes.size()) &&
      probes[static_cast<std::size_t>(*current - 1)].usable())
    PortButton(*current)->setChecked(true);
  m_check->setVisible(!any);
}

void CPortSettingDlg::accept() {
  int chosen = 0;
  for (int n = 1; n <= m_ports.size(); ++n)
    if (PortButton(n)->isChecked()) chosen = n;
  if (chosen != 0) {
    app::TheSession().portPath = vl614::link::FormatPortPath(chosen);
    vl614::link::StorePortNumber(RegistryStoreInstance(), vl614::RegistryAppName(app::TheSession().iniFile), chosen);
  }
  CProgramDialog::accept();
}
