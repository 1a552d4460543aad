/*
 * Writes one document's image into several radios in a single run. The constructor offers the
 * probed numbered ports and the named serial devices as choices, and how ID Codes are given. Start
 * checks the choices, gathers the codes, asks for confirmation, fills one table row per radio and
 * runs RunFleet on a CRadioJob worker. The job's progress and step signals update each radio's
 * row; its finished signal calls OnEnded, which drops the job, writes every result into the table
 * and emits fleetEnded. While m_job is set a write runs: Start does nothing, and Cancel or closing
 * the window cancels the job instead of closing.
 */
#include "radio/FleetDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/RadioGroup.h"
#include "document/ProgramDoc.h"
#include "link/PortPath.h"
#include "model/Texts.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"

// The document may be null: the label then names nothing and Start refuses to run.
CFleetDlg::CFleetDlg(CProgramDoc* doc, QWidget* parent, const vl614::link::SystemRoots& roots)
    : CProgramDialog(parent), m_doc(doc) {
  setWindowTitle(tr("Write to Several Radios"));
  SetHelpTopic(QStringLiteral("radio.html"));
  setObjectName(QStringLiteral("FleetDlg"));
  setProperty("controlId", cmd::kWriteFleet);

  // The document every radio gets, named before anything is written.
  m_target = new QLabel(tr("Document: %1").arg(doc ? doc->DisplayName() : QString()), this);
  m_target->setObjectName(QStringLiteral("target"));
  m_target->setTextFormat(Qt::PlainText);

  auto* ports = new QGroupBox(tr("Ports"), this);
  auto* grid = new QGridLayout(ports);
  // Each probed port gets a box, enabled only when usable; its tooltip is the device, or why
  // opening failed, or that it did not answer.
  for (const auto& p : vl614::link::ProbePorts(app::TheSession().iniFile, ProbeBudgetMs())) {
    auto* box = new QCheckBox(QStringLiteral("COM%1").arg(p.number), ports);
    box->setObjectName(QStringLiteral("com%1").arg(p.number));
    // What Start opens for this port; the box text is only the name shown.
    box->setProperty("device", QString::fromStdString(p.device));
    box->setEnabled(p.usable());
    box->setToolTip(p.usable() ? QString::fromStdString(p.device)
                    : p.answered ? QString::fromStdString(vl614::link::DescribePortFailure(
                                       p.failure, app::TheSession().DisplayLanguage()))
                                 : tr("%1: the device does not answer").arg(QString::fromStdString(p.device)));
    // Four ports a row: COM1 at row 0, column 0; COM6 at row 1, column 1.
    grid->addWidget(box, (p.number - 1) / 4, (p.number - 1) % 4);
    m_ports.append(box);
  }
  // The devices by stable name, and the stored device path when it is none
  // of them.
  m_devices = new QListWidget(ports);
  m_devices->setObjectName(QStringLiteral("devices"));
  m_devices->setAccessibleName(tr("Serial devices by name"));
  m_devices->setProperty("helpTopic", QStringLiteral("radio.html"));
  // A named device's path is both its text and what is opened, so it is also its name in the
  // result table.
  auto addDevice = [this](const std::string& path, const std::string& description) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    auto* item = new QListWidgetItem(name, m_devices);
    item->setData(Qt::UserRole, name);
    item->setToolTip(description.empty() ? name : QString::fromStdString(description));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  };
  std::vector<std::string> listed;
  for (const auto& d : vl614::link::ListPortDevices(roots)) {
    addDevice(d.path, d.description);
    listed.push_back(d.path);
  }
  const std::string stored = app::TheSession().portPath;
  // The stored path is added only when it is a device path not listed already, so it never appears
  // twice.
  if (vl614::link::IsDevicePath(stored) && std::find(listed.begin(), listed.end(), stored) == listed.end())
    addDevice(stored, tr("the port of Port Setting").toStdString());
  // With no named devices the list is hidden; Start's loop over it then finds nothing.
  if (m_devices->count() == 0) {
    m_devices->hide();
  } else {
    // At most four rows tall, plus the frame and a small margin.
    m_devices->setMaximumHeight(m_devices->sizeHintForRow(0) * qMin(m_devices->count(), 4) + 2 * m_devices->frameWidth() + 4);
    grid->addWidget(m_devices, 4, 0, 1, 4);
  }

  auto* codes = new QGroupBox(tr("ID Code"), this);
  m_keep = new QRadioButton(tr("The document's ID Code for every radio"), codes);
  m_consecutive = new QRadioButton(tr("Consecutive codes, the first radio:"), codes);
  m_fromFile = new QRadioButton(tr("One code per line from a file:"), codes);
  m_keep->setChecked(true);
  auto* codeChoice = new QButtonGroup(codes);
  for (QRadioButton* b : {m_keep, m_consecutive, m_fromFile}) codeChoice->addButton(b);
  UseRadioGroupKeys(codeChoice);
  // Validator allows one to six digits.
  m_first = new QLineEdit(QStringLiteral("1001"), codes);
  m_first->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,6}")), m_first));
  m_file = new QLineEdit(codes);
  auto* browse = new QPushButton(tr("Browse..."), codes);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString f = app::GetOpenFileName(this, tr("ID Codes"), QString(), app::FileKind::IdCodes,
                                           m_doc ? m_doc->FilePath() : QString());
    if (!f.isEmpty()) {
      m_file->setText(f);
      // Choosing a file also chooses the from-file option.
      m_fromFile->setChecked(true);
    }
  });
  auto* codesGrid = new QGridLayout(codes);
  codesGrid->addWidget(m_keep, 0, 0, 1, 3);
  codesGrid->addWidget(m_consecutive, 1, 0);
  codesGrid->addWidget(m_first, 1, 1, 1, 2);
  codesGrid->addWidget(m_fromFile, 2, 0);
  codesGrid->addWidget(m_file, 2, 1);
  codesGrid->addWidget(browse, 2, 2);

  // Columns: the port name (with its code), a progress bar, and the step or result text.
  m_table = new QTableWidget(0, 3, this);
  m_table->setHorizontalHeaderLabels({tr("Port"), tr("Progress"), tr("Result")});
  m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  m_table->verticalHeader()->hide();
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setAccessibleName(tr("Radios"));
  m_table->setMinimumHeight(160);
  m_summary = new QLabel(this);
  m_summary->setWordWrap(true);

  m_start = new QPushButton(tr("Write"), this);
  m_start->setObjectName(QStringLiteral("start"));
  m_start->setDefault(true);
  m_cancel = new QPushButton(tr("Cancel"), this);
  m_cancel->setObjectName(QStringLiteral("cancel"));
  connect(m_start, &QPushButton::clicked, this, &CFleetDlg::Start);
  connect(m_cancel, &QPushButton::clicked, this, &CFleetDlg::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_summary, 1);
  buttons->addWidget(m_start);
  buttons->addWidget(m_cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_target);
  layout->addWidget(ports);
  layout->addWidget(codes);
  layout->addWidget(m_table, 1);
  layout->addLayout(buttons);
  resize(qMax(sizeHint().width(), 560), qMax(sizeHint().height(), 520));
}

