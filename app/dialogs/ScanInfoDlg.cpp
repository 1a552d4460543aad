/*
 * Runs the Scan Information dialog over a radio image. Each showing reads the image into m_values
 * and fills the controls. The Priority list then decides the revert entries and which detail boxes
 * are enabled. The four number boxes share one path: ReadBox parses text into m_values, Step and
 * Leave apply the spin and range rules, and ShowBox writes the value back as text. That path is
 * driven by the arrows, by the Up and Down keys and by focus-out through the event filter. OK
 * checks the enabled boxes and the priority channel before StoreScanInfo writes the image, and
 * ShowScanInfo wraps the whole showing in one undo step.
 */
#include "dialogs/ScanInfoDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"

CSpinArrows::CSpinArrows(QWidget* parent) : QWidget(parent) {
  // The arrows never take the focus, so a click on them leaves the focus in the number box and
  // causes no focus-out Leave there.
  setFocusPolicy(Qt::NoFocus);
  m_up = new QToolButton(this);
  m_down = new QToolButton(this);
  m_up->setArrowType(Qt::UpArrow);
  m_down->setArrowType(Qt::DownArrow);
  m_up->setObjectName(QStringLiteral("up"));
  m_down->setObjectName(QStringLiteral("down"));
  for (QToolButton* b : {m_up, m_down}) {
    b->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down repeats clicked, and each repeat is one more step.
    b->setAutoRepeat(true);
    b->setFixedSize(18, 11);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_up);
  layout->addWidget(m_down);
  connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(+1); });
  connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

CScanInfoDlg::CScanInfoDlg(QWidget* parent) : CProgramDialog(parent) {
  setWindowTitle(tr("Scan Infomation"));
  setObjectName(QStringLiteral("scanInfo"));
  setProperty("controlId", cmd::kScanInfo);  // F1 on OK or Cancel
  SetHelpTopic(QStringLiteral("scan.html"));

  m_priority = new QComboBox(this);
  m_channel = new QLineEdit(this);
  m_lookBackA = new QLineEdit(this);
  m_spinA = new CSpinArrows(this);
  m_lookBackB = new QLineEdit(this);
  m_spinB = new CSpinArrows(this);
  m_revert = new QComboBox(this);
  m_dropout = new QLineEdit(this);
  m_spinDropout = new CSpinArrows(this);
  m_dwell = new QLineEdit(this);
  m_spinDwell = new CSpinArrows(this);

  const struct {
    QWidget* control;
    int id;
    const char* name;
  } controls[] = {{m_priority, kIdPriority, "priority"},       {m_channel, kIdChannel, "priority_channel"},
                  {m_lookBackA, kIdLookBackA, "look_back_a"},  {m_spinA, kIdSpinA, "spin_look_back_a"},
                  {m_lookBackB, kIdLookBackB, "look_back_b"},  {m_spinB, kIdSpinB, "spin_look_back_b"},
                  {m_revert, kIdRevert, "revert"},             {m_dropout, kIdDropout, "dropout_delay"},
                  {m_spinDropout, kIdSpinDropout, "spin_dropout_delay"}, {m_dwell, kIdDwell, "tx_dwell"},
                  {m_spinDwell, kIdSpinDwell, "spin_tx_dwell"}};
  for (const auto& c : controls) {
    // HelpContext walks up from the focused widget to the first controlId, so F1 in one of these
    // controls asks for its own id (1006 in the dropout box). The object names are what findChild
    // looks controls up by.
    c.control->setProperty("controlId", c.id);
    c.control->setObjectName(QLatin1String(c.name));
  }
  for (QComboBox* list : {m_priority, m_revert}) {
    // setMinimumContentsLength keeps each list at least 16 characters wide, however short its
    // current entries are.
    list->setEditable(false);
    list->setMinimumContentsLength(16);
  }
  // Two characters at most; whether they name a valid channel is checked only by OK.
  m_channel->setMaxLength(2);
  // Dropout and dwell take digits only, and the empty text also matches. The look-back boxes hold
  // decimals, so they get no validator and rely on ReadDecimalBox.
  for (QLineEdit* box : {m_dropout, m_dwell})
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  // The filter gives these four boxes their focus-out rule and their Up and Down keys.
  for (QLineEdit* box : {m_lookBackA, m_lookBackB, m_dropout, m_dwell}) box->installEventFilter(this);

  const struct {
    QString label;
    QWidget* control;
    CSpinArrows* spin;
  } rows[] = {{tr("Priority"), m_priority, nullptr},
              {tr("Priority Channel"), m_channel, nullptr},
              {tr("Look Back Time A"), m_lookBackA, m_spinA},
              {tr("Look Back Time B"), m_lookBackB, m_spinB},
              {tr("Revert Channel"), m_revert, nullptr},
              {tr("Dropout Delay Time"), m_dropout, m_spinDropout},
              {tr("Tx Dwell Time"), m_dwell, m_spinDwell}};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  int row = 0;
  for (const auto& r : rows) {
    auto* label = new QLabel(r.label, this);
    // The buddy link is also how BoxName finds the label that names a box in messages.
    label->setBuddy(r.control);
    grid->addWidget(label, row, 0);
    if (r.spin) {
      auto* pair = new QHBoxLayout;
      pair->setSpacing(2);
      // Stretch 1 lets the box take the spare width while the arrows keep their fixed size.
      pair->addWidget(r.control, 1);
      pair->addWidget(r.spin);
      grid->addLayout(pair, row, 1);
    } else {
      grid->addWidget(r.control, row, 1);
    }
    ++row;
  }
  grid->setColumnStretch(1, 1);

  QDialogButtonBox* buttons = MakeOkCancel(Qt::Horizontal);
  m_ok = buttons->findChild<QPushButton*>(QStringLiteral("ok"));
  m_cancel = buttons->findChild<QPushButton*>(QStringLiteral("cancel"));
  // The arrows are left out of the chain; they take no focus anyway.
  const QList<QWidget*> tabOrder{m_priority, m_channel, m_lookBackA, m_lookBackB, m_revert,
                                 m_dropout,  m_dwell,   m_ok,        m_cancel};
  for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addWidget(buttons);
  // The dialog is fixed at its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // InitDialog blocks this signal while it fills the list, so only a new selection runs
  // OnPriorityChanged.
  connect(m_priority, &QComboBox::currentIndexChanged, this, &CScanInfoDlg::OnPriorityChanged);
  const struct {
    CSpinArrows* spin;
    QLineEdit* box;
  } spins[] = {{m_spinA, m_lookBackA}, {m_spinB, m_lookBackB}, {m_spinDropout, m_dropout}, {m_spinDwell, m_dwell}};
  for (const auto& s : spins) {
    QLineEdit* box = s.box;
    // box is copied for each row, so each lambda steps its own box.
    connect(s.spin, &CSpinArrows::stepped, this, [this, box](int step) { Step(box, step); });
  }
}

