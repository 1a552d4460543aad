#include "editor/ProductInfoDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "messages/Messages.h"
#include "model/Band.h"
#include "settings/IniFile.h"

namespace {

constexpr int kMaxTypes = 19;
const char* const kCustomEnglish = "Customize";
const char* const kCustomChinese = "自定义";

// The limit boxes: typing stops at three characters, but a longer value put
// into the box (a band edge above 999 MHz read from an image) is shown whole
// and can still be shortened.
class CLimitEdit : public QLineEdit {
 public:
  static constexpr int kTypingLimit = int(vl614::kBandEdgeDigits);
  explicit CLimitEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& now) {
      if (now.size() <= kTypingLimit || now.size() <= m_before.size()) return;
      setText(m_before);  // the box was full: the typed text is refused
      setCursorPosition(m_beforeCursor);
    });
  }

 protected:
  // The text before each user edit (keys, input method, paste from the
  // context menu, drop), for the check above.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::Drop:
        m_before = text();
        m_beforeCursor = cursorPosition();
        break;
      default:
        break;
    }
    return QLineEdit::event(e);
  }

 private:
  QString m_before;
  int m_beforeCursor = 0;
};

QString IniValue(const std::string& section, const std::string& key) {
  return QString::fromStdString(app::TheSession().iniFile.Text(app::TheSession().iniFile.GetString(section, key, "")));
}

}  // namespace

CProductInfoDlg::CProductInfoDlg(QWidget* parent) : CProgramDialog(parent) {
  setWindowTitle(tr("Product Information"));
  SetHelpTopic(QStringLiteral("product.html"));
  setProperty("controlId", cmd::kProductInfo);  // F1 on OK or Cancel
  setFont(QFont(QStringLiteral("Times New Roman"), 9));

  auto* group = new QGroupBox(tr("Type Setting"), this);
  m_type = new QComboBox(group);
  m_field = new QComboBox(group);
  m_low = new CLimitEdit(group);
  m_high = new CLimitEdit(group);
  // The limit boxes read as a range: "400 - 470 MHz".
  m_dash = new QLabel(QStringLiteral("-"), group);
  m_unit = new QLabel(QStringLiteral("MHz"), group);
  m_ok = new QPushButton(tr("OK"), this);
  m_cancel = new QPushButton(tr("Cancel"), this);

  const struct {
    QWidget* control;
    int id;
    const char* name;
  } controls[] = {{m_type, kIdType, "type"}, {m_field, kIdField, "field"}, {m_low, kIdLow, "low"},
                  {m_high, kIdHigh, "high"}, {m_ok, 1, "ok"},             {m_cancel, 2, "cancel"}};
  for (const auto& c : controls) {
    c.control->setProperty("controlId", c.id);
    c.control->setObjectName(QLatin1String(c.name));
  }

  for (QComboBox* list : {m_type, m_field}) {
    list->setEditable(false);
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  for (QLineEdit* box : {m_low, m_high}) {
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->hide();
  }
  m_dash->hide();
  m_unit->hide();

  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(tr("Type"), group), 0, 0);
  grid->addWidget(m_type, 0, 1, 1, 4);
  grid->addWidget(new QLabel(tr("Field"), group), 1, 0);
  grid->addWidget(m_field, 1, 1, 1, 4);
  grid->addWidget(m_low, 2, 1);
  grid->addWidget(m_dash, 2, 2);
  grid->addWidget(m_high, 2, 3);
  grid->addWidget(m_unit, 2, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  m_ok->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);

  // 155 x 109 dialog units of its font: room for the title in the window's
  // caption from the first opening on.
  const QFontMetrics fm(font());
  const int baseX =
      (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
  const QSize template155x109(155 * baseX / 4, 109 * fm.height() / 8);
  resize(sizeHint().expandedTo(template155x109));

  connect(m_field, &QComboBox::currentIndexChanged, this, &CProductInfoDlg::OnBandChanged);
  connect(m_ok, &QPushButton::clicked, this, &CProductInfoDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CProductInfoDlg::reject);
}

void CProductInfoDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) InitDialog();
  QDialog::showEvent(event);
}

bool CProductInfoDlg::IsCustomEntry(const QString& text) const {
  return text == QLatin1String(kCustomEnglish) || text == QString::fromUtf8(kCustomChinese);
}

void CProductInfoDlg::ShowLimitBoxes(bool show) {
  for (QWidget* w : {static_cast<QWidget*>(m_low), static_cast<QWidget*>(m_dash), static_cast<QWidget*>(m_high),
                     static_cast<QWidget*>(m_unit)})
    w->setVisible(show);
}

