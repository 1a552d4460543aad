/*
 * Builds the modeless progress dialog of one radio read or write and keeps its lifetime in three
 * flags: m_started, set once by accept; m_ended, set by End; and m_bCancel, set by every reject.
 * accept emits startRequested and freezes OK and the verify box. reject closes and deletes the
 * dialog unless a transfer is between start and end, when it only emits cancelRequested.
 * closeEvent sends the close box to reject in that same span, while SetStep and SetPosition follow
 * the transfer and End closes the dialog with Accepted.
 */
#include "radio/ProcessDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Commands.h"
#include "link/SafeWrite.h"
#include "model/RadioImage.h"
#include "radio/WriteOptions.h"

CProcessDlg::CProcessDlg(vl614::link::Direction direction, QWidget* parent)
    // F1 asks for the topic of the command that opened the dialog.
    : CProgramDialog(parent, direction == vl614::link::Direction::Read ? cmd::kRead : cmd::kWrite),
      m_direction(direction) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setObjectName(QStringLiteral("ProcessDlg"));
  setWindowTitle(direction == vl614::link::Direction::Read ? tr("Read Data") : tr("Write Data"));
  SetHelpTopic(QStringLiteral("radio.html"));
  setModal(false);

  m_progress = new QProgressBar(this);
  m_progress->setObjectName(QStringLiteral("Progress1"));
  m_progress->setProperty("controlId", kIdProgress);
  // The bar's range is the radio's row count, so SetPosition takes a row index: a position halfway
  // to kRadioRows draws the bar half full.
  m_progress->setRange(0, static_cast<int>(vl614::kRadioRows));
  m_progress->setValue(0);
  m_progress->setTextVisible(false);
  m_counter = new QLabel(QStringLiteral("0"), this);
  m_counter->setProperty("controlId", kIdCounter);
  m_counter->setAlignment(Qt::AlignCenter);
  m_counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_counter->setMinimumWidth(48);
  m_ok = new QPushButton(tr("OK"), this);
  m_ok->setObjectName(QStringLiteral("ok"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(tr("Cancel"), this);
  m_cancel->setObjectName(QStringLiteral("cancel"));
  connect(m_ok, &QPushButton::clicked, this, &CProcessDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CProcessDlg::reject);

  auto* bar = new QHBoxLayout;
  bar->addWidget(m_progress, 1);
  bar->addWidget(m_counter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  buttons->addStretch();
  m_step = new QLabel(this);
  m_step->setObjectName(QStringLiteral("step"));
  // Hidden until SetStep names a backup or read-back step; a plain transfer never shows it.
  m_step->hide();
  m_target = new QLabel(this);
  m_target->setObjectName(QStringLiteral("target"));
  // Plain text, so a document name containing markup characters appears exactly as typed.
  m_target->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setSpacing(14);
  layout->addWidget(m_target);
  layout->addWidget(m_step);
  layout->addLayout(bar);
  if (direction == vl614::link::Direction::Write) {
    m_verify = new QCheckBox(tr("&Verify after writing"), this);
    m_verify->setObjectName(QStringLiteral("verify"));
    m_verify->setAccessibleName(tr("Verify after writing"));
    m_verify->setToolTip(tr("Read the radio back after this write and compare it with the document"));
    // Only a write gets the box; its tick starts from the stored choice, and nothing here stores
    // it back, so it governs this write alone.
    m_verify->setChecked(VerifyAfterWrite());
    layout->addWidget(m_verify);
  }
  layout->addLayout(buttons);
  // 206 x 73 dialog units, with room for the document and port lines.
  setFixedSize(qMax(sizeHint().width(), 340), qMax(sizeHint().height(), 120));
}

void CProcessDlg::SetTarget(const QString& document, const QString& port) {
  m_target->setText(tr("Document: %1").arg(document) + QLatin1Char('\n') + tr("Port: %1").arg(port));
  // A long file name widens the dialog instead of being cut.
  setFixedSize(qMax(qMax(sizeHint().width(), 340), width()), qMax(sizeHint().height(), 120));
}

// m_verify is null for a read, so a read always answers false.
bool CProcessDlg::VerifyThisWrite() const { return m_verify && m_verify->isChecked(); }

void CProcessDlg::SetPosition(int position) {
  m_progress->setValue(position);
  m_counter->setText(QString::number(position));
}

void CProcessDlg::SetStep(int step) {
  switch (vl614::link::JobStep(step)) {
    case vl614::link::JobStep::Backup: m_step->setText(tr("Backing up the radio's memory...")); break;
    case vl614::link::JobStep::Verify: m_step->setText(tr("Reading back what was written...")); break;
    case vl614::link::JobStep::Transfer:
      // While the label is hidden this returns before show and SetPosition(0), so a plain transfer
      // keeps its bar; after a backup step has shown the label, Transfer is named and the bar
      // restarts.
      if (m_step->isHidden()) return;  // a plain transfer: nothing to name
      m_step->setText(m_direction == vl614::link::Direction::Read ? tr("Reading...") : tr("Writing..."));
      break;
  }
  // Each named step starts the bar and the counter again from 0.
  m_step->show();
  SetPosition(0);
}

void CProcessDlg::accept() {
  // OK once: it stays disabled until the dialog goes.
  if (m_started) return;
  m_started = true;
  m_ok->setEnabled(false);
  if (m_verify) m_verify->setEnabled(false);
  // OK is now disabled, so focus moves to Cancel, the one button still of use.
  m_cancel->setFocus(Qt::OtherFocusReason);
  emit startRequested();
}

void CProcessDlg::reject() {
  // Set on every path, so Cancelled() is true even when the dialog closed before OK.
  m_bCancel = true;
  if (!m_started || m_ended) {
    // Nothing was sent: the dialog goes.
    QDialog::reject();
    // The dialog deletes itself, so holders keep it only through a guarded pointer.
    deleteLater();
    return;
  }
  // The dialog stays open; the transfer's end closes it through End.
  emit cancelRequested();
}

void CProcessDlg::End() {
  // Set before closing so that a later Cancel or close takes the plain closing path instead of
  // asking the transfer to stop again.
  m_ended = true;
  // QDialog::done is called directly, since the overridden accept would start a transfer.
  QDialog::done(QDialog::Accepted);
  deleteLater();
}

void CProcessDlg::closeEvent(QCloseEvent* event) {
  // The close box is Cancel; a running transfer stops at its next check and
  // then the dialog goes.
  if (m_started && !m_ended) {
    // Ignored so the window stays up until End closes it.
    event->ignore();
    reject();
    return;
  }
  QDialog::closeEvent(event);
}
