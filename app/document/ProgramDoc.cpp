/*
 * Wraps the document model m_doc in a QObject that tells views about changes through signals. New,
 * Open, Open Copy and Save set the file path, the names and the title, and reset either the undo
 * history or the saved point. DecodeImage and EncodeImage move data between the radio image and
 * the channel table. Undo works by snapshots: RecordUndo returns a scoped UndoStep that saves the
 * state on entry, and when the outermost step ends with a changed state, that snapshot goes on the
 * undo stack. The modified flag follows the stack: the document is clean when the undo depth
 * equals the depth marked at the last save.
 */
#include "document/ProgramDoc.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "base/Commands.h"
#include "base/EditorNames.h"
#include "base/Globals.h"

namespace {
// Steps kept per document; the oldest go first.
constexpr std::size_t kMaxUndoSteps = 500;
}  // namespace

CProgramDoc::CProgramDoc(QObject* parent) : QObject(parent) {}

void CProgramDoc::OnNewDocument() {
  // The flag is read first, so modifiedChanged(false) goes out only when it was set before the
  // document was replaced.
  const bool wasModified = IsModified();
  m_doc.New(app::TheSession().loginPassword);
  m_title = EditorName(cmd::kChannelInfo);
  m_proposedName = IniString("Setup", "AppName");
  m_filePath.clear();
  m_copyOf.clear();
  // ClearUndo sets the saved depth to 0, which matches the empty stack, so the document is clean.
  ClearUndo();
  if (wasModified) emit modifiedChanged(false);
}

bool CProgramDoc::OnOpenDocument(const QString& path, QString* error) {
  const bool wasModified = IsModified();
  std::string why;
  // On failure, the title, the path and the undo history here stay as they were.
  if (!m_doc.Open(QFile::encodeName(path).toStdString(), why, app::TheSession().DisplayLanguage())) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  m_title = EditorName(cmd::kChannelInfo);
  m_filePath = path;
  m_proposedName.clear();
  m_copyOf.clear();
  ClearUndo();
  if (wasModified) emit modifiedChanged(false);
  return true;
}

bool CProgramDoc::OnOpenCopy(const QString& path, QString* error) {
  if (!OnOpenDocument(path, error)) return false;
  const QFileInfo file(path);
  // A copy has no path of its own, so DisplayName shows "Copy of" the file name; for "city.dat"
  // the proposed name is "city".
  m_filePath.clear();
  m_copyOf = file.fileName();
  m_proposedName = file.completeBaseName();
  return true;
}

bool CProgramDoc::OnSaveDocument(const QString& path, QString* error) {
  const bool wasModified = IsModified();
  std::string why;
  if (!m_doc.Save(QFile::encodeName(path).toStdString(), why, app::TheSession().DisplayLanguage())) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  // Compared before the path is overwritten, so filePathChanged goes out only for a new path.
  const bool renamed = m_filePath != path;
  m_filePath = path;
  // The current undo depth becomes the clean one, so undoing past it marks the document modified
  // again.
  MarkClean();
  if (wasModified) emit modifiedChanged(false);
  if (renamed) emit filePathChanged(path);
  return true;
}

QString CProgramDoc::DisplayName() const {
  if (!m_filePath.isEmpty()) return QFileInfo(m_filePath).fileName();
  return m_copyOf.isEmpty() ? tr("Untitled") : tr("Copy of %1").arg(m_copyOf);
}

void CProgramDoc::DecodeImage() {
  m_doc.Decode(app::TheSession().DisplayLanguage());
  // tableReplaced goes out after the band type field is synced, and the title then follows the
  // decoded band.
  m_doc.SyncBandTypeField(RegistryStoreInstance(), vl614::RegistryAppName(app::TheSession().iniFile));
  emit tableReplaced();
  SetTitleFor(m_doc.Band());
}

void CProgramDoc::SetTitleFor(const vl614::BandState& band) {
  m_mainTitle = QString::fromStdString(vl614::DecodedTitle(app::TheSession().iniFile, app::TheSession().language, band, app::TheSession().DisplayLanguage()));
  emit titleChanged(m_mainTitle);
}

void CProgramDoc::EncodeImage() { m_doc.Encode(); }

void CProgramDoc::SetTable(const vl614::ChannelTable& table) {
  // No undo step is recorded here; a caller that wants one holds a RecordUndo.
  m_doc.SetTable(table);
  emit tableReplaced();
}

int CProgramDoc::CommitCell(int row, int col, const QString& text) {
  const bool wasModified = IsModified();
  const vl614::ChannelTable before = m_doc.Table();
  int message = 0;
  {
    const auto undo = RecordUndo(tr("Edit Cell"));
    message = m_doc.CommitCell(row, col, text.toStdString(), app::TheSession().DisplayLanguage());
  }
  if (m_doc.Table() != before) emit cellsChanged();
  if (IsModified() != wasModified) emit modifiedChanged(IsModified());
  return message;
}

void CProgramDoc::OnRadioRead(const vl614::RadioImage& received) {
  const auto undo = RecordUndo(tr("Read"));
  // Exactly kRadioBytes are copied over the image.
  std::copy_n(received.begin(), vl614::kRadioBytes, m_doc.Image().begin());
  m_doc.SetNew(false);
  DecodeImage();
  // If the read left the state unchanged, no step is recorded and this flag stays set. Otherwise
  // the step that ends at return recomputes the flag from the clean depth.
  SetModified(true);
}

