// About: the program's icon and the version and copyright lines of the
// language section of the settings.
#pragma once
#include "dialogs/ProgramDialog.h"

class QLabel;

class CAboutDlg : public CProgramDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  QLabel* Line(int controlId) const;  // 1001, 1002, 1003, icon 1004
};
