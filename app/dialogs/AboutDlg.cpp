/*
 * Builds the About dialog in three columns: the icon on the left, three text lines from the
 * language section of the settings, and a single OK button on the right. Every label carries a
 * "controlId" property, and Line looks a label up by it.
 */
#include "dialogs/AboutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "base/Icons.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CProgramDialog(parent) {
  setWindowTitle(IniString(app::TheSession().language, "About Title"));
  SetHelpTopic(QStringLiteral("about.html"));

  auto* icon = new QLabel(this);
  icon->setProperty("controlId", 1004);
  // The dialog prefers title.ico from the program directory at its first available size. A missing
  // or empty file leaves the pixmap null, so the main icon at 32 x 32 is used instead.
  const QIcon title(app::TheSession().appDir + QStringLiteral("title.ico"));
  QPixmap picture;
  if (!title.isNull() && !title.availableSizes().isEmpty()) picture = title.pixmap(title.availableSizes().first());
  if (picture.isNull()) picture = icons::MainIcon().pixmap(32, 32);
  icon->setPixmap(picture);
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(8);
  const struct {
    int id;
    const char* key;
  } texts[] = {{1001, "Version"}, {1002, "Copyrights"}, {1003, "Copyrights Owner"}};
  for (const auto& t : texts) {
    auto* label = new QLabel(IniString(app::TheSession().language, t.key), this);
    label->setProperty("controlId", t.id);
    label->setObjectName(QStringLiteral("text%1").arg(t.id));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(label);
  }
  lines->addStretch(1);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 12, 16);
  grid->setHorizontalSpacing(16);
  grid->addWidget(icon, 0, 0, Qt::AlignTop);
  grid->addLayout(lines, 0, 1);
  grid->addWidget(buttons, 0, 2, Qt::AlignTop);
  // Only the text column stretches, so the icon and the button keep their size when the dialog is
  // widened.
  grid->setColumnStretch(1, 1);
  grid->setColumnMinimumWidth(1, 220);
  setMinimumHeight(110);
}

// This is a linear search over all child labels, the icon's label with 1004 included. It returns
// the first match, or nullptr when no label has that id.
QLabel* CAboutDlg::Line(int controlId) const {
  for (QLabel* label : findChildren<QLabel*>())
    if (label->property("controlId").toInt() == controlId) return label;
  return nullptr;
}
