/*
 * Lets the user pick the radio's port, either a numbered port button or "Other device" given by a
 * path. The path is typed or taken from the list of devices found under the given roots. The
 * constructor builds both parts, then Probe enables each numbered button by whether it can be
 * opened now and checks the stored choice. accept validates the choice and stores it. In the
 * button group the numbered buttons have their port number as id and Other device has id 0.
 * Nothing reaches app::TheSession().portPath or the registry before OK.
 */
#include "radio/PortSettingDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/ConnectionCheckDlg.h"
#include "dialogs/RadioGroup.h"
#include "link/PortPath.h"
#include "model/Document.h"
#include "radio/RadioWorker.h"

CPortSettingDlg::CPortSettingDlg(QWidget* parent, const vl614::link::SystemRoots& roots) : CProgramDialog(parent) {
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
    // For example COM1 gets 1007 and COM3 gets 1009.
    b->setProperty("controlId", kFirstButtonId - 1 + n);
    buttons->addButton(b, n);
    // Four buttons per row: port 6 lands in row 1, column 1; rows from 4 down are taken by the
    // device controls.
    grid->addWidget(b, (n - 1) / 4, (n - 1) % 4);
    m_ports.append(b);
  }

  // Any serial device by path: the ones present by stable name, or typed.
  const QString help = QStringLiteral("port.html");
  m_other = new QRadioButton(tr("&Other device:"), group);
  m_other->setObjectName(QStringLiteral("otherDevice"));
  m_other->setAccessibleName(tr("Other device"));
  m_other->setProperty("helpTopic", help);
  buttons->addButton(m_other, 0);
  grid->addWidget(m_other, 4, 0, 1, 4);
  m_devices = new QListWidget(group);
  m_devices->setObjectName(QStringLiteral("devices"));
  m_devices->setAccessibleName(tr("Serial devices present"));
  m_devices->setProperty("helpTopic", help);
  for (const auto& d : vl614::link::ListPortDevices(roots)) {
    // decodeName here and encodeName in accept convert between the file-name bytes and the shown
    // text, so a listed path goes back out unchanged.
    const QString path = QFile::decodeName(QByteArray::fromStdString(d.path));
    const QString what = QString::fromStdString(d.description);
    // A device with a description shows as the path, two spaces, then the description in
    // parentheses; without one only the path shows.
    auto* item = new QListWidgetItem(what.isEmpty() ? path : QStringLiteral("%1  (%2)").arg(path, what), m_devices);
    item->setData(Qt::UserRole, path);
    item->setToolTip(what.isEmpty() ? path : what);
  }
  if (m_devices->count() == 0) {
    // With no flags this placeholder cannot be selected or activated, and choose also rejects it.
    auto* none = new QListWidgetItem(tr("(no serial device found)"), m_devices);
    none->setFlags(Qt::NoItemFlags);
  }
  m_devices->setMinimumWidth(420);
  // The list is capped at about four rows plus frame; row 0 always exists because an empty list
  // gets the placeholder.
  m_devices->setMaximumHeight(m_devices->sizeHintForRow(0) * 4 + 2 * m_devices->frameWidth() + 4);
  grid->addWidget(m_devices, 5, 0, 1, 4);
  auto* pathLabel = new QLabel(tr("&Path:"), group);
  m_path = new QLineEdit(group);
  m_path->setObjectName(QStringLiteral("devicePath"));
  m_path->setAccessibleName(tr("Device path"));
  m_path->setProperty("helpTopic", help);
  m_path->setPlaceholderText(QStringLiteral("/dev/serial/by-id/..."));
  pathLabel->setBuddy(m_path);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(pathLabel);
  pathRow->addWidget(m_path, 1);
  grid->addLayout(pathRow, 6, 0, 1, 4);
  // Choosing a device or typing a path is choosing Other device. (Tabbing
  // into the list makes an item current without selecting it.)
  auto choose = [this](QListWidgetItem* item) {
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    m_path->setText(item->data(Qt::UserRole).toString());
    m_other->setChecked(true);
  };
  connect(m_devices, &QListWidget::itemSelectionChanged, this, [this, choose] {
    const auto items = m_devices->selectedItems();
    if (!items.isEmpty()) choose(items.front());
  });
  // Enter on the current device chooses it (and then presses OK).
  connect(m_devices, &QListWidget::itemActivated, this, choose);
  // textEdited fires only for the user's typing, not for the setText calls in choose or Probe.
  connect(m_path, &QLineEdit::textEdited, this, [this] { m_other->setChecked(true); });
  m_check = new QPushButton(tr("Connection Check..."), this);
  m_check->setObjectName(QStringLiteral("connectionCheck"));
  // Probe shows this button only when no numbered port is usable.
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

  // Probe runs after the device list is filled so it can mark a stored path's entry in it.
  Probe();
  UseRadioGroupKeys(buttons);
}

void CPortSettingDlg::Probe() {
  const auto probes = vl614::link::ProbePorts(app::TheSession().iniFile, ProbeBudgetMs());
  bool any = false;
  for (const auto& p : probes) {
    QRadioButton* b = PortButton(p.number);
    const QString device = QString::fromStdString(p.device);
    // A disabled button's tooltip says whether the device did not answer or gives the described
    // open failure.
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
  // A device path shows as it is stored, whether or not it is there now.
  const std::string& port = app::TheSession().portPath;
  if (vl614::link::IsDevicePath(port)) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(port));
    m_path->setText(path);
    m_other->setChecked(true);
    for (int i = 0; i < m_devices->count(); ++i)
      if (m_devices->item(i)->data(Qt::UserRole).toString() == path) m_devices->setCurrentRow(i);
    m_check->setVisible(!any);
    return;
  }
  // The current port is checked only when it can be opened.
  const auto current = vl614::link::PortNumberFromPath(port);
  // The stored number must lie within the probed range and be usable, so a port that cannot be
  // opened now leaves no button checked.
  if (current && *current >= 1 && *current <= static_cast<int>(probes.size()) &&
      probes[static_cast<std::size_t>(*current - 1)].usable())
    PortButton(*current)->setChecked(true);
  m_check->setVisible(!any);
}

void CPortSettingDlg::accept() {
  const std::string appName = vl614::RegistryAppName(app::TheSession().iniFile);
  if (m_other->isChecked()) {
    std::string device, error;
    // On failure the error is shown, the path is selected for correction, the dialog stays open
    // and nothing is stored. On success the session takes the device that StorePortDevice returns,
    // not the typed text.
    if (!vl614::link::StorePortDevice(RegistryStoreInstance(), appName, QFile::encodeName(m_path->text().trimmed()).toStdString(),
                                      device, error, app::TheSession().DisplayLanguage())) {
      app::MessageBox(this, QString::fromStdString(error), windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
      m_path->setFocus();
      m_path->selectAll();
      return;
    }
    app::TheSession().portPath = device;
    CProgramDialog::accept();
    return;
  }
  // If no numbered button is checked, for example because the stored port was unusable, OK closes
  // without storing anything.
  int chosen = 0;
  for (int n = 1; n <= m_ports.size(); ++n)
    if (PortButton(n)->isChecked()) chosen = n;
  if (chosen != 0) {
    app::TheSession().portPath = vl614::link::FormatPortPath(chosen);
    vl614::link::StorePortNumber(RegistryStoreInstance(), appName, chosen);
  }
  CProgramDialog::accept();
}
