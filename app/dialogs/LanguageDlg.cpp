/*
 * Offers English or Chinese as two exclusive radio buttons, starting from the session's current
 * language. OK compares the selection with the current language and, when they differ, stores the
 * other language in the settings and sets m_bChanged for the caller.
 */
#include "dialogs/LanguageDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/RadioGroup.h"

CLanguageDlg::CLanguageDlg(QWidget* parent) : CProgramDialog(parent, cmd::kLanguage) {
  setWindowTitle(tr("Language"));
  SetHelpTopic(QStringLiteral("language.html"));

  auto* box = new QGroupBox(this);
  m_english = new QRadioButton(tr("English"), box);
  m_english->setProperty("controlId", kEnglishId);
  m_chinese = new QRadioButton(tr("Chinese"), box);
  m_chinese->setProperty("controlId", kChineseId);
  auto* group = new QButtonGroup(this);
  // Button ids 0 and 1 match the m_nLanguage values.
  group->addButton(m_english, 0);
  group->addButton(m_chinese, 1);
  auto* radios = new QVBoxLayout(box);
  radios->setContentsMargins(14, 12, 14, 12);
  radios->setSpacing(10);
  radios->addWidget(m_english);
  radios->addWidget(m_chinese);

  QDialogButtonBox* buttons = MakeOkCancel(Qt::Vertical);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 14, 12, 14);
  layout->setSpacing(14);
  layout->addWidget(box, 1);
  layout->addWidget(buttons, 0, Qt::AlignTop);
  box->setMinimumWidth(150);

  // Exactly one button starts checked, so the button group has a selection from the start.
  m_nLanguage = app::TheSession().IsChinese() ? 1 : 0;
  (m_nLanguage ? m_chinese : m_english)->setChecked(true);
  UseRadioGroupKeys(group);
}

void CLanguageDlg::accept() {
  // This is -1 only when neither button is checked.
  m_nLanguage = m_chinese->isChecked() ? 1 : (m_english->isChecked() ? 0 : -1);
  if (m_nLanguage != (app::TheSession().IsChinese() ? 1 : 0)) {
    m_bChanged = true;
    // Always the language other than the current one.
    const auto other = app::TheSession().IsChinese() ? vl614::Language::English : vl614::Language::Chinese;
    // With only two languages, the language other than the current one is the selected one.
    app::TheSession().iniFile.SetString("Setup", "Language", vl614::SettingOfLanguage(other));
  }
  QDialog::accept();
}
