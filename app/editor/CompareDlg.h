// Compare With File: every difference between the active document and a
// .dat file, field by field.
#pragma once
#include <vector>

#include "dialogs/ProgramDialog.h"
#include "model/Compare.h"

class QLabel;
class QTreeWidget;

class CCompareDlg : public CProgramDialog {
  Q_OBJECT
 public:
  CCompareDlg(const std::vector<vl614::FieldDifference>& differences, const QString& documentName,
              const QString& fileName, QWidget* parent = nullptr);

  QTreeWidget* List() const { return m_list; }
  QLabel* Summary() const { return m_summary; }

 private:
  QTreeWidget* m_list = nullptr;
  QLabel* m_summary = nullptr;
};
