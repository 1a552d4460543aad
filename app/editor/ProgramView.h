// The channel view shown in every document window: the channel grid with its
// in-place editors, kept in step with the document's memory image.
#pragma once
#include <QWidget>

#include "model/ChannelCodec.h"

class CProgramDoc;
class CMSFlexGrid;

class CProgramView : public QWidget {
  Q_OBJECT
 public:
  explicit CProgramView(CProgramDoc* doc, QWidget* parent = nullptr);
  ~CProgramView() override;

  CProgramDoc* GetDocument() const { return m_doc; }

  // Lays the grid out once, then fills it from the image (DecodeImage).
  void OnInitialUpdate();
  // Image -> table, band state, registry "Type"/"Field", main window title.
  void DecodeImage();
  // Table and band -> image.
  void EncodeImage();
  // Validates and stores the open cell edit. Returns false when a message
  // rejected the value.
  bool CommitCellEdit();
  // Before a save: commit the open edit, then encode.
  void PrepareSave();

  vl614::ChannelTable Table() const;
  CMSFlexGrid* Grid() const { return m_grid; }

 signals:
  // A committed edit changed the table.
  void tableEdited();

 protected:
  CProgramDoc* m_doc;
  CMSFlexGrid* m_grid = nullptr;
};
