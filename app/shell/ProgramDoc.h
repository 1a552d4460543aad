// A document window's document: the core document (image, channel table,
// band, file, modified flag) with the program's settings and signals for
// whoever shows it. It never calls a view: views listen to its signals.
#pragma once
#include <QObject>
#include <QString>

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

  // File > New: the factory image; title "Channel Information"; the proposed
  // file name from "Setup"/"AppName"; g_newDocument = true.
  void OnNewDocument();
  // Loads a .dat file; on failure nothing changes and `error` says why.
  bool OnOpenDocument(const QString& path, QString* error);
  // Encodes the table and band into the image, then writes the file
  // atomically. On failure the old file stays whole. Whoever saves commits
  // an open cell edit first.
  bool OnSaveDocument(const QString& path, QString* error);

  // Image -> table and band (tableReplaced); the registry's "Type"/"Field";
  // the band values and the main window title (titleChanged).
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
  // Product Information OK: the new band and the title it gave.
  void SetBand(const vl614::BandState& band, const QString& mainTitle);

  QString FilePath() const { return m_filePath; }
  QString ProposedName() const { return m_proposedName; }
  QString Title() const { return m_title; }
  // What the main window's title shows while this document is active.
  QString MainTitle() const { return m_mainTitle; }

  bool IsModified() const { return m_doc.IsModified(); }
  void SetModified(bool modified = true);

 signals:
  void modifiedChanged(bool modified);
  // The whole table was decoded anew: an open edit belongs to the old one.
  void tableReplaced();
  // Cells of the table changed by an edit.
  void cellsChanged();
  void titleChanged(const QString& mainTitle);

 private:
  void SetTitleFor(const vl614::BandState& band);

  vl614::Document m_doc;
  QString m_filePath;      // empty until opened or saved
  QString m_proposedName;  // "AppName" of a new document
  QString m_title;
  QString m_mainTitle;
};
