/*
 * Shows the result of Compare With File. A summary states either that the two are equal or how
 * many differences there are. Below it, each difference is a row of setting label, the open
 * document's value and the file's value, with empty values spelled out. The list is hidden when
 * nothing differs, and the only button is Close.
 */
#include "editor/CompareDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Commands.h"

CCompareDlg::CCompareDlg(const std::vector<vl614::FieldDifference>& differences, const QString& documentName,
                         const QString& fileName, QWidget* parent)
    : CProgramDialog(parent, cmd::kCompareWithFile) {
  setObjectName(QStringLiteral("CompareDlg"));
  setWindowTitle(tr("Compare With File"));
  SetHelpTopic(QStringLiteral("compare.html"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* layout = new QVBoxLayout(this);
  // These captions become the headers of the two value columns, so each column names its source.
  const QString first = tr("Open document: %1").arg(documentName), second = tr("File: %1").arg(fileName);
  m_summary = new QLabel(differences.empty() ? tr("The open document %1 and the file %2 are equal.").arg(documentName, fileName)
                                             : tr("Differences between the open document %1 and the file %2: %3")
                                                   .arg(documentName, fileName)
                                                   .arg(differences.size()),
                         this);
  m_summary->setObjectName(QStringLiteral("summary"));
  m_summary->setWordWrap(true);
  layout->addWidget(m_summary);

  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("differences"));
  m_list->setRootIsDecorated(false);
  m_list->setAlternatingRowColors(true);
  m_list->setHeaderLabels({tr("Setting"), first, second});
  // An empty value is shown as "(empty)" so that it reads as a value and not as a missing cell.
  const QString empty = tr("(empty)");
  for (const auto& d : differences) {
    auto* item = new QTreeWidgetItem(m_list, {QString::fromStdString(d.label), d.first.empty() ? empty : QString::fromStdString(d.first),
                                              d.second.empty() ? empty : QString::fromStdString(d.second)});
    // Each row keeps its difference's key under Qt::UserRole, where code holding the list can find
    // which field a row stands for.
    item->setData(0, Qt::UserRole, QString::fromStdString(d.key));
  }
  for (int c = 0; c < 3; ++c) m_list->resizeColumnToContents(c);
  m_list->setMinimumSize(560, 320);
  // With no differences only the summary is shown, and the list is hidden.
  m_list->setVisible(!differences.empty());
  layout->addWidget(m_list, 1);

  auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  // Close has the reject role, so Escape and the window's close button end the dialog the same
  // way.
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  close->setProperty("controlId", 2);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The minimum width is only set when the summary is the whole content, so a lone sentence does
  // not leave a very narrow window.
  if (differences.empty()) setMinimumWidth(360);
}
