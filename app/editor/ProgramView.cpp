// Placeholder until the channel editor lands: the editor work replaces this file.
#include "editor/ProgramView.h"

#include "shell/ProgramDoc.h"

CProgramView::CProgramView(CProgramDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
  if (doc) doc->SetView(this);
}
CProgramView::~CProgramView() = default;
void CProgramView::OnInitialUpdate() { DecodeImage(); }
void CProgramView::DecodeImage() {}
void CProgramView::EncodeImage() {}
bool CProgramView::CommitCellEdit() { return true; }
void CProgramView::PrepareSave() {
  CommitCellEdit();
  EncodeImage();
}
vl614::ChannelTable CProgramView::Table() const { return {}; }
