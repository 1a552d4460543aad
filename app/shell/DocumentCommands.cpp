/*
 * Carries out the document-level commands of the main window: undo and redo, importing and
 * exporting channel lists as CSV, and comparing the active document with a file. Each command has
 * a dialog-driven entry that asks for a path and a path-taking entry that does the work and
 * reports failures in a warning box. Import applies its result as one undo step, and only after
 * the preview dialog is accepted. Export and compare first commit the cell being edited in the
 * view, so they work on what is shown.
 */
#include "shell/DocumentCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <vector>

#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ChannelListDlg.h"
#include "editor/CompareDlg.h"
#include "editor/ProgramView.h"
#include "model/RadioImage.h"
#include "platform/AtomicFile.h"

namespace app {
namespace {

// Every dialog is run through the current services, not exec() directly.
int Run(QDialog& dialog) { return CurrentServices().ExecDialog(dialog); }

// The box reads: what failed, the path, a blank line, then the reason.
void Fail(QWidget* parent, const QString& what, const QString& path, const QString& why) {
  MessageBox(parent, what + QStringLiteral("\n") + path + QStringLiteral("\n\n") + why, ApplicationTitle(),
             QMessageBox::Ok, QMessageBox::Warning);
}

QString CsvFilter() { return QCoreApplication::translate("DocumentCommands", "Channel lists (*.csv);;All files (*)"); }
QString OwnFilter() { return QCoreApplication::translate("DocumentCommands", "Channel table of this program (*.csv)"); }
QString ChirpFilter() { return QCoreApplication::translate("DocumentCommands", "Multi-radio channel list (*.csv)"); }

}  // namespace

void UndoDocument(CProgramDoc* doc) {
  if (doc) doc->Undo();
}

void RedoDocument(CProgramDoc* doc) {
  if (doc) doc->Redo();
}

void ImportChannels(QWidget* parent, CProgramDoc* doc, CProgramView* view) {
  if (!doc) return;
  const QString path = GetOpenFileName(parent, QCoreApplication::translate("DocumentCommands", "Import Channels"), CsvFilter(),
                                       FileKind::ChannelList, doc->FilePath());
  // An empty path means the user cancelled, and nothing happens.
  if (!path.isEmpty()) ImportChannelsFrom(parent, doc, view, path);
}

bool ImportChannelsFrom(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path) {
  if (!doc) return false;
  // The table the import starts from is the one shown.
  if (view && !view->CommitCellEdit()) return false;
  std::string text, why;
  if (!vl614::ReadChannelListFile(QFile::encodeName(path).toStdString(), text, why, app::TheSession().DisplayLanguage())) {
    Fail(parent, QCoreApplication::translate("DocumentCommands", "Failed to read the channel list."), path, QString::fromStdString(why));
    return false;
  }
  vl614::ChannelListImport result;
  if (!vl614::ImportChannelList(text, doc->Table(), doc->Band(), app::TheSession().DisplayLanguage(), result, why)) {
    Fail(parent, QCoreApplication::translate("DocumentCommands", "This file is no channel list this program can read."), path, QString::fromStdString(why));
    return false;
  }
  CChannelListDlg dialog(result, doc->Table(), QFileInfo(path).fileName(), parent);
  if (Run(dialog) != QDialog::Accepted) return false;
  // Refused rows stop the import unless the user chose to skip them in the dialog.
  if (!result.refused.empty() && !dialog.SkipRefused()) return false;
  const vl614::ChannelLabels labels = vl614::LabelsAfterImport(doc->Labels(), result);
  // Nothing is recorded when the table and labels come out unchanged, so no empty undo step
  // appears.
  if (result.table == doc->Table() && labels == doc->Labels()) return false;
  {
    // Table and labels are set while the returned object is alive, inside this block, under the
    // name "Import Channels".
    const auto undo = doc->RecordUndo(QCoreApplication::translate("DocumentCommands", "Import Channels"));
    doc->SetTable(result.table);
    doc->SetLabels(labels);
  }
  return true;
}

void ExportChannels(QWidget* parent, CProgramDoc* doc, CProgramView* view) {
  if (!doc) return;
  // Starts as OwnFilter, so that layout is offered first; the dialog writes the chosen filter back
  // here.
  QString filter = OwnFilter();
  // For example, "/x/plan1.dat" gives "plan1", and the name offered becomes "plan1.csv".
  QString proposed = QFileInfo(doc->FilePath().isEmpty() ? doc->ProposedName() : doc->FilePath()).completeBaseName();
  if (proposed.isEmpty()) proposed = QStringLiteral("channels");
  QString path = GetSaveFileName(parent, QCoreApplication::translate("DocumentCommands", "Export Channels"), proposed + QStringLiteral(".csv"),
                                 OwnFilter() + QStringLiteral(";;") + ChirpFilter(), FileKind::ChannelList, doc->FilePath(),
                                 &filter);
  if (path.isEmpty()) return;
  // "plan1" becomes "plan1.csv", while "plan1.txt" keeps its own suffix.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  // Only an exact match with the multi-radio filter text picks that layout; anything else writes
  // the program's own layout.
  ExportChannelsTo(parent, doc, view, path,
                   filter == ChirpFilter() ? vl614::ChannelListLayout::Chirp : vl614::ChannelListLayout::Own);
}

bool ExportChannelsTo(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path,
                      vl614::ChannelListLayout layout) {
  if (!doc) return false;
  // Unlike import, a failed commit does not stop the export.
  if (view) view->CommitCellEdit();
  const std::string text = vl614::ExportChannelList(doc->Table(), layout, doc->Labels());
  const std::string target = QFile::encodeName(path).toStdString();
  const auto language = TheSession().DisplayLanguage();
  std::string why;
  // Never over the document's own file, whatever the file dialog allowed.
  std::vector<std::filesystem::path> inputs;
  // An untitled document has no file, so no path is excluded.
  if (!doc->FilePath().isEmpty()) {
    inputs.emplace_back(QFile::encodeName(doc->FilePath()).toStdString());
    inputs.push_back(vl614::LabelsPathFor(inputs.back()));
  }
  // Short-circuit: the write runs only when the target is neither the document nor its labels
  // file.
  if (!vl614::CheckNotInput(target, inputs, why, language) ||
      !vl614::AtomicWriteFile(target, text.data(), text.size(), why, language)) {
    Fail(parent, QCoreApplication::translate("DocumentCommands", "Failed to export the channels."), path, QString::fromStdString(why));
    return false;
  }
  return true;
}

void CompareWithFile(QWidget* parent, CProgramDoc* doc, CProgramView* view) {
  if (!doc) return;
  const QString path = GetOpenFileName(parent, QCoreApplication::translate("DocumentCommands", "Compare With File"),
                                       QStringLiteral("*.dat (*.dat)"), FileKind::Document, doc->FilePath());
  if (!path.isEmpty()) CompareWithFileAt(parent, doc, view, path);
}

void CompareWithFileAt(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path) {
  if (!doc) return;
  // The file is opened as a separate document; the active one is not changed by the comparison.
  vl614::Document other;
  std::string why;
  if (!other.Open(QFile::encodeName(path).toStdString(), why, TheSession().DisplayLanguage())) {
    Fail(parent, QCoreApplication::translate("DocumentCommands", "Failed to open document."), path, QString::fromStdString(why));
    return;
  }
  // What the document holds now: the open edit committed, the table encoded.
  if (view) view->CommitCellEdit();
  // Encoding makes Image() reflect the table as edited, not as last loaded or saved.
  doc->EncodeImage();
  const auto differences = vl614::CompareImages(doc->Image(), other.Image(), app::TheSession().DisplayLanguage());
  // The label is the file name, else the proposed name, else "This document".
  QString name = doc->FilePath().isEmpty() ? doc->ProposedName() : QFileInfo(doc->FilePath()).fileName();
  if (name.isEmpty()) name = QCoreApplication::translate("DocumentCommands", "This document");
  CCompareDlg dialog(differences, name, QFileInfo(path).fileName(), parent);
  Run(dialog);
}

}  // namespace app
