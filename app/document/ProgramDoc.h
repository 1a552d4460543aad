// A document window's document: the core document (image, channel table,
// band, file, modified flag) with the program's settings and signals for
// whoever shows it. It never calls a view: views listen to its signals.
#pragma once
#include <QObject>
#include <QString>
#include <vector>

#include "model/Document.h"

class CProgramDoc : public QObject {
  Q_OBJECT
 public:
  explicit CProgramDoc(QObject* parent = nullptr);

  vl614::Document& Doc() { return m_doc; }
  const vl614::Document& Doc() const { return m_doc; }
  vl614::RadioImage& Image() { return m_doc.Image(); }
  const vl614::RadioImage& Image() const { return m_doc.Image(); }
  const vl614::ChannelTable& Table() const { return m_doc.Table(); }
  const vl614::BandState& Band() const { return m_doc.Band(); }
  const vl614::ChannelLabels& Labels() const { return m_doc.Labels(); }

  // File > New: the factory image; title "Channel Information"; the proposed
  // file name from "Setup"/"AppName".
  void OnNewDocument();
  // Loads a .dat file; on failure nothing changes and `error` says why.
  bool OnOpenDocument(const QString& path, QString* error);
  // Loads a .dat file as an untitled copy (a radio backup): no file of its
  // own, so Save asks for a name and the file opened is never written over
  // unasked. It is named "Copy of <file name>" and the name offered for it
  // is the file's base name.
  bool OnOpenCopy(const QString& path, QString* error);
  // Encodes the table and band into the image, then writes the file
  // atomically. On failure the old file stays whole. Whoever saves commits
  // an open cell edit first.
  bool OnSaveDocument(const QString& path, QString* error);

  // Image -> table and band (tableReplaced); the registry's "Type"/"Field";
  // the document's main window title (titleChanged).
  void DecodeImage();
  // Table and band -> image.
  void EncodeImage();
  // Replaces the table as it stands (tableReplaced), without the editing
  // rules and without marking the document modified.
  void SetTable(const vl614::ChannelTable& table);
  // A cell edit through the editing rules; 0 or the string id of the message
  // that rejected it. A change marks the document modified (cellsChanged).
  int CommitCell(int row, int col, const QString& text);
  // A complete radio read: rows 0-61 of `received` replace the image's (rows
  // 62 and 63 stay), then the document decodes as an opened one would and is
  // marked modified.
  void OnRadioRead(const vl614::RadioImage& received);
  // New channel labels (labelsChanged); whoever sets them holds an undo step.
  void SetLabels(const vl614::ChannelLabels& labels);
  // Empty, or why the labels file beside the opened document could not be
  // read whole (the document opened all the same).
  QString LabelsWarning() const { return QString::fromStdString(m_doc.LabelsWarning()); }
  // Product Information OK: the new band and the title it gave. A band with
  // other edges than before marks the document modified.
  void SetBand(const vl614::BandState& band, const QString& mainTitle);

  QString FilePath() const { return m_filePath; }
  // How windows and questions name the document: its file's name, or
  // "Untitled" ("Copy of <file name>" for a copy) before it has a file.
  QString DisplayName() const;
  QString ProposedName() const { return m_proposedName; }
  QString Title() const { return m_title; }
  // What the main window's title shows while this document is active.
  QString MainTitle() const { return m_mainTitle; }

  bool IsModified() const { return m_doc.IsModified(); }
  void SetModified(bool modified = true);

  // Undo and Redo. Every change of the document is one step: whoever changes
  // the image, the table or the band holds the object RecordUndo() returns
  // while doing so,
  //     const auto undo = doc->RecordUndo(tr("Optional Features"));
  //     ... change the image ...
  // and when it goes out of scope the state before becomes one undo step, if
  // anything changed. The modified flag then follows the undo stack: it is
  // clear exactly at the step that was last opened or saved.
  class UndoStep {
   public:
    UndoStep(UndoStep&& other) noexcept;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    UndoStep& operator=(UndoStep&&) = delete;
    ~UndoStep();

   private:
    friend class CProgramDoc;
    UndoStep(CProgramDoc* doc, const QString& label);
    CProgramDoc* m_doc;
    QString m_label;
    int m_snapshot;  // index into the document's pending snapshots, -1 when moved from
  };
  [[nodiscard]] UndoStep RecordUndo(const QString& label);

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  // What the next Undo / Redo takes back or does again ("Edit Cell", "Read", ...).
  QString UndoLabel() const;
  QString RedoLabel() const;
  void Undo();
  void Redo();

 signals:
  void modifiedChanged(bool modified);
  // The whole table was decoded anew: an open edit belongs to the old one.
  void tableReplaced();
  // Cells of the table changed by an edit.
  void cellsChanged();
  // The channel labels changed (an edit, Undo, Redo).
  void labelsChanged();
  void titleChanged(const QString& mainTitle);
  // The document's file changed (opened, saved under a name).
  void filePathChanged(const QString& path);
  // CanUndo(), CanRedo() or their labels may have changed.
  void undoStateChanged();

 private:
  void SetTitleFor(const vl614::BandState& band);

  struct Snapshot {
    vl614::RadioImage image{};
    vl614::ChannelTable table;
    vl614::BandState band;
    vl614::ChannelLabels labels;
    QString mainTitle;
    QString label;
    bool SameState(const Snapshot& other) const {
      return image == other.image && table == other.table && labels == other.labels && band.lowMHz == other.band.lowMHz &&
             band.highMHz == other.band.highMHz;
    }
  };
  Snapshot Current(const QString& label) const;
  void Restore(const Snapshot& s);
  void EndStep(int snapshot, const QString& label);
  // Opening, New and saving: this state is the clean one.
  void MarkClean();
  void ClearUndo();
  void ApplyCleanState();

  std::vector<Snapshot> m_undo;     // oldest first
  std::vector<Snapshot> m_redo;     // next redo last
  std::vector<Snapshot> m_pending;  // states before the steps under way
  std::ptrdiff_t m_cleanDepth = 0;  // undo depth of the saved state; -1 when no step leads back to it

  vl614::Document m_doc;
  QString m_filePath;      // empty until opened or saved
  QString m_proposedName;  // "AppName" of a new document
  QString m_copyOf;        // the file name a copy was opened from
  QString m_title;
  QString m_mainTitle;
};
