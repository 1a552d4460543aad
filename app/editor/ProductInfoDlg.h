// Product Information: radio type and frequency band. OK sets the band state
// and the main window title.
#pragma once
#include <QDialog>

class CProductInfoDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CProductInfoDlg(QWidget* parent = nullptr);
  unsigned m_nCustomLow = 400;
  unsigned m_nCustomHigh = 470;
};