CSpinArrows* CScanInfoDlg::Spin(int id) const {
  switch (id) {
    case kIdSpinA: return m_spinA;
    case kIdSpinB: return m_spinB;
    case kIdSpinDropout: return m_spinDropout;
    case kIdSpinDwell: return m_spinDwell;
    default: return nullptr;
  }
}

void CScanInfoDlg::showEvent(QShowEvent* event) {
  // Non-spontaneous shows come from show() or exec(). Spontaneous ones come from the window
  // system, such as restoring a minimized window, and must not reload the image over edits not yet
  // stored.
  if (!event->spontaneous()) InitDialog();
  QDialog::showEvent(event);
}

void CScanInfoDlg::done(int result) {
  // Set before the dialog hides, so the focus-out that hiding causes is not taken as leaving a
  // box.
  m_closing = true;
  CProgramDialog::done(result);
}

void CScanInfoDlg::InitDialog() {
  // Cleared for each new showing of the same dialog object.
  m_closing = false;
  // With no image, the values come from a default-constructed image.
  const vl614::RadioImage empty{};
  m_values = vl614::ReadScanInfo(m_image ? *m_image : empty);
  {
    // Without the blocker, clear() and setCurrentIndex would each emit currentIndexChanged and run
    // OnPriorityChanged on a half-filled list.
    const QSignalBlocker block(m_priority);
    m_priority->clear();
    for (const std::string& e : vl614::PriorityEntries(app::TheSession().DisplayLanguage())) m_priority->addItem(QString::fromStdString(e));
    m_priority->setCurrentIndex(m_values.priority);
  }
  // The revert entries depend on the priority mode, so the list is refilled before its index is
  // set.
  FillRevert(m_values.priority);
  m_revert->setCurrentIndex(m_values.revert);
  SetEnabledStates(m_values.priority);
  m_channel->setText(QString::fromStdString(m_values.priorityChannel));
  for (QLineEdit* box : {m_lookBackA, m_lookBackB, m_dropout, m_dwell}) ShowBox(box);
  m_priority->setFocus();
}

