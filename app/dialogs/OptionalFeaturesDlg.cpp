/*
 * Edits the optional feature fields of a radio image through three kinds of controls: lists, two
 * code boxes and check boxes. Each control is built from its field definition and kept in
 * m_controls, keyed by FieldId. SetImage must be called before the dialog is shown. A
 * non-spontaneous show then fills the controls from ReadFeatures. accept reads the image's values
 * again, overlays the controls' state and writes everything back with WriteFeatures. Each code box
 * keeps the bytes it was filled from, so an untouched box writes those bytes back exactly,
 * unreadable ones included.
 */
#include "dialogs/OptionalFeaturesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QValidator>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "model/Features.h"

using vl614::FieldCodec;
using vl614::FieldId;

namespace {

// This is the Unicode replacement character, which stands in a code box for a byte the image held
// that cannot be shown.
const QChar kUnreadable(0xFFFD);

// Bytes the text takes in a code field (a character the image held that is
// not readable counts as the one byte it stands for); -1 when a character
// cannot be stored at all.
int CodeLength(const QString& text) {
  QString readable = text;
  const int unreadable = int(readable.count(kUnreadable));
  readable.remove(kUnreadable);
  std::string bytes;
  if (!vl614::CodeBytes(readable.toStdString(), bytes)) return -1;
  return int(bytes.size()) + unreadable;
}

// A code box takes any character the radio can store, as long as the whole
// text fits the field's bytes: a character that would not fit is refused
// whole, never cut.
class CodeValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const int length = CodeLength(input);
    // An edit that would overflow the field returns Invalid, so the whole keystroke or paste is
    // refused rather than cut. setMaxLength also caps the box in UTF-16 units.
    return length >= 0 && length <= int(vl614::CodeWidth()) ? Acceptable : Invalid;
  }
};

// The labels, translated with the rest of the dialog.
QString Label(FieldId id) {
  switch (id) {
    case FieldId::TimeOutTimer: return COptionalFeaturesDlg::tr("Time-Out Timer");
    case FieldId::TotPreAlert: return COptionalFeaturesDlg::tr("TOT Pre-Alert");
    case FieldId::SquelchLevel: return COptionalFeaturesDlg::tr("Squelch Level");
    case FieldId::VoiceAnnunciation: return COptionalFeaturesDlg::tr("Voice Annunciation");
    case FieldId::Vox: return COptionalFeaturesDlg::tr("Vox");
    case FieldId::VoxGainLevel: return COptionalFeaturesDlg::tr("Vox Gain Level");
    case FieldId::VoxDelayTime: return COptionalFeaturesDlg::tr("Vox Delay Time");
    case FieldId::PttId: return COptionalFeaturesDlg::tr("PTT ID");
    case FieldId::IdCode: return COptionalFeaturesDlg::tr("ID Code");
    case FieldId::StunCode: return COptionalFeaturesDlg::tr("Stun Code");
    case FieldId::Beep: return COptionalFeaturesDlg::tr("Beep");
    case FieldId::BatterySaver: return COptionalFeaturesDlg::tr("Battery Saver");
    case FieldId::RemoveStunCode: return COptionalFeaturesDlg::tr("Remove Stun Code");
    // Fields not listed here fall back to the untranslated label of their definition.
    default: return QString::fromStdString(vl614::Field(id).label);
  }
}

// The controls in the order of the dialog (and of the Tab key): the lists
// down the left, then PTT ID, the codes and the check boxes on the right.
const FieldId kLeft[] = {FieldId::TimeOutTimer, FieldId::TotPreAlert,  FieldId::SquelchLevel,
                         FieldId::VoiceAnnunciation, FieldId::Vox,     FieldId::VoxGainLevel,
                         FieldId::VoxDelayTime};
const FieldId kRight[] = {FieldId::PttId, FieldId::IdCode, FieldId::StunCode};
const FieldId kChecks[] = {FieldId::Beep, FieldId::BatterySaver, FieldId::RemoveStunCode};

}  // namespace

