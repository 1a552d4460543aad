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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CProgramDoc* m_doc;
  CProgramView* m_view = nullptr;
  bool m_destroying = false;
};
