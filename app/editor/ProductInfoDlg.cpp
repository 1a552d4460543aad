// Placeholder until the channel editor lands: the editor work replaces this file.
#include "editor/ProductInfoDlg.h"

CProductInfoDlg::CProductInfoDlg(QWidget* parent) : QDialog(parent) {}
