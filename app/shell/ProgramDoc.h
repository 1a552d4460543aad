// A document: one memory image, the file it came from, and whether it has
// changes that are not saved.
#pragma once
#include <QObject>
#include <QString>

#include "model/RadioImage.h"

class CProgramView;

class CProgramDoc : public QObject {
  Q_OBJECT
 public:
  explicit CProgramDoc(QObject* parent = nullptr);

  vl614::RadioImage& Image() { return m_image; }
  const vl614::RadioImage& Image() const { return m_image; }

  // File > New: the factory image; title "Channel Information"; the proposed
  // file name from "Setup"/"AppName"; g_newDocument = true.
  void OnNewDocument();
  // Loads a .dat file; on failure nothing changes and `error` says why.
  bool OnOpenDocument(const QString& path, QString* error);
  // Commits the open cell edit and encodes the table (through the view), then
  // writes the file atomically. On failure the old file stays whole.
  bool OnSaveDocument(const QString& path, QString* error);

  QString FilePath() const { return m_filePath; }
  void SetFilePath(const QString& path) { m_filePath = path; }
  QString ProposedName() const { return m_proposedName; }
  QString Title() const { return m_title; }

  bool IsModified() const { return m_modified; }
  void SetModified(bool modified = true);

  CProgramView* View() const { return m_view; }
  void SetView(CProgramView* view) { m_view = view; }

 signals:
  void modifiedChanged(bool modified);

 private:
  vl614::RadioImage m_image{};
  QString m_filePath;      // empty until opened or saved
  QString m_proposedName;  // "AppName" of a new document
  QString m_title;
  bool m_modified = false;
  CProgramView* m_view = nullptr;
};
