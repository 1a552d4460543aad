// The documents of the main window: New, Open, Save, Save As and the
// question about unsaved changes. It asks through the program's message box
// and file dialogs, over the main window.
#pragma once
#include <QCoreApplication>
#include <QString>

class CChildFrame;
class CMainFrame;

class CDocumentManager {
  Q_DECLARE_TR_FUNCTIONS(CDocumentManager)
 public:
  explicit CDocumentManager(CMainFrame& frame) : m_frame(frame) {}

  // File > New: when a document window is active, the save question for its
  // document (if modified) and the confirmation, then a new document in
  // place of the active window. Returns false when cancelled.
  bool New();
  // File > New from Channel Set: the list of sets; the one chosen is checked
  // whole (a refused set says why and changes nothing), then New, and the set
  // goes into the new document as one undo step. Returns false when
  // cancelled or refused.
  bool NewFromChannelSet();
  // File > Open: asks for a file and opens it.
  void Open();
  // Opens `path` as a further document; false (after a message) on failure.
  bool OpenFile(const QString& path);
  // Opens `path` as an untitled copy (a radio backup; Save asks for a
  // name); false (after a message) on failure.
  bool OpenCopy(const QString& path);
  // Saves the document of `child`, asking for a name when `askName` is set
  // or the document has none; false when not saved.
  bool Save(CChildFrame* child, bool askName);

  // Asks once for each modified document whether to save it. False when the
  // user cancelled or a save failed.
  bool QuerySaveModified();
  // The same for one document window.
  bool QuerySaveChild(CChildFrame* child);

 private:
  bool OpenDocument(const QString& path, bool copy);

  CMainFrame& m_frame;
};
