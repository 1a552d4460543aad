#include "shell/ProgramDoc.h"

#include <QCoreApplication>
#include <QFile>

#include "editor/ProgramView.h"
#include "shell/Globals.h"

CProgramDoc::CProgramDoc(QObject* parent) : QObject(parent) {}

void CProgramDoc::OnNewDocument() {
  m_image = vl614::NewRadioImage(g_loginPassword);
  m_title = g_bChinese ? QStringLiteral("信道信息") : QStringLiteral("Channel Information");
  m_proposedName = IniString("Setup", "AppName");
  m_filePath.clear();
  g_newDocument = true;
  SetModified(false);
}

bool CProgramDoc::OnOpenDocument(const QString& path, QString* error) {
  std::string why;
  vl614::RadioImage image{};
  if (!vl614::LoadDatFile(QFile::encodeName(path).toStdString(), image, why, g_bChinese)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  m_image = image;
  m_title = g_bChinese ? QStringLiteral("信道信息") : QStringLiteral("Channel Information");
  m_filePath = path;
  m_proposedName.clear();
  g_newDocument = false;
  SetModified(false);
  return true;
}

bool CProgramDoc::OnSaveDocument(const QString& path, QString* error) {
  // The table shown is what gets saved: the open cell edit first, then the
  // whole table into the image.
  if (m_view) m_view->PrepareSave();
  std::string why;
  if (!vl614::SaveDatFile(QFile::encodeName(path).toStdString(), m_image, why, g_bChinese)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  m_filePath = path;
  SetModified(false);
  return true;
}

void CProgramDoc::SetModified(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}
