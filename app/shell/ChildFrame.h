// The frame of one document window. Closing it hides it; the document stays
// open until File > New replaces it or the program ends.
#pragma once
#include <QMdiSubWindow>

class CProgramDoc;
class CProgramView;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  // Takes ownership of `doc` and builds the channel view for it.
  CChildFrame(CProgramDoc* doc, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CProgramDoc* Document() const { return m_doc; }
  CProgramView* View() const { return m_view; }

  // Closes for real (the document goes with the window).
  void Destroy();

  // The document's file name ("plan1.dat"), or "Untitled" before it has one.
  QString FileDisplayName() const;
  // The window's title: the channel editor's name and the file name.
  void UpdateTitle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  CProgramDoc* m_doc;
  CProgramView* m_view = nullptr;
  bool m_destroying = false;
  bool m_fittedInWorkspace = false;
};
