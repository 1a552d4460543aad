#include "radio/TransferController.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTime>
#include <memory>
#include <optional>

#include "link/PortPath.h"
#include "model/ChannelCodec.h"
#include "model/Texts.h"
#include "radio/ProcessDlg.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"
#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"

namespace {

// What the transfer hands to the window thread at its end.
struct TransferState {
  vl614::link::JobOptions options;
  vl614::link::JobResult result;
};
}  // namespace

CTransferController::CTransferController(CProgramDoc* doc, QWidget* owner)
    : QObject(owner), m_doc(doc), m_owner(owner) {}

CTransferController::~CTransferController() {
  // The transfer stops (a question it waits on answered Cancel) before the
  // rest of the window goes.
  delete m_job.data();
}

bool CTransferController::Running() const { return m_job && m_job->IsRunning(); }

void CTransferController::OpenProcessDialog(bool write) {
  if (m_processDlg) {
    // A read or write is prepared or running: no second dialog.
    m_processDlg->raise();
    m_processDlg->activateWindow();
    return;
  }
  m_processDlg = new CProcessDlg(write ? vl614::link::Direction::Write : vl614::link::Direction::Read, m_owner);
  connect(m_processDlg, &CProcessDlg::startRequested, this, &CTransferController::OnStartRequested);
  ShowTarget();
  m_processDlg->show();
  // Centred over this document's window (with tiled windows, not over the
  // main window's middle, which may be another document).
  QWidget* frame = m_owner;
  for (QWidget* w = m_owner->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(w)) frame = w;
  const QPoint centre = frame->mapToGlobal(frame->rect().center());
  m_processDlg->move(centre - m_processDlg->rect().center());
  m_processDlg->raise();
  m_processDlg->activateWindow();
}

void CTransferController::ShowTarget() {
  if (!m_processDlg || !m_doc) return;
  const QString name = QString::fromStdString(app::TheSession().portPath);
  const QString device = QString::fromStdString(vl614::link::ResolvePortDevice(app::TheSession().portPath, app::TheSession().iniFile));
  m_processDlg->SetTarget(m_doc->DisplayName(), device == name ? name : QStringLiteral("%1 (%2)").arg(name, device));
}

