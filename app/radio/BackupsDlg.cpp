/*
 * Builds the modeless backups window: a list of the backups folder's entries, newest first, beside
 * buttons that hand the chosen backup's file to the owner through signals. Refresh rebuilds the
 * list from ListBackups, finds the previously chosen file again and sets the status line.
 * UpdateButtons enables the buttons from the current item's readable flag and from the document
 * and transfer states given by SetCommandStates. The list is built on construction and again
 * whenever radio activity changes while no job runs and the dialog is shown. Each item keeps its
 * file and its readability as data of its first column.
 */
#include "radio/BackupsDlg.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Commands.h"
#include "base/Globals.h"
#include "model/Band.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"

namespace {
// Item data: the backup's file, and whether it can be opened.
constexpr int kFileRole = Qt::UserRole;
// True when the entry came with no problem text; only such items enable Open, Compare and Write.
constexpr int kReadableRole = Qt::UserRole + 1;
}  // namespace

CBackupsDlg::CBackupsDlg(QWidget* parent) : CProgramDialog(parent, cmd::kBackups) {
  setObjectName(QStringLiteral("BackupsDlg"));
  setWindowTitle(tr("Backups"));
  SetHelpTopic(QStringLiteral("backups.html"));
  setModal(false);

  m_folderText = new QLabel(this);
  m_folderText->setObjectName(QStringLiteral("folder"));
  m_folderText->setTextFormat(Qt::PlainText);
  m_folderText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_folderText->setWordWrap(true);

  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("backups"));
  m_list->setAccessibleName(tr("Radio backups, newest first"));
  m_list->setColumnCount(kColumns);
  m_list->setHeaderLabels({tr("Date and Time"), tr("Port"), tr("Band"), tr("Channels in Use"), tr("ID Code"),
                           tr("Problem")});
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setSortingEnabled(false);  // newest first, as listed
  m_list->header()->setStretchLastSection(true);
  connect(m_list, &QTreeWidget::currentItemChanged, this, &CBackupsDlg::UpdateButtons);
  // Activating a row acts as Open, but only while Open is enabled, so an unreadable backup or a
  // running transfer makes it do nothing.
  connect(m_list, &QTreeWidget::itemActivated, this, [this] {
    if (m_open->isEnabled()) m_open->click();
  });

  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("status"));
  m_status->setTextFormat(Qt::PlainText);
  m_status->setWordWrap(true);

  // No button becomes the dialog's default when it takes focus, because autoDefault is off.
  auto button = [this](const QString& text, const char* name, const QString& tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setToolTip(tip);
    // "&Open", "打开(&O)": the name without its access key.
    b->setAccessibleName(QString(text).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&"))));
    return b;
  };
  m_open = button(tr("&Open"), "open", tr("Open the backup as a new, untitled document"));
  m_compare = button(tr("Co&mpare"), "compare", tr("List every difference between the active document and the backup"));
  m_write = button(tr("&Write to Radio..."), "write", tr("Open the backup as a new document and write it into the radio"));
  m_folder = button(tr("Show &Folder"), "showFolder", tr("Show the folder the backups are kept in"));
  m_close = button(tr("Close"), "close", QString());
  connect(m_open, &QPushButton::clicked, this, [this] {
    // The readable file is looked up again at the click; an empty result emits nothing.
    if (const QString f = ChosenReadable(); !f.isEmpty()) emit openRequested(f);
  });
  connect(m_compare, &QPushButton::clicked, this, [this] {
    if (const QString f = ChosenReadable(); !f.isEmpty()) emit compareRequested(f);
  });
  connect(m_write, &QPushButton::clicked, this, [this] {
    if (const QString f = ChosenReadable(); !f.isEmpty()) emit writeRequested(f);
  });
  connect(m_folder, &QPushButton::clicked, this, [this] { OpenBackupsFolder(this); });
  connect(m_close, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {m_open, m_compare, m_write, m_folder}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(m_close);
  auto* middle = new QHBoxLayout;
  middle->addWidget(m_list, 1);
  middle->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_folderText);
  layout->addLayout(middle, 1);
  layout->addWidget(m_status);
  resize(760, 400);

  // A finished write (from any window) leaves a new backup to show.
  connect(CRadioActivity::Instance(), &CRadioActivity::changed, this, [this] {
    // A hidden dialog is not listed again here.
    if (CRadioJob::Running() == 0 && isVisible()) Refresh();
  });
  Refresh();
}

