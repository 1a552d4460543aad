// The main window: document windows over the tiled background, the toolbar,
// the status bar with its lock indicators and the navigation bar. Its menus,
// toolbar and keys come from the command table; it handles the commands
// (the documents' New, Open and Save through its document manager), the
// editors opened from the Edit menu and the tree, the Language command and
// help.
#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "shell/DocumentManager.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class CBackupsDlg;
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

  // The action of a command id (menus, toolbar, accelerators share it).
  QAction* Action(int commandId) const;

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

  // New, Open, Save, Save As and the save question (CDocumentManager).
  bool OnFileNew() { return m_documents.New(); }
  bool OpenDocumentFile(const QString& path) { return m_documents.OpenFile(path); }
  bool OnFileSave() { return m_documents.Save(ActiveChild(), false); }
  bool OnFileSaveAs() { return m_documents.Save(ActiveChild(), true); }
  void OnFileClose();
  void OnChannelInformation();
  void OnProductInformation();
  void OnControlBar();
  void OnAbout();
  void OnLanguage();
  // Tree item chosen (text of the item under the pointer).
  void OnTreeItem(const QString& text);
  // Program > Backups...: shows the list of backups (one window, brought
  // forward when open).
  void OnBackups();
  CBackupsDlg* BackupsDialog() const;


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
  friend class CDocumentManager;
  void BuildActions();
  // The handler of every command of the table, by id.
  void BindHandlers();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void UpdateMenuBar();
  void UpdateCommandStates();
  CChildFrame* CreateChild(CProgramDoc* doc);
  // Closes `child` with its document, without a question.
  void DestroyDocumentWindow(CChildFrame* child);
  void OnWriteFleet();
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
  CDocumentManager m_documents{*this};

  QHash<int, QAction*> m_actions;
  QHash<int, std::function<void()>> m_handlers;
  QList<QMenu*> m_menu128;
  QList<QMenu*> m_menu129;
  bool m_showingMenu129 = false;
  QPointer<CChildFrame> m_activeChild;
  bool m_restarting = false;
  QAction* m_windowListSeparator = nullptr;
  QPointer<CBackupsDlg> m_backupsDlg;
};
