#include "shell/DocumentManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "editor/ChannelSetDlg.h"
#include "editor/ProgramView.h"
#include "base/AppServices.h"
#include "base/Globals.h"
#include "model/ChannelSets.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "document/ProgramDoc.h"

namespace {
QString DatFilter() { return QStringLiteral("*.dat (*.dat)"); }
}  // namespace

bool CDocumentManager::New() {
  if (m_frame.TransferHoldsDocuments()) return false;
  if (CChildFrame* active = m_frame.ActiveChild()) {
    // The document about to go is offered for saving first.
    if (!QuerySaveChild(active)) return false;
    if (app::MessageBox(&m_frame, tr("All data will be Cleared!"), app::ApplicationTitle(),
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning) != QMessageBox::Ok)
      return false;
    // The active window goes with its document, without a question.
    m_frame.DestroyDocumentWindow(active);
  }
  auto* doc = new CProgramDoc;
  doc->OnNewDocument();
  m_frame.CreateChild(doc);
  return true;
}

bool CDocumentManager::NewFromChannelSet() {
  if (m_frame.TransferHoldsDocuments()) return false;
  const vl614::Language language = app::TheSession().DisplayLanguage();
  const std::filesystem::path programDir = QFile::encodeName(app::TheSession().appDir).toStdString();
  CChannelSetDlg dialog(vl614::ListChannelSets(vl614::ChannelSetFolders(programDir), language),
                        QString::fromStdString(vl614::UserChannelSetDir().string()), &m_frame);
  if (app::CurrentServices().ExecDialog(dialog) != QDialog::Accepted || !dialog.Selected()) return false;
  // The set is tried on a new document of its own first: a set that cannot be
  // used leaves the windows as they are.
  vl614::Document made;
  made.New(app::TheSession().loginPassword);
  made.Decode(language);
  std::string why;
  if (!vl614::ApplyChannelSet(*dialog.Selected(), made, language, why)) {
    app::MessageBox(&m_frame, QString::fromStdString(why), app::ApplicationTitle(), QMessageBox::Ok,
                    QMessageBox::Warning);
    return false;
  }
  made.Encode();
  if (!New()) return false;
  CProgramDoc* doc = m_frame.ActiveDocument();
  if (!doc) return false;
  {
    // One undo step: Undo gives the empty new document back.
    const auto undo = doc->RecordUndo(tr("New from Channel Set"));
    doc->Image() = made.Image();
    doc->Doc().SetLabels(made.Labels());
    doc->DecodeImage();
  }
  return true;
}

bool CDocumentManager::OpenFile(const QString& path) { return OpenDocument(path, false); }

bool CDocumentManager::OpenCopy(const QString& path) { return OpenDocument(path, true); }

bool CDocumentManager::OpenDocument(const QString& path, bool copy) {
  if (m_frame.TransferHoldsDocuments()) return false;
  auto* doc = new CProgramDoc;
  QString error;
  if (!(copy ? doc->OnOpenCopy(path, &error) : doc->OnOpenDocument(path, &error))) {
    delete doc;
    // The core's reason names the file and says why ("is a folder", "holds
    // 0 bytes, an image has 1024", "permission denied").
    app::MessageBox(&m_frame, tr("Failed to open document.") + QStringLiteral("\n") + (error.isEmpty() ? path : error),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  // The window shown so far steps back (hidden, its document stays open).
  if (CChildFrame* previous = m_frame.ActiveChild()) previous->close();
  m_frame.CreateChild(doc);
  // A broken labels file never keeps the document from opening; it is named.
  if (!doc->LabelsWarning().isEmpty())
    app::MessageBox(&m_frame, doc->LabelsWarning(), app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
  return true;
}

void CDocumentManager::Open() {
  const CProgramDoc* active = m_frame.ActiveDocument();
  const QString path = app::GetOpenFileName(&m_frame, tr("Open"), DatFilter(), app::FileKind::Document,
                                            active ? active->FilePath() : QString());
  if (!path.isEmpty()) OpenFile(path);
}

bool CDocumentManager::Save(CChildFrame* child, bool askName) {
  if (!child) return false;
  CProgramDoc* doc = child->Document();
  QString path = doc->FilePath();
  if (!askName && path.isEmpty() && !doc->ProposedName().isEmpty()) {
    // A new document is saved straight into a writable file of the proposed
    // name when one exists (after the user agreed to replace it: it holds
    // something this document never showed); otherwise the name is asked for.
    const QFileInfo proposed(doc->ProposedName());
    if (proposed.isFile() && proposed.isWritable()) {
      path = proposed.absoluteFilePath();
      if (app::MessageBox(&m_frame,
                          tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                          app::ApplicationTitle(), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Warning,
                          QMessageBox::Cancel, {{QMessageBox::Yes, tr("&Replace")}}) != QMessageBox::Yes)
        return false;
    }
  }
  if (askName || path.isEmpty()) {
    QString proposed = path.isEmpty() ? doc->ProposedName() : path;
    if (!proposed.isEmpty() && QFileInfo(proposed).suffix().isEmpty()) proposed += QStringLiteral(".dat");
    path = app::GetSaveFileName(&m_frame, tr("Save As"), proposed, DatFilter(), app::FileKind::Document,
                                doc->FilePath());
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".dat");
  }
  // Another program (or window) wrote the file since this document read or
  // wrote it: overwrite only when asked to.
  if (doc->Doc().ChangedOnDisk(QFile::encodeName(path).toStdString()) &&
      app::MessageBox(&m_frame,
                      tr("%1 has been changed by another program since it was opened or saved here.\n"
                         "Overwrite it with this document?")
                          .arg(QDir::toNativeSeparators(path)),
                      app::ApplicationTitle(), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Warning,
                      QMessageBox::Cancel, {{QMessageBox::Yes, tr("&Overwrite")}}) != QMessageBox::Yes)
    return false;
  // The table shown is what gets saved: the open cell edit first.
  if (CProgramView* view = child->View()) view->CommitCellEdit();
  QString error;
  if (!doc->OnSaveDocument(path, &error)) {
    app::MessageBox(&m_frame, tr("Failed to save document.") + QStringLiteral("\n") + (error.isEmpty() ? path : error),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  return true;
}

bool CDocumentManager::QuerySaveModified() {
  for (CChildFrame* child : m_frame.ChildFrames())
    if (!QuerySaveChild(child)) return false;
  return true;
}

bool CDocumentManager::QuerySaveChild(CChildFrame* child) {
  if (!child->Document()->IsModified()) return true;
  const QString name = child->FileDisplayName();
  const int answer = app::MessageBox(&m_frame, tr("Save changes to %1?").arg(name), app::ApplicationTitle(),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning);
  if (answer == QMessageBox::Cancel) return false;
  return answer != QMessageBox::Yes || Save(child, false);
}
