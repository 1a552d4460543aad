/*
 * Shows the cable check report for one port in a read-only fixed-width text view. Refresh runs the
 * check synchronously into m_report, and Show renders m_report as text in the display language.
 * Probe runs a fresh check and then wakes the radio, updating the same report. Copy takes the text
 * that is currently shown.
 */
#include "dialogs/ConnectionCheckDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "messages/Messages.h"

CConnectionCheckDlg::CConnectionCheckDlg(QWidget* parent, const QString& port)
    : CProgramDialog(parent), m_port(port.isEmpty() ? app::TheSession().portPath : port.toStdString()) {
  setWindowTitle(tr("Connection Check"));
  SetHelpTopic(QStringLiteral("connection.html"));

  m_text = new QPlainTextEdit(this);
  m_text->setReadOnly(true);
  m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_text->setMinimumSize(760, 320);
  m_text->setAccessibleName(tr("Connection check report"));

  auto* buttons = new QDialogButtonBox(this);
  auto* again = buttons->addButton(tr("Check &Again"), QDialogButtonBox::ActionRole);
  m_probe = buttons->addButton(tr("&Wake Radio"), QDialogButtonBox::ActionRole);
  m_probe->setToolTip(tr("Send only the wake-up to the radio on the current port and see whether it answers"));
  auto* copy = buttons->addButton(tr("Co&py"), QDialogButtonBox::ActionRole);
  auto* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  connect(again, &QPushButton::clicked, this, &CConnectionCheckDlg::Refresh);
  connect(m_probe, &QPushButton::clicked, this, &CConnectionCheckDlg::Probe);
  connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(ReportText()); });
  // Close has the reject role, so Close and Escape both end the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_text, 1);
  layout->addWidget(buttons);
  // The constructor runs a check, so the window opens with a report already shown.
  Refresh();
}

QString CConnectionCheckDlg::ReportText() const { return m_text->toPlainText(); }

void CConnectionCheckDlg::Refresh() {
  // The check blocks the GUI thread, so a wait cursor covers it and is removed before the result
  // is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_report = vl614::link::CheckCable(vl614::link::SystemRoots(), app::TheSession().iniFile, app::TheSession().iniFile.FilePath(), m_port);
  QApplication::restoreOverrideCursor();
  Show();
}

void CConnectionCheckDlg::Probe() {
  // The probe starts from a fresh report, and ProbeCurrentPort then adds its result to that same
  // m_report.
  Refresh();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  vl614::link::ProbeCurrentPort(m_report);
  QApplication::restoreOverrideCursor();
  Show();
}

void CConnectionCheckDlg::Show() {
  m_text->setPlainText(QString::fromStdString(vl614::link::FormatCableReport(m_report, app::TheSession().DisplayLanguage())));
}

void ShowConnectionCheck(QWidget* parent, const QString& port) {
  // The dialog runs modally, and its result is ignored.
  CConnectionCheckDlg dlg(parent, port);
  dlg.exec();
}
