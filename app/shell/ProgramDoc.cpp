// Placeholder until the shell lands: the shell work replaces this file.
#include "shell/ProgramDoc.h"

CProgramDoc::CProgramDoc(QObject* parent) : QObject(parent) {}
void CProgramDoc::OnNewDocument() {}
bool CProgramDoc::OnOpenDocument(const QString&, QString*) { return false; }
bool CProgramDoc::OnSaveDocument(const QString&, QString*) { return false; }
void CProgramDoc::SetModified(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}