void CProductInfoDlg::OnBandChanged() { ShowLimitBoxes(IsCustomEntry(m_field->currentText())); }

void CProductInfoDlg::InitDialog() {
  m_type->clear();
  for (int n = 1; n <= kMaxTypes; ++n) {
    const QString name = IniValue("Setup", "Type" + std::to_string(n));
    if (name.isEmpty()) break;
    m_type->addItem(name);
  }
  m_type->setCurrentIndex(m_type->count() > 0 ? 0 : -1);

  // The bands of the type selected on opening, always the first ("Field1",
  // also when no type is listed), then the custom entry.
  m_field->clear();
  for (const std::string& band : vl614::OfferedBands(app::TheSession().iniFile))
    m_field->addItem(QString::fromStdString(band));
  const int custom = m_field->count();
  m_field->addItem(app::TheSession().IsChinese() ? QString::fromUtf8(kCustomChinese) : QLatin1String(kCustomEnglish));

  // The current band: the first entry that begins with it, searching from
  // the second entry round to the first.
  // The band of the document it works on (without one, the band it showed last).
  if (m_doc) m_band = m_doc->Band();
  const QString current = QString::fromStdString(vl614::FormatBandEntry(m_band.lowMHz, m_band.highMHz));
  int found = -1;
  for (int k = 0; k < m_field->count() && found < 0; ++k) {
    const int i = (1 + k) % m_field->count();
    if (m_field->itemText(i).startsWith(current, Qt::CaseInsensitive)) found = i;
  }
  if (found >= 0) {
    m_field->setCurrentIndex(found);
    ShowLimitBoxes(false);
  } else {
    m_field->setCurrentIndex(custom);
    m_nCustomLow = unsigned(m_band.lowMHz);
    m_nCustomHigh = unsigned(m_band.highMHz);
    ShowLimitBoxes(true);
  }
  m_low->setText(QString::number(m_nCustomLow));
  m_high->setText(QString::number(m_nCustomHigh));
  // Every opening starts at the first control.
  m_type->setFocus(Qt::OtherFocusReason);
}

void CProductInfoDlg::accept() {
  const QString band = m_field->currentText();
  const bool custom = IsCustomEntry(band);
  const vl614::Language language = app::TheSession().DisplayLanguage();

  int high = 0, low = 0;
  const bool highOk = vl614::ReadBandEdge(m_high->text().toStdString(), high);
  const bool lowOk = vl614::ReadBandEdge(m_low->text().toStdString(), low);
  if (custom && (!lowOk || !highOk)) {
    app::MessageBox(this, QString::fromStdString(std::string(vl614::Text(vl614::MessageId::BandBoxesNotWhole, language))),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
    QLineEdit* bad = lowOk ? m_high : m_low;
    bad->setFocus(Qt::OtherFocusReason);
    bad->selectAll();
    return;
  }
  // A box that does not hold a whole number keeps its last value.
  if (highOk) m_nCustomHigh = unsigned(high);
  if (lowOk) m_nCustomLow = unsigned(low);

  vl614::BandState state = m_band;
  if (!custom) {
    int lowMHz = m_band.lowMHz, highMHz = m_band.highMHz;
    vl614::ParseBandEntry(band.toStdString(), lowMHz, highMHz);
    state.SetEdges(lowMHz, highMHz);
  } else {
    if (vl614::CheckBandEdges(int(m_nCustomLow), int(m_nCustomHigh)) != vl614::BandRefusal::None) {
      app::MessageBox(this, QString::fromStdString(std::string(vl614::Text(vl614::MessageId::BandBoxesReversed, language))),
                      QString(), QMessageBox::Ok, QMessageBox::NoIcon);
      return;
    }
    state.SetEdges(int(m_nCustomLow), int(m_nCustomHigh));
  }
  m_band = state;

  const std::string title =
      vl614::BuildTitle(app::TheSession().iniFile.Text(app::TheSession().iniFile.GetString(app::TheSession().language, "AppName", "")),
                        m_type->currentText().toStdString(), state.lowMHz, state.highMHz, app::TheSession().DisplayLanguage(),
                        vl614::TitleForm::ProductInfo);
  m_title = QString::fromStdString(title);
  app::SetMainWindowTitle(m_title);
  if (m_doc) {
    const auto undo = m_doc->RecordUndo(tr("Product Information"));
    m_doc->SetBand(state, m_title);
  }
  QDialog::accept();
}