void CScanInfoDlg::FillRevert(int priority) {
  // No slot listens to the revert list, so clearing it needs no signal blocker.
  m_revert->clear();
  for (const std::string& e : vl614::RevertEntries(priority, app::TheSession().DisplayLanguage())) m_revert->addItem(QString::fromStdString(e));
}

void CScanInfoDlg::SetEnabledStates(int priority) {
  // Only the priority channel, the two look-back boxes and their arrows follow the mode; dropout,
  // dwell and their arrows stay enabled.
  const bool on = vl614::ScanDetailsEnabled(priority);
  for (QWidget* w : std::initializer_list<QWidget*>{m_channel, m_lookBackA, m_lookBackB, m_spinA, m_spinB})
    w->setEnabled(on);
}

void CScanInfoDlg::OnPriorityChanged(int index) {
  // ChangePriority works on a copy that carries the typed channel text. Of its result, only the
  // priority goes into m_values; the revert goes to the list, and a channel it emptied empties the
  // box.
  vl614::ScanValues v = m_values;
  v.priorityChannel = m_channel->text().toStdString();
  vl614::ChangePriority(v, index);
  m_values.priority = v.priority;
  FillRevert(index);
  m_revert->setCurrentIndex(v.revert);
  SetEnabledStates(index);
  if (v.priorityChannel.empty()) m_channel->clear();
}

bool CScanInfoDlg::ReadBox(QLineEdit* box) {
  const std::string text = box->text().toStdString();
  // Look-back times are decimals, while dropout and dwell are whole numbers. The box pointer picks
  // which m_values field is written.
  if (IsLookBack(box)) {
    double x = 0;
    // On a parse failure, m_values keeps its earlier value.
    if (!vl614::ReadDecimalBox(text, x)) return false;
    (box == m_lookBackA ? m_values.lookBackA : m_values.lookBackB) = x;
    return true;
  }
  int v = 0;
  if (!vl614::ReadWholeBox(text, v)) return false;
  (box == m_dropout ? m_values.dropoutDelay : m_values.txDwell) = v;
  return true;
}

void CScanInfoDlg::ShowBox(QLineEdit* box) {
  if (box == m_lookBackA) box->setText(QString::fromStdString(vl614::FormatLookBack(m_values.lookBackA)));
  if (box == m_lookBackB) box->setText(QString::fromStdString(vl614::FormatLookBack(m_values.lookBackB)));
  if (box == m_dropout) box->setText(QString::number(m_values.dropoutDelay));
  if (box == m_dwell) box->setText(QString::number(m_values.txDwell));
}

QString CScanInfoDlg::BoxName(const QLineEdit* box) const {
  // The label text without its '&' marker, such as "Look Back Time A"; a box with no labelled
  // buddy falls back to its object name.
  for (const QLabel* label : findChildren<QLabel*>())
    if (label->buddy() == box) return label->text().remove(QLatin1Char('&'));
  return box->objectName();
}

void CScanInfoDlg::Step(QLineEdit* box, int step) {
  // A disabled look-back box ignores its arrows and its keys.
  if (!box->isEnabled()) return;
  // A box whose text is not a number steps from its last value.
  ReadBox(box);
  if (IsLookBack(box)) {
    double& x = box == m_lookBackA ? m_values.lookBackA : m_values.lookBackB;
    // The spin rules wrap at the ends. ShowBox then replaces the box text, bad text included, with
    // the new value.
    x = vl614::LookBackSpin(x, step);
  } else {
    int& v = box == m_dropout ? m_values.dropoutDelay : m_values.txDwell;
    v = vl614::DwellSpin(v, step);
  }
  ShowBox(box);
}

void CScanInfoDlg::Leave(QLineEdit* box) {
  // Text that is not a number stays for OK to report.
  if (!ReadBox(box)) return;
  if (IsLookBack(box)) {
    double& x = box == m_lookBackA ? m_values.lookBackA : m_values.lookBackB;
    // LookBackLeave and DwellLeave bring the typed value into range before ShowBox shows it again.
    x = vl614::LookBackLeave(x);
  } else {
    int& v = box == m_dropout ? m_values.dropoutDelay : m_values.txDwell;
    v = vl614::DwellLeave(v);
  }
  ShowBox(box);
}