COptionalFeaturesDlg::COptionalFeaturesDlg(QWidget* parent) : CProgramDialog(parent) {
  setWindowTitle(tr("Optional Features"));
  setObjectName(QStringLiteral("optionalFeatures"));
  setProperty("controlId", cmd::kOptionalFeatures);  // F1 on OK or Cancel
  SetHelpTopic(QStringLiteral("features.html"));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(2, 16);
  QList<QWidget*> tabOrder;
  // Each control takes its controlId and object name from its field definition and is registered
  // in m_controls. When it has a separate label, the label goes in column col and the control in
  // col + 1. Columns 0 and 1 form the left side, column 2 is a 16-pixel gap, and columns 3 and 4
  // form the right side.
  auto place = [&](FieldId id, QWidget* control, int row, int col, bool label) {
    const vl614::FieldDef& f = vl614::Field(id);
    control->setProperty("controlId", f.controlId);
    control->setObjectName(QLatin1String(f.key));
    m_controls.insert(int(id), control);
    if (label) {
      auto* text = new QLabel(Label(id), this);
      text->setBuddy(control);
      grid->addWidget(text, row, col);
    }
    grid->addWidget(control, row, col + 1);
    tabOrder << control;
  };
  // Every list is built the same way; the field id plays no part.
  auto makeList = [this](FieldId id) {
    auto* list = new QComboBox(this);
    list->setEditable(false);
    list->setMaxVisibleItems(12);
    list->setMinimumContentsLength(6);
    Q_UNUSED(id);
    return list;
  };
  int row = 0;
  for (FieldId id : kLeft) place(id, makeList(id), row++, 0, true);
  row = 0;
  place(FieldId::PttId, makeList(FieldId::PttId), row++, 3, true);
  for (FieldId id : {FieldId::IdCode, FieldId::StunCode}) {
    auto* box = new QLineEdit(this);
    box->setMaxLength(int(vl614::CodeWidth()));
    box->setValidator(new CodeValidator(box));
    place(id, box, row++, 3, true);
  }
  for (FieldId id : kChecks) {
    auto* check = new QCheckBox(Label(id), this);
    // A check box shows its label as its own text, so it gets no separate label.
    place(id, check, row++, 3, false);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);

  QDialogButtonBox* buttons = MakeOkCancel(Qt::Horizontal);
  m_ok = buttons->findChild<QPushButton*>(QStringLiteral("ok"));
  m_cancel = buttons->findChild<QPushButton*>(QStringLiteral("cancel"));
  tabOrder << m_ok << m_cancel;
  // This chains Tab through the controls in creation order and ends with OK, then Cancel.
  for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addWidget(buttons);
  // The dialog's size follows its layout, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// qobject_cast returns null for an absent id or a control of another kind. InitDialog and accept
// rely on this to tell lists, check boxes and code boxes apart.
QComboBox* COptionalFeaturesDlg::List(FieldId id) const { return qobject_cast<QComboBox*>(m_controls.value(int(id))); }
QCheckBox* COptionalFeaturesDlg::CheckBox(FieldId id) const {
  return qobject_cast<QCheckBox*>(m_controls.value(int(id)));
}
QLineEdit* COptionalFeaturesDlg::CodeBox(FieldId id) const {
  return qobject_cast<QLineEdit*>(m_controls.value(int(id)));
}

void COptionalFeaturesDlg::showEvent(QShowEvent* event) {
  // A show sent by the window system, such as restoring a minimised window, is spontaneous. It
  // skips the refill, so the user's pending edits survive it.
  if (!event->spontaneous()) InitDialog();
  QDialog::showEvent(event);
}

void COptionalFeaturesDlg::InitDialog() {
  // Without an image, an empty one is read, so the dialog still shows its default values.
  const vl614::RadioImage empty{};
  const vl614::FeatureValues values = vl614::ReadFeatures(m_image ? *m_image : empty, app::TheSession().DisplayLanguage());
  for (FieldId id : vl614::FeatureControls()) {
    const vl614::FieldValue& v = values[id];
    if (QComboBox* list = List(id)) {
      list->clear();
      for (const std::string& entry : vl614::FieldEntries(id, app::TheSession().DisplayLanguage())) list->addItem(QString::fromStdString(entry));
      list->setCurrentIndex(v.index);  // -1: a value without an entry shows no selection
    } else if (QCheckBox* check = CheckBox(id)) {
      check->setChecked(v.checked);
    } else if (QLineEdit* box = CodeBox(id)) {
      // The raw bytes and the text made from them are both kept, so accept can tell whether the
      // user changed the box.
      const QString shown = QString::fromStdString(vl614::CodeText(v.text));
      m_codeBytes.insert(int(id), v.text);
      m_codeShown.insert(int(id), shown);
      box->setText(shown);
    }
  }
  // Focus goes to the first feature control on every refill.
  if (QWidget* first = m_controls.value(int(vl614::FeatureControls().front()))) first->setFocus();
}

void COptionalFeaturesDlg::accept() {
  // Without an image there is nothing to write, so OK just closes.
  if (!m_image) {
    QDialog::accept();
    return;
  }
  // Starting from the image's current values keeps anything the controls do not cover.
  vl614::FeatureValues values = vl614::ReadFeatures(*m_image, app::TheSession().DisplayLanguage());
  for (FieldId id : vl614::FeatureControls()) {
    vl614::FieldValue& v = values[id];
    if (QComboBox* list = List(id)) {
      v.index = list->currentIndex();
    } else if (QCheckBox* check = CheckBox(id)) {
      v.checked = check->isChecked();
    } else if (QLineEdit* box = CodeBox(id)) {
      // An unchanged box writes back its original bytes, so unreadable bytes survive a round trip
      // unaltered.
      if (box->text() == m_codeShown.value(int(id))) {
        v.text = m_codeBytes.value(int(id));
        continue;
      }
      std::string bytes;
      if (!vl614::CodeBytes(box->text().toStdString(), bytes)) {
        // Only a character the image held unreadable can get here.
        app::MessageBox(this,
                        tr("%1 holds a character that cannot be stored (%2). Please delete it.")
                            .arg(Label(id), kUnreadable),
                        app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
        box->setFocus(Qt::OtherFocusReason);
        // Returning here skips WriteFeatures, so a refused code leaves the image untouched and the
        // dialog open.
        return;
      }
      v.text = bytes;
    }
  }
  // The image is written once, after every code box has passed.
  vl614::WriteFeatures(*m_image, values);
  QDialog::accept();
}

void ShowOptionalFeatures(QWidget* parent, CProgramDoc* doc) {
  if (!doc) return;
  // An OK that changed the image is one undo step and marks the document
  // modified; one that changed nothing is neither.
  const auto undo = doc->RecordUndo(COptionalFeaturesDlg::tr("Optional Features"));
  COptionalFeaturesDlg dlg(parent);
  // The image is set before exec, so the show's InitDialog reads this document's image.
  dlg.SetImage(&doc->Image());
  dlg.exec();
}
