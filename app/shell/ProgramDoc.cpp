/*
 * Wraps the core document with the program's globals and Qt signals. Each path that can change the
 * modified flag (new, open, save, cell edit) reads the flag first and emits modifiedChanged only
 * when the flag really changed. Decoding runs in a fixed order: image, registry field, band, table
 * signal, then title. The title goes into both m_mainTitle and g_strTitle.
 */
#include "shell/ProgramDoc.h"

#include <QFile>
#include <algorithm>

#include "shell/Commands.h"
#include "shell/EditorNames.h"
#include "shell/Globals.h"

namespace {
// Passes the explicit length, so the whole string converts without relying on a terminating zero
// byte.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

CProgramDoc::CProgramDoc(QObject* parent) : QObject(parent) {}

void CProgramDoc::OnNewDocument() {
  // Read before m_doc.New resets the document, so the signal fires only when the window was
  // showing a modified document.
  const bool wasModified = IsModified();
  m_doc.New(g_loginPassword);
  m_title = EditorName(cmd::kChannelInfo);
  m_proposedName = IniString("Setup", "AppName");
  m_filePath.clear();
  g_newDocument = true;
  if (wasModified) emit modifiedChanged(false);
}

bool CProgramDoc::OnOpenDocument(const QString& path, QString* error) {
  const bool wasModified = IsModified();
  std::string why;
  // QFile::encodeName gives the file name in the local 8-bit encoding that the std::string API
  // expects. On failure the method returns before any member or g_newDocument changes.
  if (!m_doc.Open(QFile::encodeName(path).toStdString(), why, g_bChinese)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  m_title = EditorName(cmd::kChannelInfo);
  m_filePath = path;
  // An opened document has its real path, so the proposed name is used only for a new document.
  m_proposedName.clear();
  g_newDocument = false;
  if (wasModified) emit modifiedChanged(false);
  return true;
}

bool CProgramDoc::OnSaveDocument(const QString& path, QString* error) {
  const bool wasModified = IsModified();
  std::string why;
  if (!m_doc.Save(QFile::encodeName(path).toStdString(), why, g_bChinese)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  m_filePath = path;
  if (wasModified) emit modifiedChanged(false);
  return true;
}

void CProgramDoc::DecodeImage() {
  m_doc.Decode(g_bChinese);
  m_doc.SyncBandTypeField(RegistryStoreInstance(), vl614::RegistryAppName(g_iniFile));
  SetCurrentBand(m_doc.Band());
  emit tableReplaced();
  SetTitleFor(m_doc.Band());
}

void CProgramDoc::SetTitleFor(const vl614::BandState& band) {
  m_mainTitle = FromUtf8(vl614::DecodedTitle(g_iniFile, g_strLanguage, band, g_bChinese));
  g_strTitle = m_mainTitle;
  emit titleChanged(m_mainTitle);
}

void CProgramDoc::EncodeImage() { m_doc.Encode(); }

void CProgramDoc::SetTable(const vl614::ChannelTable& table) {
  m_doc.SetTable(table);
  emit tableReplaced();
}

int CProgramDoc::CommitCell(int row, int col, const QString& text) {
  const bool wasModified = IsModified();
  // The copy lets a rejected edit, or one the rules leave equal, pass without cellsChanged.
  const vl614::ChannelTable before = m_doc.Table();
  const int message = m_doc.CommitCell(row, col, text.toStdString(), g_bChinese);
  if (m_doc.Table() != before) emit cellsChanged();
  if (IsModified() != wasModified) emit modifiedChanged(IsModified());
  return message;
}

void CProgramDoc::OnRadioRead(const vl614::RadioImage& received) {
  // Only the first kRadioBytes bytes are copied; the rest of the image keeps its old contents.
  std::copy_n(received.begin(), vl614::kRadioBytes, m_doc.Image().begin());
  m_doc.SetNew(false);
  g_newDocument = false;
  DecodeImage();
  // Marked last, so listeners of modifiedChanged already see the decoded table and title.
  SetModified(true);
}

void CProgramDoc::SetBand(const vl614::BandState& band, const QString& mainTitle) {
  m_doc.SetBand(band);
  // Stores the title only: no titleChanged is emitted and g_strTitle is not touched here.
  m_mainTitle = mainTitle;
}

void CProgramDoc::SetModified(bool modified) {
  if (IsModified() == modified) return;
  m_doc.SetModified(modified);
  emit modifiedChanged(modified);
}