bool CScanInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (box == m_lookBackA || box == m_lookBackB || box == m_dropout || box == m_dwell)) {
    // Focus-out counts only while the dialog is visible and not closing, so hiding or closing the
    // dialog changes no value.
    if (event->type() == QEvent::FocusOut && isVisible() && !m_closing) {
      Leave(box);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Step(box, key == Qt::Key_Up ? +1 : -1);
        // Selecting the new value lets the next typed digits replace it. Returning true keeps
        // QLineEdit from also handling the key.
        box->selectAll();
        return true;
      }
    }
  }
  // Every other event, F1 included, goes on to the base filter.
  return CProgramDialog::eventFilter(watched, event);
}

void CScanInfoDlg::accept() {
  // A value typed into the box that still has the focus (Enter) goes
  // through the box rule, as a click on OK that leaves the box does.
  if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()))
    if (focused != m_channel && focused->isModified()) Leave(focused);
  // Every number box the priority mode enables must hold a number; the
  // first that does not is named, gets the focus, and nothing is stored. A
  // disabled box is not checked and keeps the value the image holds.
  const vl614::ScanValues stored = vl614::ReadScanInfo(m_image ? *m_image : vl614::RadioImage{});
  // stored comes fresh from the image, so a disabled look-back box gets back the image's value
  // rather than what was typed or stepped before the mode disabled it.
  for (QLineEdit* box : {m_lookBackA, m_lookBackB, m_dropout, m_dwell}) {
    if (!box->isEnabled()) {
      if (box == m_lookBackA) m_values.lookBackA = stored.lookBackA;
      if (box == m_lookBackB) m_values.lookBackB = stored.lookBackB;
      continue;
    }
    // ReadBox writes each box that parses into m_values as the loop goes on.
    if (ReadBox(box)) continue;
    const bool whole = !IsLookBack(box);
    const QString why = QString::fromStdString(vl614::NumberFormatMessage(whole, app::TheSession().DisplayLanguage()));
    // The message is the label, a colon and the reason, for example "Tx Dwell Time: " followed by
    // the whole-number message.
    app::MessageBox(this, tr("%1: %2").arg(BoxName(box), why), app::ApplicationTitle(), QMessageBox::Ok,
                    QMessageBox::Warning);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return;
  }
  // Both lists hold indexes, which are stored as they stand.
  m_values.priority = m_priority->currentIndex();
  m_values.revert = m_revert->currentIndex();
  m_values.priorityChannel = m_channel->text().toStdString();
  // With no image, nothing is checked or stored and the dialog just closes.
  if (!m_image) {
    QDialog::accept();
    return;
  }
  // The channel is checked against the image, which ShowScanInfo encodes from the table before the
  // showing.
  if (!vl614::PriorityChannelValid(*m_image, m_values)) {
    // The selected part of the box goes; the dialog stays open.
    if (m_channel->hasSelectedText()) m_channel->insert(QString());
    // m_values follows the shortened text.
    m_values.priorityChannel = m_channel->text().toStdString();
    app::MessageBox(this, QString::fromStdString(vl614::PriorityChannelMessage(app::TheSession().DisplayLanguage())), app::ApplicationTitle(),
                    QMessageBox::Ok, QMessageBox::Warning);
    m_channel->setFocus(Qt::OtherFocusReason);
    m_channel->selectAll();
    return;
  }
  // This is the only place the image is written. accept then closes through done, which sets
  // m_closing.
  vl614::StoreScanInfo(*m_image, m_values);
  QDialog::accept();
}

void ShowScanInfo(QWidget* parent, CProgramDoc* doc) {
  if (!doc) return;
  // The priority channel check must see what the table shows.
  doc->EncodeImage();
  // An OK that changed the image is one undo step and marks the document
  // modified; one that changed nothing is neither.
  const auto undo = doc->RecordUndo(CScanInfoDlg::tr("Scan Information"));
  // The dialog is declared after undo, so it is destroyed first and the step ends after it is
  // gone. EndStep compares against the snapshot taken after EncodeImage, so only the dialog's own
  // change, if there is one, becomes the step.
  CScanInfoDlg dlg(parent);
  dlg.SetImage(&doc->Image());
  dlg.exec();
}