CFleetDlg::~CFleetDlg() {
  // A write still running is cancelled and waited for before the dialog goes.
  delete m_job.data();
}

bool CFleetDlg::CollectCodes(std::size_t count, std::vector<std::string>& codes) {
  // Codes stay empty when the document's own code is kept; Start then sets no code on any radio.
  codes.clear();
  if (m_consecutive->isChecked()) {
    bool ok = false;
    const long first = m_first->text().toLong(&ok);
    // The last code is first plus count minus one and must fit in six digits: a first code of
    // 999999 with two radios gives 1000000 and is refused. Empty text fails the conversion.
    if (!ok || QString::number(first + long(count) - 1).size() > 6) {
      app::MessageBox(this, tr("The first ID Code must be a number; the last one may have at most 6 digits."),
                      windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
      return false;
    }
    codes = vl614::link::ConsecutiveIdCodes(first, count);
  } else if (m_fromFile->isChecked()) {
    std::string error;
    if (!vl614::link::ReadIdCodeList(QFile::encodeName(m_file->text()).toStdString(), count, codes, error, app::TheSession().DisplayLanguage())) {
      app::MessageBox(this, QString::fromStdString(error), windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
      return false;
    }
  }
  return true;
}

void CFleetDlg::Start() {
  // No second run while one is in progress, and nothing without a document.
  if (m_job || !m_doc) return;
  // Each chosen port or device: its name and what is opened.
  QList<QPair<QString, QString>> chosen;
  for (QCheckBox* box : m_ports)
    if (box->isEnabled() && box->isChecked()) chosen.append({box->text(), box->property("device").toString()});
  for (int i = 0; i < m_devices->count(); ++i)
    if (QListWidgetItem* item = m_devices->item(i); item->checkState() == Qt::Checked)
      chosen.append({item->data(Qt::UserRole).toString(), item->data(Qt::UserRole).toString()});
  if (chosen.isEmpty()) {
    app::MessageBox(this, tr("Choose the ports of the radios first."), windowTitle(), QMessageBox::Ok,
                    QMessageBox::Warning);
    return;
  }
  std::vector<std::string> devices;
  for (const auto& c : chosen) devices.push_back(QFile::encodeName(c.second).toStdString());
  // The indexes refer to devices, which runs parallel to chosen, so the message names both
  // choices, such as a COM port and a named device that lead to one device.
  if (const auto same = vl614::link::FindSameDevice(devices)) {
    app::MessageBox(this,
                    tr("%1 and %2 are the same device: choose it once.")
                        .arg(chosen[int(same->first)].first, chosen[int(same->second)].first),
                    windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
    return;
  }
  std::vector<std::string> codes;
  // One code per chosen radio.
  if (!CollectCodes(std::size_t(chosen.size()), codes)) return;
  // Confirmation comes last, after every check has passed.
  if (!ConfirmWriteOf(this, m_doc->Doc(), m_doc->DisplayName(), windowTitle())) return;

  // A new run replaces the rows of the previous one.
  m_radios.clear();
  m_bars.clear();
  m_table->setRowCount(int(chosen.size()));
  for (int i = 0; i < chosen.size(); ++i) {
    vl614::link::FleetRadio radio{QFile::encodeName(chosen[i].first).toStdString(), devices[std::size_t(i)], m_doc->Image()};
    // Each radio's own image gets its code; the document is not changed.
    if (!codes.empty()) vl614::link::SetIdCode(radio.image, codes[std::size_t(i)]);
    m_radios.push_back(radio);
    // Shown as, for example, "COM3 (1002)" when codes are given.
    const QString name = chosen[i].first + (codes.empty() ? QString() : QStringLiteral(" (%1)").arg(QString::fromStdString(codes[std::size_t(i)])));
    m_table->setItem(i, 0, new QTableWidgetItem(name));
    auto* bar = new QProgressBar(m_table);
    // Progress is counted in radio rows, from 0 to kRadioRows.
    bar->setRange(0, int(vl614::kRadioRows));
    bar->setValue(0);
    m_table->setCellWidget(i, 1, bar);
    m_bars.append(bar);
    m_table->setItem(i, 2, new QTableWidgetItem(tr("Waiting")));
  }
  // Kept in m_options so OnEnded words the results with the same options the run used.
  m_options = vl614::link::JobOptions{};
  m_options.direction = vl614::link::Direction::Write;
  m_options.loginType = app::TheSession().loginType;
  m_options.loginPassword = app::TheSession().loginPassword;
  m_options.profile = TransferProfile();
  m_options.backup = BackupBeforeWrite();
  m_options.verify = VerifyAfterWrite();
  m_options.language = app::TheSession().DisplayLanguage();

  // The choices are locked for the run; OnEnded does not enable them again.
  m_start->setEnabled(false);
  for (QCheckBox* box : m_ports) box->setEnabled(false);
  m_devices->setEnabled(false);
  m_summary->setText(tr("Writing %1 radios...").arg(m_radios.size()));

  m_job = new CRadioJob(this);
  connect(m_job, &CRadioJob::progress, this, [this](int radio, int position) {
    // An index beyond the rows is ignored.
    if (radio < m_bars.size()) m_bars[radio]->setValue(position);
  });
  connect(m_job, &CRadioJob::stepStarted, this, [this](int radio, int step) {
    if (radio >= m_bars.size()) return;
    const auto s = vl614::link::JobStep(step);
    // Any step other than Backup and Verify is shown as Writing.
    const QString what = s == vl614::link::JobStep::Backup   ? tr("Backing up")
                         : s == vl614::link::JobStep::Verify ? tr("Reading back")
                                                             : tr("Writing");
    m_table->item(radio, 2)->setText(what);
  });
  // Shared between the worker, which fills it, and the finished handler, which reads it.
  auto results = std::make_shared<std::vector<vl614::link::JobResult>>();
  connect(m_job, &CRadioJob::finished, this, [this, results] { OnEnded(*results); });
  // The question runs on the window thread only while the job, and so this
  // dialog, is alive.
  QWidget* const self = this;
  std::vector<QString> ports;
  for (const auto& radio : m_radios) ports.push_back(QString::fromStdString(radio.port));
  // The radios and options are copied into the worker, so it never reads the dialog's members
  // while it runs.
  m_job->Start([self, ports, results, radios = m_radios, options = m_options](CRadioJob& job) {
    vl614::link::FleetCallbacks cb;
    cb.progress = [&job](std::size_t radio, vl614::link::JobStep step, int position) {
      job.Progress(int(radio), int(step), position);
    };
    cb.cancelled = [&job] { return job.Cancelled(); };
    // On a communication error the worker waits for Retry or Cancel, asked on the window thread,
    // with the port's name before the message.
    cb.commError = [&job, &ports, self](std::size_t radio) {
      const QString port = ports[radio];
      return job.Ask([self, port] {
        const QString text =
            port + QStringLiteral(": ") + QString::fromUtf8(vl614::StringText(vl614::kStrCommError, app::TheSession().DisplayLanguage()));
        return app::MessageBox(self, text, app::ApplicationTitle(), QMessageBox::Retry | QMessageBox::Cancel,
                               QMessageBox::Warning) == QMessageBox::Retry
                   ? vl614::link::CommErrorChoice::Retry
                   : vl614::link::CommErrorChoice::Cancel;
      });
    };
    *results = vl614::link::RunFleet(radios, options, cb);
  });
}

void CFleetDlg::OnEnded(std::vector<vl614::link::JobResult> results) {
  CRadioJob* job = m_job;
  // Cleared before anything else, so Start, reject and closeEvent see no running job from here on.
  m_job = nullptr;
  if (job) job->deleteLater();
  m_results = std::move(results);
  int good = 0;
  for (std::size_t i = 0; i < m_results.size(); ++i) {
    const auto& r = m_results[i];
    QString text;
    if (r.ok()) {
      ++good;
      text = tr("Done");
      m_bars[int(i)]->setValue(int(vl614::kRadioRows));
    } else {
      // A message of several lines is joined with "; " to fit one cell.
      text = QString::fromStdString(vl614::link::JobMessage(r, m_options)).replace(QLatin1Char('\n'), QStringLiteral("; "));
    }
    // The backup made before the write is named in brackets by its file name.
    if (!r.backupFile.empty()) text += QStringLiteral(" [%1]").arg(QString::fromStdString(r.backupFile.filename().string()));
    m_table->item(int(i), 2)->setText(text);
    m_table->item(int(i), 2)->setToolTip(text);
  }
  m_summary->setText(tr("%1 of %2 radios took the whole image.").arg(good).arg(m_results.size()));
  // With no job left, this button's reject now closes the dialog.
  m_cancel->setText(tr("Close"));
  emit fleetEnded();
}

QStringList CFleetDlg::Outcomes() const {
  QStringList out;
  // One text per row: the result, or the last step or "Waiting" before the run ends.
  for (int i = 0; i < m_table->rowCount(); ++i) out << m_table->item(i, 2)->text();
  return out;
}

void CFleetDlg::reject() {
  // A running job is only cancelled; the dialog stays open until OnEnded, and pressing again
  // cancels again.
  if (m_job) {
    // Cancel for all: each radio stops after the row it is writing.
    m_job->Cancel();
    m_summary->setText(tr("Cancelling..."));
    return;
  }
  CProgramDialog::reject();
}

void CFleetDlg::closeEvent(QCloseEvent* event) {
  // Closing the window during a write is taken as Cancel, and the window stays.
  if (m_job) {
    event->ignore();
    reject();
    return;
  }
  CProgramDialog::closeEvent(event);
}