void CProgramDoc::SetBand(const vl614::BandState& band, const QString& mainTitle) {
  // Whoever sets the band holds an undo step; the title goes with it.
  m_doc.SetBand(band);
  // No titleChanged signal is sent here.
  m_mainTitle = mainTitle;
}

void CProgramDoc::SetLabels(const vl614::ChannelLabels& labels) {
  // Equal labels send no labelsChanged.
  if (labels == m_doc.Labels()) return;
  const bool wasModified = IsModified();
  m_doc.SetLabels(labels);
  emit labelsChanged();
  if (IsModified() != wasModified) emit modifiedChanged(IsModified());
}

void CProgramDoc::SetModified(bool modified) {
  if (IsModified() == modified) return;
  m_doc.SetModified(modified);
  emit modifiedChanged(modified);
}

// ---- Undo and Redo ---------------------------------------------------------

CProgramDoc::UndoStep::UndoStep(CProgramDoc* doc, const QString& label) : m_doc(doc), m_label(label) {
  // Pending snapshots form a stack, and this step's index is its nesting depth, 0 for the
  // outermost.
  doc->m_pending.push_back(doc->Current(label));
  m_snapshot = int(doc->m_pending.size()) - 1;
}

CProgramDoc::UndoStep::UndoStep(UndoStep&& other) noexcept
    : m_doc(other.m_doc), m_label(std::move(other.m_label)), m_snapshot(other.m_snapshot) {
  // The value -1 keeps the moved-from step's destructor from ending the step a second time, since
  // RecordUndo returns the step by move.
  other.m_snapshot = -1;
}

CProgramDoc::UndoStep::~UndoStep() {
  if (m_snapshot >= 0) m_doc->EndStep(m_snapshot, m_label);
}

CProgramDoc::UndoStep CProgramDoc::RecordUndo(const QString& label) { return UndoStep(this, label); }

CProgramDoc::Snapshot CProgramDoc::Current(const QString& label) const {
  return {m_doc.Image(), m_doc.Table(), m_doc.Band(), m_doc.Labels(), m_mainTitle, label};
}

void CProgramDoc::EndStep(int index, const QString& label) {
  const auto at = static_cast<std::size_t>(index);
  // Truncating at this index also drops any inner snapshots still pending.
  Snapshot before = std::move(m_pending[at]);
  m_pending.resize(at);
  // A step inside another belongs to the outer one; a step that changed
  // nothing is none.
  if (at > 0 || before.SameState(Current(label))) return;
  // A saved state only Redo could reach is lost once a new step is taken.
  if (m_cleanDepth > std::ptrdiff_t(m_undo.size())) m_cleanDepth = -1;
  m_undo.push_back(std::move(before));
  m_redo.clear();
  // Past 500 steps the oldest goes. A saved depth of 0 then becomes -1, which never equals a stack
  // size, so the document stays modified until it is saved again.
  if (m_undo.size() > kMaxUndoSteps) {
    m_undo.erase(m_undo.begin());
    if (m_cleanDepth >= 0) --m_cleanDepth;
  }
  ApplyCleanState();
  emit undoStateChanged();
}

QString CProgramDoc::UndoLabel() const { return m_undo.empty() ? QString() : m_undo.back().label; }
QString CProgramDoc::RedoLabel() const { return m_redo.empty() ? QString() : m_redo.back().label; }

void CProgramDoc::Undo() {
  // Undo and Redo are refused while an UndoStep is still open.
  if (m_undo.empty() || !m_pending.empty()) return;
  Snapshot target = std::move(m_undo.back());
  m_undo.pop_back();
  // The current state is saved under the target's label, so Redo offers the same name.
  m_redo.push_back(Current(target.label));
  Restore(target);
  ApplyCleanState();
  emit undoStateChanged();
}

void CProgramDoc::Redo() {
  if (m_redo.empty() || !m_pending.empty()) return;
  Snapshot target = std::move(m_redo.back());
  m_redo.pop_back();
  m_undo.push_back(Current(target.label));
  Restore(target);
  ApplyCleanState();
  emit undoStateChanged();
}

void CProgramDoc::Restore(const Snapshot& s) {
  m_doc.Image() = s.image;
  m_doc.SetTable(s.table);
  m_doc.SetBand(s.band);
  emit tableReplaced();
  // SetLabels signals only a real change; a snapshot with an empty title leaves the current title
  // in place.
  SetLabels(s.labels);
  if (!s.mainTitle.isEmpty() && s.mainTitle != m_mainTitle) {
    m_mainTitle = s.mainTitle;
    emit titleChanged(m_mainTitle);
  }
}

void CProgramDoc::MarkClean() { m_cleanDepth = std::ptrdiff_t(m_undo.size()); }

void CProgramDoc::ClearUndo() {
  m_undo.clear();
  m_redo.clear();
  m_cleanDepth = 0;
  emit undoStateChanged();
}

// Modified exactly when the undo depth differs from the saved one. For example, after saving at
// depth 3 an undo to 2 marks the document modified, and a redo back to 3 makes it clean.
void CProgramDoc::ApplyCleanState() { SetModified(m_cleanDepth != std::ptrdiff_t(m_undo.size())); }
