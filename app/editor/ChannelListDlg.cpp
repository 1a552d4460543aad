/*
 * Builds the Import Channels preview. It shows the imported table cell by cell beside the row
 * numbers, highlights every cell that differs from the document's current table, and lists the
 * rows the import refused. While any row is refused, Import stays disabled until the skip box is
 * checked. After the dialog closes, the caller reads that choice through SkipRefused().
 */
#include "editor/ChannelListDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/Colors.h"
#include "base/Commands.h"
#include "base/Globals.h"

CChannelListDlg::CChannelListDlg(const vl614::ChannelListImport& result, const vl614::ChannelTable& current,
                                 const QString& fileName, QWidget* parent)
    : CProgramDialog(parent, cmd::kImportChannels), m_anyRefused(!result.refused.empty()) {
  setObjectName(QStringLiteral("ChannelListDlg"));
  setWindowTitle(tr("Import Channels"));
  SetHelpTopic(QStringLiteral("channellists.html"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* layout = new QVBoxLayout(this);
  // The explanation depends on which layout the import detected. Only the multi-radio layout
  // places rows by their Location column.
  const QString kind = result.layout == vl614::ChannelListLayout::Chirp
                           ? tr("a channel list of the multi-radio layout: each row goes to the channel its Location names")
                           : tr("a channel table of this program");
  auto* about = new QLabel(tr("%1 is %2. The channel table becomes:").arg(fileName, kind), this);
  about->setWordWrap(true);
  layout->addWidget(about);

  const auto& titles = vl614::ColumnTitles(app::TheSession().DisplayLanguage());
  // The preview has one column more than the channel table, because column 0 holds the row numbers
  // and the vertical header is hidden.
  m_preview = new QTableWidget(vl614::kTableRows, vl614::kTableCols + 1, this);
  m_preview->setObjectName(QStringLiteral("preview"));
  m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One tab stop: the arrows move inside, Tab goes on to the next control.
  m_preview->setTabKeyNavigation(false);
  m_preview->verticalHeader()->hide();
  QStringList header;
  for (const char* t : titles) header << QString::fromUtf8(t);
  m_preview->setHorizontalHeaderLabels(header);
  int changed = 0;
  // Channel table rows and columns are addressed from 1 here, while the widget's are from 0, hence
  // row - 1 in setItem.
  for (int row = 1; row <= vl614::kTableRows; ++row) {
    m_preview->setItem(row - 1, 0, new QTableWidgetItem(QString::number(row)));
    for (int col = 1; col <= vl614::kTableCols; ++col) {
      auto* item = new QTableWidgetItem(QString::fromStdString(result.table.at(row, col)));
      // A cell counts as changed when its imported text differs from the document's current text.
      // Each changed cell adds 1 to the count shown below the table.
      if (result.table.at(row, col) != current.at(row, col)) {
        // Cells the import changes stand out.
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(app::ChangedCellBackground(m_preview->palette()));
        item->setForeground(app::ChangedCellText(m_preview->palette()));
        ++changed;
      }
      m_preview->setItem(row - 1, col, item);
    }
  }
  m_preview->resizeColumnsToContents();
  // The minimum width is everything needed to show all columns without scrolling sideways: the
  // frame on both sides, a vertical scroll bar, and every column sized to its contents. It is
  // never less than 640 pixels.
  int width = 2 * m_preview->frameWidth() + m_preview->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < m_preview->columnCount(); ++c) width += m_preview->columnWidth(c);
  m_preview->setMinimumSize(qMax(640, width), 300);
  layout->addWidget(m_preview, 1);
  auto* summary = new QLabel(changed == 0 ? tr("No channel changes.")
                                          : tr("Cells that change: %1 (highlighted).").arg(changed),
                             this);
  summary->setObjectName(QStringLiteral("summary"));
  layout->addWidget(summary);

  m_refused = new QListWidget(this);
  m_refused->setObjectName(QStringLiteral("refused"));
  // Each refused row is listed with its line number in the file and the reason the import gave for
  // it.
  for (const auto& r : result.refused)
    m_refused->addItem(tr("Line %1: %2").arg(r.line).arg(QString::fromStdString(r.reason)));
  // The refused list and its count label are only laid out when rows were refused. Otherwise the
  // list is hidden but still exists for RefusedList().
  if (m_anyRefused) {
    layout->addWidget(new QLabel(tr("Rows this radio cannot hold: %1").arg(result.refused.size()), this));
    m_refused->setMaximumHeight(120);
    layout->addWidget(m_refused);
  } else {
    m_refused->hide();
  }
  // busyLockKept is only filled when the source layout has no Busy Lock column. The listed
  // channels keep the table's value instead of an imported one.
  if (!result.busyLockKept.empty()) {
    // The layout has no Busy Lock: say which channels keep the table's own.
    auto* kept = new QLabel(tr("The multi-radio layout has no Busy Lock. These channels keep the Busy Lock of the "
                               "channel table: %1")
                                .arg(QString::fromStdString(vl614::ChannelNumberList(result.busyLockKept))),
                            this);
    kept->setObjectName(QStringLiteral("busyLockKept"));
    kept->setWordWrap(true);
    layout->addWidget(kept);
  }
  m_skip = new QCheckBox(tr("&Leave out the refused rows and import the rest"), this);
  m_skip->setObjectName(QStringLiteral("skipRefused"));
  // The skip box only means something when rows were refused, so it is hidden otherwise.
  m_skip->setVisible(m_anyRefused);
  layout->addWidget(m_skip);

  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
  m_import->setObjectName(QStringLiteral("import"));
  m_import->setProperty("controlId", 1);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setProperty("controlId", 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(m_skip, &QCheckBox::toggled, this, &CChannelListDlg::UpdateImportButton);
  // Called once here so the initial state is right before the box is first toggled.
  UpdateImportButton();
}

bool CChannelListDlg::SkipRefused() const { return m_skip->isChecked(); }

void CChannelListDlg::UpdateImportButton() {
  // With refused rows nothing is imported unless the user leaves them out.
  const bool can = !m_anyRefused || m_skip->isChecked();
  // Enabled state and default-button state move together, so Enter presses Import only while it
  // can be pressed.
  m_import->setEnabled(can);
  m_import->setDefault(can);
}