void CTransferController::OnStartRequested() {
  CProcessDlg* dlg = m_processDlg;
  if (!dlg || !m_doc || m_job) return;
  const auto direction = dlg->Direction();
  emit commitEditRequested();
  if (direction == vl614::link::Direction::Write) m_doc->EncodeImage();
  // The name or the port may have changed since the dialog opened.
  ShowTarget();
  if (CRadioJob::Running() > 0) {
    // Another exchange has the port.
    app::MessageBox(dlg, tr("Another transfer is using the radio port. Wait for it to end."),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
    dlg->End();
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != dlg) {
    // An editor of the image is open: what it stores at OK would undo a
    // read, or miss a write.
    app::MessageBox(dlg, tr("Close the open dialog before the transfer starts."), app::ApplicationTitle(),
                    QMessageBox::Ok, QMessageBox::Warning);
    dlg->End();
    return;
  }
  if (direction == vl614::link::Direction::Write &&
      !ConfirmWriteOf(dlg, m_doc->Doc(), m_doc->DisplayName(), app::ApplicationTitle())) {
    dlg->End();
    return;
  }
  const auto state = std::make_shared<TransferState>();
  vl614::link::JobOptions& options = state->options;
  options.direction = direction;
  options.loginType = app::TheSession().loginType;
  options.loginPassword = app::TheSession().loginPassword;
  options.profile = TransferProfile();
  options.backup = direction == vl614::link::Direction::Write && BackupBeforeWrite();
  options.verify = direction == vl614::link::Direction::Write && dlg->VerifyThisWrite();
  options.language = app::TheSession().DisplayLanguage();
  const std::string device = vl614::link::ResolvePortDevice(app::TheSession().portPath, app::TheSession().iniFile);
  const std::string port = app::TheSession().portPath;
  const vl614::RadioImage image = m_doc->Image();

  m_job = new CRadioJob(this);
  connect(m_job, &CRadioJob::stepStarted, dlg, [dlg](int, int step) { dlg->SetStep(step); });
  connect(m_job, &CRadioJob::progress, dlg, [dlg](int, int position) { dlg->SetPosition(position); });
  connect(dlg, &CProcessDlg::cancelRequested, m_job, &CRadioJob::Cancel);
  connect(m_job, &CRadioJob::finished, this, [this, state] { OnEnded(state->options, state->result); });
  // The question runs on the window thread only while the job, and so this
  // controller, is alive.
  const CRadioJob::Question ask = [this] {
    QWidget* parent = m_processDlg ? static_cast<QWidget*>(m_processDlg.data()) : m_owner;
    const int answer = app::MessageBox(parent, QString::fromUtf8(vl614::StringText(vl614::kStrCommError, app::TheSession().DisplayLanguage())),
                                       app::ApplicationTitle(), QMessageBox::Retry | QMessageBox::Cancel,
                                       QMessageBox::Warning);
    return answer == QMessageBox::Retry ? vl614::link::CommErrorChoice::Retry : vl614::link::CommErrorChoice::Cancel;
  };
  // The backup read found a radio of another band: asked on the window
  // thread, No unless the user says otherwise.
  const auto askBand = [this, port](const vl614::BandState& document, const vl614::BandState& radio) {
    QWidget* parent = m_processDlg ? static_cast<QWidget*>(m_processDlg.data()) : m_owner;
    return ConfirmBandMismatch(parent, document, radio, QString::fromStdString(port), app::ApplicationTitle());
  };
  m_job->Start([state, device, port, image, ask, askBand](CRadioJob& job) {
    vl614::link::JobCallbacks cb;
    cb.progress = [&job](vl614::link::JobStep step, int position) { job.Progress(0, int(step), position); };
    cb.cancelled = [&job] { return job.Cancelled(); };
    cb.commError = [&job, &ask] { return job.Ask(ask); };
    cb.bandMismatch = [&job, &askBand](const vl614::BandState& document, const vl614::BandState& radio) {
      return job.Confirm([askBand, document, radio] { return askBand(document, radio); });
    };
    state->result = vl614::link::RunRadioJob(device, port, image, state->options, cb);
  });
}

void CTransferController::OnEnded(vl614::link::JobOptions options, vl614::link::JobResult result) {
  CRadioJob* job = m_job;
  m_job = nullptr;
  if (!job) return;
  job->deleteLater();
  using vl614::link::TransferOutcome;
  // A read is all or nothing: only a complete one reaches the document.
  if (result.ok() && options.direction == vl614::link::Direction::Read && m_doc) m_doc->OnRadioRead(result.received);
  if (m_processDlg) m_processDlg->End();

  const QString backup = QString::fromStdString(result.backupFile.string());
  if (result.ok()) {
    // Success is said in passing; only failures stop the user with a box.
    const bool read = options.direction == vl614::link::Direction::Read;
    const int channels = vl614::ChannelsInUse(read || !m_doc ? result.received : m_doc->Image());
    const std::string& path = app::TheSession().portPath;
    const std::optional<int> number = vl614::link::PortNumberFromPath(path);
    const QString port = number ? QStringLiteral("COM%1").arg(*number) : QString::fromStdString(path);
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (channels == 1)
      app::ShowStatusMessage(
          (read ? tr("Read from %1: 1 channel, %2") : tr("Written to %1: 1 channel, %2")).arg(port, time));
    else
      app::ShowStatusMessage((read ? tr("Read from %1: %2 channels, %3") : tr("Written to %1: %2 channels, %3"))
                                 .arg(port)
                                 .arg(channels)
                                 .arg(time));
    if (backup.isEmpty()) return;
    // The completion names the backup and offers its folder.
    QString text = tr("The radio now holds the document. What it held before is kept in\n%1").arg(backup);
    if (options.verify) text += QStringLiteral("\n") + tr("The read-back matches the document.");
    if (app::MessageBox(m_owner, text, app::ApplicationTitle(), QMessageBox::Ok | QMessageBox::Open,
                        QMessageBox::Information) == QMessageBox::Open)
      OpenBackupsFolder(m_owner);
    return;
  }
  QString caption = app::ApplicationTitle();
  switch (result.transfer.outcome) {
    case TransferOutcome::Cancelled:
      // A cancel before anything was sent needs no word; one in the middle
      // of a write leaves a radio that holds part of the document.
      if (!vl614::link::LeftPartialImage(result, options)) return;
      break;
    case TransferOutcome::CommErrorCancelled:
      // The user has just answered that box; only around the write itself
      // (the backup read, the read-back) is there more to say.
      if (result.step == vl614::link::JobStep::Transfer) return;
      break;
    case TransferOutcome::PasswordError:
      caption = tr("Error");
      break;
    default:
      break;
  }
  QString text = QString::fromStdString(vl614::link::JobMessage(result, options));
  if (!backup.isEmpty())
    text += QStringLiteral("\n\n") + tr("What the radio held before the write is kept in\n%1").arg(backup);
  app::MessageBox(m_owner, text, caption, QMessageBox::Ok, QMessageBox::Warning);
}