void CBackupsDlg::Refresh() {
  // Read before the list is cleared, so the same backup can be found among the new items.
  const QString chosen = CurrentFile();
  const QString folder = BackupsFolder();
  m_folderText->setText(tr("Backups folder: %1").arg(QDir::toNativeSeparators(folder)));
  std::string error;
  const std::vector<vl614::link::BackupEntry> entries =
      vl614::link::ListBackups(QFile::encodeName(folder).toStdString(), app::TheSession().DisplayLanguage(), error);
  m_list->clear();
  QTreeWidgetItem* current = nullptr;
  for (const auto& e : entries) {
    auto* item = new QTreeWidgetItem(m_list);
    const QString file = QFile::decodeName(e.file.c_str());
    // An entry with a problem has no details to show; it stays listed and selectable so its
    // problem can be read.
    const bool readable = e.problem.empty();
    item->setData(kWhen, kFileRole, file);
    item->setData(kWhen, kReadableRole, readable);
    if (readable) {
      item->setText(kWhen, QString::fromStdString(e.when));
      item->setText(kPort, QString::fromStdString(e.port));
      item->setText(kBand, QString::fromStdString(vl614::FormatBandEntry(e.lowMHz, e.highMHz)));
      item->setText(kChannels, QString::number(e.channelsInUse));
      item->setText(kIdCode, QString::fromStdString(e.idCode));
    } else {
      // Only its name tells when and where it was made.
      item->setText(kWhen, QFile::decodeName(e.file.filename().c_str()));
      item->setText(kProblem, QString::fromStdString(e.problem));
      item->setToolTip(kProblem, QString::fromStdString(e.problem));
      // Greyed with the palette's disabled text colour, in every column.
      for (int c = 0; c < kColumns; ++c) item->setForeground(c, m_list->palette().brush(QPalette::Disabled, QPalette::Text));
    }
    item->setToolTip(kWhen, QDir::toNativeSeparators(file));
    // When the chosen file is gone, no item matches and the loops below choose instead.
    if (file == chosen) current = item;
  }
  // The Problem column is left out because it is the last section and stretches.
  for (int c = 0; c < kProblem; ++c) m_list->resizeColumnToContents(c);
  // Else the newest backup that can be opened (or the newest of all).
  for (int i = 0; !current && i < m_list->topLevelItemCount(); ++i)
    if (m_list->topLevelItem(i)->data(kWhen, kReadableRole).toBool()) current = m_list->topLevelItem(i);
  if (!current && m_list->topLevelItemCount() > 0) current = m_list->topLevelItem(0);
  m_list->setCurrentItem(current);
  if (current) current->setSelected(true);
  // An error from the listing wins over the count, even when some entries were listed; the count
  // includes unreadable backups.
  if (!error.empty())
    m_status->setText(QString::fromStdString(error));
  else if (entries.empty())
    m_status->setText(tr("No backups yet: one is kept before every write while Setup > Back Up Radio Before Writing is on."));
  else
    m_status->setText(tr("Backups: %1, newest first.").arg(entries.size()));
  // Called directly so the buttons follow the new current item and the stored states.
  UpdateButtons();
}

void CBackupsDlg::SetCommandStates(bool hasDocument, bool transferRunning) {
  // Stored, so that later changes of the chosen backup apply them too.
  m_hasDocument = hasDocument;
  m_transferRunning = transferRunning;
  UpdateButtons();
}

QString CBackupsDlg::CurrentFile() const {
  const QTreeWidgetItem* item = m_list->currentItem();
  return item ? item->data(kWhen, kFileRole).toString() : QString();
}

QString CBackupsDlg::ChosenReadable() const {
  const QTreeWidgetItem* item = m_list->currentItem();
  // Empty for no current item and for an unreadable one.
  return item && item->data(kWhen, kReadableRole).toBool() ? item->data(kWhen, kFileRole).toString() : QString();
}

void CBackupsDlg::UpdateButtons() {
  const bool readable = !ChosenReadable().isEmpty();
  // Open and Write need no document but wait for a transfer; Compare needs a document and does not
  // wait.
  m_open->setEnabled(readable && !m_transferRunning);
  m_write->setEnabled(readable && !m_transferRunning);
  m_compare->setEnabled(readable && m_hasDocument);
}
