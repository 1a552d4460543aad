// About: the program's icon and the version and copyright lines of the
// language section of the settings.
#pragma once
#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  QLabel* Line(int controlId) const;  // 1001, 1002, 1003, icon 1004
};
