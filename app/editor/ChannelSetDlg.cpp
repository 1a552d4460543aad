/*
 * Builds the New from Channel Set dialog. It keeps its own copy of the sets and lists them in that
 * order, so a row's index is the index of its set. Sets that carry a problem are still listed, but
 * with their raw band text and the problem in place of the description. The first row starts
 * selected, and OK, Enter or a double click accepts. The caller then reads the choice through
 * Selected().
 */
#include "editor/ChannelSetDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Commands.h"
#include "base/Globals.h"
#include "model/Band.h"

// The sets are moved into m_sets, which lives as long as the dialog, so Selected() can return a
// pointer into it.
CChannelSetDlg::CChannelSetDlg(std::vector<vl614::ChannelSet> sets, const QString& userFolder, QWidget* parent)
    : CProgramDialog(parent, cmd::kNewFromChannelSet), m_sets(std::move(sets)) {
  setObjectName(QStringLiteral("ChannelSetDlg"));
  setWindowTitle(tr("New from Channel Set"));
  SetHelpTopic(QStringLiteral("channelsets.html"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  const vl614::Language language = app::TheSession().DisplayLanguage();

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("&Channel sets (a new document is made from the one selected):"), this);
  layout->addWidget(label);
  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("sets"));
  m_list->setAccessibleName(tr("Channel sets"));
  m_list->setRootIsDecorated(false);
  m_list->setAllColumnsShowFocus(true);
  // The description last: it is the longest.
  m_list->setHeaderLabels({tr("Name"), tr("Band"), tr("From"), tr("Description")});
  label->setBuddy(m_list);
  // A set with a problem has no usable band, so its band column shows the text as written instead
  // of formatting its edges.
  for (const vl614::ChannelSet& set : m_sets) {
    const QString band = set.problem.empty()
                             ? QString::fromStdString(vl614::FormatBandEntry(set.band.lowMHz, set.band.highMHz))
                             : QString::fromStdString(set.bandText);
    const QString description = set.problem.empty()
                                    ? QString::fromStdString(set.Description(language))
                                    : tr("Cannot be used: %1").arg(QString::fromStdString(set.problem));
    auto* item = new QTreeWidgetItem(
        m_list, {QString::fromStdString(set.name), band, set.user ? tr("your folder") : tr("built-in"), description});
    // The tooltip on the name shows the set's file with the platform's separators, to tell apart
    // sets with the same name.
    item->setToolTip(0, QDir::toNativeSeparators(QString::fromStdString(set.file.string())));
    item->setToolTip(3, description);
  }
  // With no sets nothing is selected, Selected() returns null, and New stays disabled further
  // down.
  if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));
  // Only the first three columns are fitted to their contents. The description, the longest, is
  // left to take the remaining width.
  for (int c = 0; c < 3; ++c) m_list->resizeColumnToContents(c);
  m_list->setMinimumSize(640, 220);
  layout->addWidget(m_list, 1);

  auto* where = new QLabel(tr("Your own sets (a CSV channel table of this program with a \"# Band: LOW-HIGH\" line "
                              "on top) go in %1")
                               .arg(QDir::toNativeSeparators(userFolder)),
                           this);
  where->setObjectName(QStringLiteral("userFolder"));
  where->setWordWrap(true);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);

  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  m_ok = buttons->addButton(tr("&New"), QDialogButtonBox::AcceptRole);
  m_ok->setObjectName(QStringLiteral("ok"));
  m_ok->setAccessibleName(tr("New document from the selected set"));
  m_ok->setProperty("controlId", 1);
  m_ok->setDefault(true);
  // New is only enabled when there is at least one set. A set with a problem can still be selected
  // and accepted, and the caller receives it as it is.
  m_ok->setEnabled(m_list->topLevelItemCount() > 0);
  QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setAccessibleName(tr("Cancel"));
  cancel->setProperty("controlId", 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // itemActivated covers a double click and Enter on a row, so both accept like New.
  connect(m_list, &QTreeWidget::itemActivated, this, [this] { accept(); });
  layout->addWidget(buttons);
}

void CChannelSetDlg::showEvent(QShowEvent* event) {
  CProgramDialog::showEvent(event);
  // Focus is set after the base show handling, and again on every show, so arrow keys move through
  // the list at once.
  m_list->setFocus(Qt::OtherFocusReason);
}

const vl614::ChannelSet* CChannelSetDlg::Selected() const {
  const QTreeWidgetItem* item = m_list->currentItem();
  // indexOfTopLevelItem takes a non-const item, hence the const_cast. The row index is the set
  // index because items were added in m_sets order and the list is never sorted.
  const int index = item ? m_list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
  if (index < 0 || index >= int(m_sets.size())) return nullptr;
  return &m_sets[std::size_t(index)];
}
