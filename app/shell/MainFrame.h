// The main window: document windows over the tiled background, the toolbar,
// the status bar with its lock indicators and the navigation bar. It handles
// the window commands (New, Open, Save, Save As, Close, Exit), the editors
// opened from the Edit menu and the tree, the Language command and help.
#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class CChildFrame;
class CMDIClientWnd;
class CNavigatorBar;
class CProductInfoDlg;
class CProgramDoc;
class CProgramView;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  // The one main window of the program (null before start-up made it).
  static CMainFrame* Instance();

  // The action of a command id (menus, toolbar, accelerators share it).
  QAction* Action(int commandId) const;
  // Gives a command its handler and enables it. Commands whose handler is
  // not installed yet stay in their menus, disabled.
  void SetCommandHandler(int commandId, std::function<void()> handler);

  // Menu 128 (no document) or 129 (documents), as top-level menus in order.
  const QList<QMenu*>& Menu128() const { return m_menu128; }
  const QList<QMenu*>& Menu129() const { return m_menu129; }
  // The menu of the main window now.
  QList<QMenu*> CurrentMenu() const;

  CNavigatorBar* NavigatorBar() const { return m_navBar; }
  CMDIClientWnd* ClientArea() const { return m_client; }
  QToolBar* ToolBar() const { return m_toolBar; }
  CProductInfoDlg& ProductInfoDialog() { return *m_productInfoDlg; }

  // Document windows.
  QList<CChildFrame*> ChildFrames() const;
  CChildFrame* ActiveChild() const;
  CProgramDoc* ActiveDocument() const;
  CProgramView* ActiveView() const;

  // While a radio transfer runs, nothing may close or replace a document.
  bool TransferHoldsDocuments() const;

  // File > New: when a document window is active, the save question for its
  // document (if modified) and the confirmation, then a new document in
  // place of the active window. Returns false when cancelled.
  bool OnFileNew();
  // Opens `path` as a further document; false (after a message) on failure.
  bool OpenDocumentFile(const QString& path);
  void OnFileOpen();
  // Save and Save As of the active document; false when not saved.
  bool OnFileSave();
  bool OnFileSaveAs();
  bool SaveDocument(CChildFrame* child, bool askName);
  void OnFileClose();
  void OnChannelInformation();
  void OnProductInformation();
  void OnControlBar();
  void OnAbout();
  void OnLanguage();
  // Tree item chosen (text of the item under the pointer).
  void OnTreeItem(const QString& text);

  // Asks once for each modified document whether to save it. False when the
  // user cancelled or a save failed: the program keeps running.
  bool QuerySaveModified();
  // The same for one document window.
  bool QuerySaveChild(CChildFrame* child);

  // Adjustments at the end of start-up: the About item's text, Language and
  // Password removed where the settings and the login say so.
  void AdjustMenus(const QString& aboutText, bool showLanguage, bool admin);

  // No toolbar context menu: the View menu shows and hides the bars.
  QMenu* createPopupMenu() override;

  // The lock indicators of the status bar.
  QLabel* CapsIndicator() const { return m_caps; }
  QLabel* NumIndicator() const { return m_num; }
  QLabel* ScrollIndicator() const { return m_scroll; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(int id, const QString& text, const QString& prompt, const QString& tip = QString());
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void UpdateMenuBar();
  void UpdateCommandStates();
  CChildFrame* CreateChild(CProgramDoc* doc);
  void UpdateLockIndicators(QEvent* event);
  // Window menu: the list of document windows; showing one; the next or
  // previous one (hidden ones included).
  void UpdateWindowMenu();
  void ShowDocumentWindow(CChildFrame* child);
  void ActivateDocumentWindow(int step);

  CMDIClientWnd* m_client = nullptr;
  CProductInfoDlg* m_productInfoDlg;  // a child window
  CNavigatorBar* m_navBar = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_caps = nullptr;
  QLabel* m_num = nullptr;
  QLabel* m_scroll = nullptr;

  QHash<int, QAction*> m_actions;
  QHash<int, std::function<void()>> m_handlers;
  QList<QMenu*> m_menu128;
  QList<QMenu*> m_menu129;
  bool m_showingMenu129 = false;
  QPointer<CChildFrame> m_activeChild;
  bool m_restarting = false;
  QAction* m_windowListSeparator = nullptr;
};
