/*
 * Edits one label per channel in a grid of line edits. A validator refuses text the label rule
 * refuses as it is typed. accept runs every box through the rule again, with trimming, and keeps
 * the result only if all boxes pass. ShowChannelLabels runs the dialog on a document's labels and,
 * after OK, records an undo step before storing them.
 */
#include "dialogs/ChannelLabelsDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"

namespace {

// Refuses what the label rule refuses while it is typed or pasted (the 33rd
// character, a tab); spaces at the ends are dropped only by OK.
class CLabelValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Returning Invalid, rather than Intermediate, makes Qt reject the keystroke or paste outright.
  // NormaliseLabel works on a copy, so the box's own text, end spaces included, stays as typed.
  State validate(QString& input, int&) const override {
    std::string label = input.toStdString();
    std::string why;
    return vl614::NormaliseLabel(label, why) ? Acceptable : Invalid;
  }
};

}  // namespace

CChannelLabelsDlg::CChannelLabelsDlg(const vl614::ChannelLabels& labels, QWidget* parent)
    : CProgramDialog(parent), m_labels(labels) {
  setWindowTitle(tr("Channel Labels"));
  setObjectName(QStringLiteral("channelLabels"));
  setProperty("controlId", cmd::kChannelLabels);  // F1 on OK or Cancel
  SetHelpTopic(QStringLiteral("labels.html"));

  auto* grid = new QGridLayout;
  constexpr int kRowsPerColumn = 8;
  for (int n = 1; n <= static_cast<int>(vl614::kLabelChannels); ++n) {
    auto* box = new QLineEdit(this);
    // A label is at most 32 characters; a character outside the Basic
    // Multilingual Plane takes two of the box's units, the validator counts
    // characters.
    box->setMaxLength(2 * static_cast<int>(vl614::kMaxLabelChars));
    box->setValidator(new CLabelValidator(box));
    // Each box is at least 16 widths of 'M' wide, whatever the font.
    box->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    box->setText(QString::fromStdString(labels[static_cast<std::size_t>(n - 1)]));
    box->setObjectName(QStringLiteral("label%1").arg(n));
    box->setProperty("controlId", kIdFirstBox + n - 1);
    box->setAccessibleName(tr("CH %1 label").arg(n));
    auto* caption = new QLabel(tr("CH %1").arg(n), this);
    caption->setBuddy(box);
    // Channel n goes to row (n-1) mod 8, and its caption goes to column (n-1)/8 times 2, with the
    // box one column further right. For n = 10 that is row 1, caption column 2 and box column 3.
    const int row = (n - 1) % kRowsPerColumn;
    const int column = (n - 1) / kRowsPerColumn * 2;
    grid->addWidget(caption, row, column);
    grid->addWidget(box, row, column + 1);
    m_boxes[static_cast<std::size_t>(n - 1)] = box;
  }
  // Down the first column, then down the second.
  for (std::size_t i = 1; i < m_boxes.size(); ++i) setTabOrder(m_boxes[i - 1], m_boxes[i]);

  QDialogButtonBox* buttons = MakeOkCancel(Qt::Horizontal);
  // The OK and Cancel buttons made by MakeOkCancel are found by their object names.
  m_ok = buttons->findChild<QPushButton*>(QStringLiteral("ok"));
  m_cancel = buttons->findChild<QPushButton*>(QStringLiteral("cancel"));
  m_ok->setAccessibleName(tr("OK"));
  m_cancel->setAccessibleName(tr("Cancel"));
  setTabOrder(m_boxes.back(), m_ok);
  setTabOrder(m_ok, m_cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("A name for each knob position, up to 32 characters. The radio does not store them; "
                                  "they are kept in a file beside the document."),
                               this));
  // The explanation is the layout's first item; its word wrap is set through its property.
  layout->itemAt(0)->widget()->setProperty("wordWrap", true);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  m_boxes.front()->setFocus();
}

// The labels build up in a local array, so m_labels stays unchanged unless every box passes. The
// first box that fails stops the loop, and only that box is reported.
void CChannelLabelsDlg::accept() {
  vl614::ChannelLabels labels;
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    std::string label = m_boxes[i]->text().toStdString();
    std::string why;
    if (!vl614::NormaliseLabel(label, why, app::TheSession().DisplayLanguage())) {
      app::MessageBox(this, tr("CH %1: %2").arg(i + 1).arg(QString::fromStdString(why)), windowTitle(),
                      QMessageBox::Ok, QMessageBox::Warning);
      m_boxes[i]->setFocus();
      m_boxes[i]->selectAll();
      return;
    }
    // The stored value is the normalised text, with spaces at the ends removed.
    labels[i] = std::move(label);
  }
  m_labels = labels;
  CProgramDialog::accept();
}

// A null document does nothing. The undo step is recorded only after the dialog was accepted, so
// Cancel leaves no undo entry, and the undo object lives until after SetLabels.
void ShowChannelLabels(QWidget* parent, CProgramDoc* doc) {
  if (!doc) return;
  CChannelLabelsDlg dlg(doc->Labels(), parent);
  if (app::CurrentServices().ExecDialog(dlg) != QDialog::Accepted) return;
  const auto undo = doc->RecordUndo(CChannelLabelsDlg::tr("Channel Labels"));
  doc->SetLabels(dlg.Labels());
}
