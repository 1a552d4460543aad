/*
 * The main window holds the navigator tree and the MDI area of document windows, and it turns the
 * command table into menus, a toolbar and handlers. Each command gets one QAction, and the menus,
 * the toolbar and the handler map all find it by id, so the actions are built first. The active
 * document window is remembered in m_activeChild. The enabled and checked state of every action is
 * worked out again whenever a window is activated, a document's undo state changes or radio
 * activity changes. Document commands go to CDocumentManager and the app:: functions. An
 * application-wide event filter gives F1 help in menus and keeps the lock-key indicators up to
 * date.
 */
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "base/AccessibleNames.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/EditorNames.h"
#include "base/Globals.h"
#include "base/Icons.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ChannelLabelsDlg.h"
#include "dialogs/ConnectionCheckDlg.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/OptionalFeaturesDlg.h"
#include "dialogs/ScanInfoDlg.h"
#include "document/ProgramDoc.h"
#include "editor/ProductInfoDlg.h"
#include "editor/ProgramView.h"
#include "print/PrintCommands.h"
#include "radio/BackupsDlg.h"
#include "radio/FleetDlg.h"
#include "radio/PasswordDlg.h"
#include "radio/PortSettingDlg.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"
#include "shell/ChildFrame.h"
#include "shell/CommandTable.h"
#include "shell/DocumentCommands.h"
#include "shell/MDIClientWnd.h"
#include "shell/NavigatorBar.h"

// The order matters: the actions must exist before the menus, the toolbar and the status bar look
// them up by id and set their check marks.
CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_productInfoDlg(new CProductInfoDlg(this)) {
  app::SetMainWindow(this);
  app::NameControlsOfEveryWindow();
  setObjectName(QStringLiteral("MainFrame"));
  setWindowTitle(tr("Program"));
  setWindowIcon(icons::MainIcon());
  resize(1000, 600);

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_navBar = new CNavigatorBar(central);
  m_client = new CMDIClientWnd(central);
  layout->addWidget(m_navBar);
  layout->addWidget(m_client, 1);
  setCentralWidget(central);

  // Tree: the root (the company name) with the three editors under it.
  QTreeWidget* tree = m_navBar->Tree();
  // The root's text is the "Company" key of the session language's section; its children are the
  // editor names, which OnTreeItem matches by text.
  auto* root = new QTreeWidgetItem(tree, QStringList(IniString(app::TheSession().language, "Company")));
  for (const EditorEntry& e : EditorEntries()) new QTreeWidgetItem(root, QStringList(EditorName(e.commandId)));
  root->setExpanded(true);
  connect(m_navBar, &CNavigatorBar::itemChosen, this, &CMainFrame::OnTreeItem);

  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();

  // Closing the navigator from its own button clears the check mark, so the next Control Bar
  // command works from the real state.
  connect(m_navBar, &CNavigatorBar::closedByUser, this, [this] { Action(cmd::kControlBar)->setChecked(false); });
  // A null window, or the window that is already active, leaves m_activeChild as it was; the
  // command states are still refreshed.
  connect(m_client, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    auto* child = qobject_cast<CChildFrame*>(w);
    if (child && child != m_activeChild) {
      m_activeChild = child;
      // The title is that of the active document.
      CProgramDoc* doc = child->Document();
      if (!doc->MainTitle().isEmpty()) app::SetMainWindowTitle(doc->MainTitle());
    }
    UpdateCommandStates();
  });
  // Commands held while a transfer runs become usable again when radio activity changes.
  connect(CRadioActivity::Instance(), &CRadioActivity::changed, this, &CMainFrame::UpdateCommandStates);
  // Installed on the application, this filter sees key presses for every widget, popup menus
  // included.
  qApp->installEventFilter(this);
  // No document windows exist yet, so this shows menu set 128.
  UpdateMenuBar();
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  // The windows inside go after this object's members: no more calls back.
  m_client->disconnect(this);
  m_navBar->disconnect(this);
  if (app::MainWindow() == this) app::SetMainWindow(nullptr);
}

// Returns null for an id with no action.
QAction* CMainFrame::Action(int commandId) const { return m_actions.value(commandId, nullptr); }

// Builds one action per entry of cmd::Commands(), keyed by id in m_actions. A command whose id has
// no handler in m_handlers does nothing when fired.
void CMainFrame::BuildActions() {
  for (const cmd::Command& c : cmd::Commands()) {
    auto* action = new QAction(cmd::Text(c), this);
    action->setProperty("commandId", c.id);
    action->setStatusTip(cmd::Prompt(c));
    action->setToolTip(cmd::ToolTip(c));
    action->setShortcuts(cmd::Keys(c));
    action->setCheckable(c.Has(cmd::kCheckable));
    m_actions.insert(c.id, action);
    // The table's rules are checked again when the command fires, so no
    // handler runs for a command that is held (a disabled action does not
    // fire, but its state may be set before a transfer's start reaches it).
    connect(action, &QAction::triggered, this, [this, &c] {
      if (!cmd::Enabled(c, ActiveDocument(), TransferHoldsDocuments())) return;
      if (auto handler = m_handlers.value(c.id)) handler();
    });
    addAction(action);  // accelerators work while the item is not in a menu
  }
  BindHandlers();
}

// Each handler reads the active document, view or window when it runs, not when it is bound.
// Checkable commands read the check state that Qt has already toggled.
void CMainFrame::BindHandlers() {
  m_handlers.insert(cmd::kNew, [this] { m_documents.New(); });
  m_handlers.insert(cmd::kOpen, [this] { m_documents.Open(); });
  m_handlers.insert(cmd::kClose, [this] { OnFileClose(); });
  m_handlers.insert(cmd::kSave, [this] { m_documents.Save(ActiveChild(), false); });
  m_handlers.insert(cmd::kSaveAs, [this] { m_documents.Save(ActiveChild(), true); });
  m_handlers.insert(cmd::kPrint, [this] { report::OnFilePrint({this, ActiveDocument(), ActiveView()}); });
  m_handlers.insert(cmd::kPrintPreview, [this] { report::OnFilePrintPreview({this, ActiveDocument(), ActiveView()}); });
  m_handlers.insert(cmd::kPrintCard,
                    [this] { report::OnFilePrint({this, ActiveDocument(), ActiveView()}, report::Printout::Card); });
  m_handlers.insert(cmd::kCardPreview, [this] {
    report::OnFilePrintPreview({this, ActiveDocument(), ActiveView()}, report::Printout::Card);
  });
  m_handlers.insert(cmd::kNewFromChannelSet, [this] { m_documents.NewFromChannelSet(); });
  m_handlers.insert(cmd::kPrintSetup, [this] { report::OnFilePrintSetup(this); });
  m_handlers.insert(cmd::kExit, [this] { close(); });
  m_handlers.insert(cmd::kProductInfo, [this] { OnProductInformation(); });
  m_handlers.insert(cmd::kChannelInfo, [this] { OnChannelInformation(); });
  m_handlers.insert(cmd::kOptionalFeatures, [this] { ShowOptionalFeatures(this, ActiveDocument()); });
  m_handlers.insert(cmd::kScanInfo, [this] { ShowScanInfo(this, ActiveDocument()); });
  m_handlers.insert(cmd::kChannelLabels, [this] { ShowChannelLabels(this, ActiveDocument()); });
  m_handlers.insert(cmd::kViewToolbar, [this] { m_toolBar->setVisible(Action(cmd::kViewToolbar)->isChecked()); });
  m_handlers.insert(cmd::kViewStatusBar, [this] { statusBar()->setVisible(Action(cmd::kViewStatusBar)->isChecked()); });
  m_handlers.insert(cmd::kControlBar, [this] { OnControlBar(); });
  m_handlers.insert(cmd::kLanguage, [this] { OnLanguage(); });
  m_handlers.insert(cmd::kAbout, [this] { OnAbout(); });
  m_handlers.insert(cmd::kConnectionCheck, [this] { ShowConnectionCheck(this); });
  // Read and Write belong to the view; they do nothing when no document window is active.
  m_handlers.insert(cmd::kRead, [this] {
    if (CProgramView* view = ActiveView()) view->OnRead();
  });
  m_handlers.insert(cmd::kWrite, [this] {
    if (CProgramView* view = ActiveView()) view->OnWrite();
  });
  m_handlers.insert(cmd::kBackupBeforeWrite,
                    [this] { SetBackupBeforeWrite(Action(cmd::kBackupBeforeWrite)->isChecked()); });
  m_handlers.insert(cmd::kVerifyAfterWrite,
                    [this] { SetVerifyAfterWrite(Action(cmd::kVerifyAfterWrite)->isChecked()); });
  m_handlers.insert(cmd::kBackupsFolder, [this] { OpenBackupsFolder(this); });
  m_handlers.insert(cmd::kWriteFleet, [this] { OnWriteFleet(); });
  m_handlers.insert(cmd::kBackups, [this] { OnBackups(); });
  m_handlers.insert(cmd::kComSetup, [this] {
    CPortSettingDlg dlg(this);
    dlg.exec();
  });
  m_handlers.insert(cmd::kPassword, [this] {
    if (!ActiveDocument()) return;
    CPasswordDlg dlg(ActiveDocument(), this);
    dlg.exec();
  });
  m_handlers.insert(cmd::kUndo, [this] { app::UndoDocument(ActiveDocument()); });
  m_handlers.insert(cmd::kRedo, [this] { app::RedoDocument(ActiveDocument()); });
  m_handlers.insert(cmd::kImportChannels, [this] { app::ImportChannels(this, ActiveDocument(), ActiveView()); });
  m_handlers.insert(cmd::kExportChannels, [this] { app::ExportChannels(this, ActiveDocument(), ActiveView()); });
  m_handlers.insert(cmd::kCompareWithFile, [this] { app::CompareWithFile(this, ActiveDocument(), ActiveView()); });
  // Wraps a view call so that it is skipped when no view is active. For example, kMoveChannelUp
  // becomes OnMoveChannel(-1) on the active view.
  auto onView = [this](auto action) {
    return [this, action] {
      if (CProgramView* view = ActiveView()) action(view);
    };
  };
  m_handlers.insert(cmd::kCut, onView([](CProgramView* view) { view->OnCut(); }));
  m_handlers.insert(cmd::kCopy, onView([](CProgramView* view) { view->OnCopy(); }));
  m_handlers.insert(cmd::kPaste, onView([](CProgramView* view) { view->OnPaste(); }));
  m_handlers.insert(cmd::kDeleteChannels, onView([](CProgramView* view) { view->OnDelete(); }));
  m_handlers.insert(cmd::kMoveChannelUp, onView([](CProgramView* view) { view->OnMoveChannel(-1); }));
  m_handlers.insert(cmd::kMoveChannelDown, onView([](CProgramView* view) { view->OnMoveChannel(+1); }));
  m_handlers.insert(cmd::kFill, onView([](CProgramView* view) { view->OnFill(); }));
  m_handlers.insert(cmd::kHelp, [] { app::ShowHelp(cmd::kMainWindowContext); });
  m_handlers.insert(cmd::kHelpTopics, [] { app::ShowHelpContents(); });
  m_handlers.insert(cmd::kWindowCascade, [this] { m_client->cascadeSubWindows(); });
  m_handlers.insert(cmd::kWindowTile, [this] { m_client->tileSubWindows(); });
  // Next and Previous Window walk ChildFrames() and show hidden windows too; Next and Previous
  // Pane use the area's own activation order.
  m_handlers.insert(cmd::kNextWindow, [this] { ActivateDocumentWindow(+1); });
  m_handlers.insert(cmd::kPrevWindow, [this] { ActivateDocumentWindow(-1); });
  m_handlers.insert(cmd::kNextPane, [this] { m_client->activateNextSubWindow(); });
  m_handlers.insert(cmd::kPrevPane, [this] { m_client->activatePreviousSubWindow(); });
}

// A layout id of 0 adds a separator. Because one QAction is shared by every menu and the toolbar,
// enabling or checking it once shows everywhere.
void CMainFrame::BuildMenus() {
  auto build = [this](const QList<cmd::MenuLayout>& layout) {
    QList<QMenu*> menus;
    for (const cmd::MenuLayout& m : layout) {
      auto* menu = new QMenu(QCoreApplication::translate("CMainFrame", m.title), this);
      for (int id : m.items) {
        if (id == 0)
          menu->addSeparator();
        else
          menu->addAction(Action(id));
      }
      menus << menu;
    }
    return menus;
  };
  m_menu128 = build(cmd::Menu128Layout());
  m_menu129 = build(cmd::Menu129Layout());
  // The document windows are listed below the commands, refreshed at each
  // opening of the menu.
  QMenu* window = m_menu129[menu129::kWindow];
  // This separator is remembered so that it can be hidden while the window list is empty.
  m_windowListSeparator = window->addSeparator();
  connect(window, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);
  UpdateWindowMenu();
}

// Items tagged "documentWindow" are dropped and rebuilt at each opening of the menu; their
// deletion is left to the event loop.
void CMainFrame::UpdateWindowMenu() {
  QMenu* window = m_menu129[menu129::kWindow];
  for (QAction* item : window->actions())
    if (item->property("documentWindow").isValid()) {
      window->removeAction(item);
      item->deleteLater();
    }
  const QList<CChildFrame*> children = ChildFrames();
  m_windowListSeparator->setVisible(!children.isEmpty());
  for (int i = 0; i < children.size(); ++i) {
    CChildFrame* child = children[i];
    // "&1 plan1.dat": hidden windows too; choosing one shows it again.
    const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
    QString name = child->FileDisplayName();
    // Doubling '&' makes a name such as "a&b.dat" show literally instead of marking b as a
    // mnemonic.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* item = new QAction(number + name, window);
    item->setProperty("documentWindow", QVariant::fromValue<QObject*>(child));
    // This id lets F1 on a window item find help in eventFilter.
    item->setProperty("commandId", cmd::kFirstDocumentWindow);
    item->setStatusTip(tr("Activate this window"));
    item->setCheckable(true);
    item->setChecked(child == ActiveChild() && child->isVisible());
    // Through this guarded pointer, an item whose window has since gone does nothing when
    // triggered.
    QPointer<CChildFrame> target(child);
    connect(item, &QAction::triggered, this, [this, target] {
      if (target) ShowDocumentWindow(target);
    });
    window->addAction(item);
  }
}

// showNormal brings back a hidden or minimized window. m_activeChild is set here directly, so the
// command states refreshed below already see the new window.
void CMainFrame::ShowDocumentWindow(CChildFrame* child) {
  if (child->isHidden() || child->isMinimized()) child->showNormal();
  child->show();
  m_client->setActiveSubWindow(child);
  m_activeChild = child;
  if (CProgramView* view = child->View()) view->setFocus(Qt::OtherFocusReason);
  UpdateCommandStates();
}

// Steps with wrap-around. For count = 3, at = 0 and step = -1: (-1 % 3 + 3) % 3 = 2, the last
// window. When the active window is not in the list (at < 0), the first one is shown.
void CMainFrame::ActivateDocumentWindow(int step) {
  const QList<CChildFrame*> children = ChildFrames();
  if (children.isEmpty()) return;
  const qsizetype at = children.indexOf(ActiveChild());
  const qsizetype count = children.size();
  const qsizetype next = at < 0 ? 0 : ((at + step) % count + count) % count;
  ShowDocumentWindow(children[next]);
}

// A button id of 0 adds a separator; every other button gets the icon named by its picture.
void CMainFrame::BuildToolBar() {
  m_toolBar = new QToolBar(tr("Standard"), this);
  m_toolBar->setObjectName(QStringLiteral("Toolbar128"));
  m_toolBar->setIconSize(QSize(18, 19));
  // Docks at any side of the frame, starting at the top.
  m_toolBar->setMovable(true);
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const cmd::ToolButton& b : cmd::ToolBarLayout()) {
    if (b.id == 0) {
      m_toolBar->addSeparator();
      continue;
    }
    QAction* action = Action(b.id);
    action->setIcon(icons::ToolbarIcon(b.picture));
    m_toolBar->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  // Both the toolbar and the navigator start visible, so their View items start checked.
  Action(cmd::kViewToolbar)->setChecked(true);
  Action(cmd::kControlBar)->setChecked(true);
}

void CMainFrame::BuildStatusBar() {
  auto* bar = statusBar();
  // Each indicator is a sunken panel 12 pixels wider than its text, and it is enabled while its
  // lock is on.
  auto indicator = [bar](const QString& text) {
    auto* label = new QLabel(text, bar);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    label->setEnabled(false);  // shown greyed while the lock is off
    bar->addPermanentWidget(label);
    return label;
  };
  m_caps = indicator(tr("CAP"));
  m_num = indicator(tr("NUM"));
  m_scroll = indicator(tr("SCRL"));
  bar->showMessage(tr("Ready"));
  // When a status tip or a timed message clears, "Ready" comes back.
  connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
    if (text.isEmpty()) bar->showMessage(tr("Ready"));
  });
  Action(cmd::kViewStatusBar)->setChecked(true);
}

QMenu* CMainFrame::createPopupMenu() {
  // The toolbar and the status bar are shown and hidden through the View
  // menu only, so its check marks always tell the truth.
  return nullptr;
}

QList<QMenu*> CMainFrame::CurrentMenu() const { return m_showingMenu129 ? m_menu129 : m_menu128; }

// Menu set 129 is used while any document window exists (hidden ones count), otherwise set 128.
// The bar is rebuilt only when the set changes or the bar is still empty, as at the first call.
void CMainFrame::UpdateMenuBar() {
  const bool want129 = !ChildFrames().isEmpty();
  if (want129 == m_showingMenu129 && !menuBar()->actions().isEmpty()) return;
  m_showingMenu129 = want129;
  menuBar()->clear();
  for (QMenu* m : CurrentMenu()) menuBar()->addMenu(m);
}

void CMainFrame::UpdateCommandStates() {
  // While a transfer runs, nothing may close, replace or edit its document,
  // view or dialog, and no second exchange may take the port: a dialog
  // opened on the image before a read ends would store the old values over
  // what the radio sent.
  const CProgramDoc* doc = ActiveDocument();
  const bool transferring = TransferHoldsDocuments();
  for (const cmd::Command& c : cmd::Commands()) {
    QAction* action = Action(c.id);
    action->setEnabled(cmd::Enabled(c, doc, transferring));
    // Only commands with a checked callback take their check mark from the table.
    if (c.checked) action->setChecked(c.checked());
  }
  // The backups dialog gets the same document and transfer state as the actions.
  if (m_backupsDlg) m_backupsDlg->SetCommandStates(doc != nullptr, transferring);
}

// These are the document windows in the area's list order, hidden ones included.
QList<CChildFrame*> CMainFrame::ChildFrames() const {
  QList<CChildFrame*> result;
  for (QMdiSubWindow* w : m_client->subWindowList())
    if (auto* child = qobject_cast<CChildFrame*>(w)) result.append(child);
  return result;
}

CChildFrame* CMainFrame::ActiveChild() const { return m_activeChild.data(); }

CProgramDoc* CMainFrame::ActiveDocument() const {
  CChildFrame* child = ActiveChild();
  return child ? child->Document() : nullptr;
}

CProgramView* CMainFrame::ActiveView() const {
  CChildFrame* child = ActiveChild();
  return child ? child->View() : nullptr;
}

// Connects the document's title and undo signals, adds and activates its window, and switches to
// menu set 129 when this is the first document window.
CChildFrame* CMainFrame::CreateChild(CProgramDoc* doc) {
  // A decode (opening, a radio read) shows its document's band in the title.
  connect(doc, &CProgramDoc::titleChanged, this, [](const QString& title) { app::SetMainWindowTitle(title); });
  connect(doc, &CProgramDoc::undoStateChanged, this, &CMainFrame::UpdateCommandStates);
  auto* child = new CChildFrame(doc);
  m_client->addSubWindow(child);
  child->show();
  m_client->setActiveSubWindow(child);
  m_activeChild = child;
  UpdateMenuBar();
  UpdateCommandStates();
  return child;
}

// Any running radio job holds the documents.
bool CMainFrame::TransferHoldsDocuments() const { return CRadioJob::Running() > 0; }

void CMainFrame::DestroyDocumentWindow(CChildFrame* child) {
  // The active pointer is cleared first, so nothing reads the document of a window that is being
  // destroyed.
  if (child == m_activeChild) m_activeChild = nullptr;
  child->Destroy();
}

void CMainFrame::OnFileClose() {
  if (CChildFrame* child = ActiveChild()) child->close();
}

// Brings the active window back to normal size and to the front, even when it is hidden.
void CMainFrame::OnChannelInformation() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  child->showNormal();
  child->show();
  m_client->setActiveSubWindow(child);
}

void CMainFrame::OnProductInformation() {
  // One dialog object is reused; it is given the current document, possibly null, at each opening.
  m_productInfoDlg->SetDocument(ActiveDocument());
  m_productInfoDlg->exec();  // OK puts the band into the document and the title on the window
}

void CMainFrame::OnControlBar() {
  // The toggle follows the navigator's actual visibility, not the check mark.
  const bool show = m_navBar->isHidden();
  m_navBar->setVisible(show);
  Action(cmd::kControlBar)->setChecked(show);
}

void CMainFrame::OnAbout() {
  CAboutDlg dlg(this);
  dlg.exec();
}

// Only an accepted, changed language goes on. If the save question is cancelled, the old language
// is written back to the settings. Otherwise m_restarting spares closeEvent a second save
// question, the settings are written out after the close, the "VARNO" program beside this one is
// started, and this instance quits.
void CMainFrame::OnLanguage() {
  CLanguageDlg dlg(this);
  if (dlg.exec() != QDialog::Accepted || !dlg.m_bChanged) return;
  if (!m_documents.QuerySaveModified()) {
    // Still running in this language: the setting goes back as it was.
    app::TheSession().iniFile.SetString("Setup", "Language", app::TheSession().language);
    return;
  }
  m_restarting = true;
  close();
  // The new instance must read the new language.
  app::TheSession().iniFile.WriteBack();
  const QString program = app::TheSession().appDir + QStringLiteral("VARNO");
  app::CurrentServices().StartProgram(program);
  QCoreApplication::quit();
}

// Finds the command whose editor name equals the chosen text; an empty text never matches. Channel
// information is shown directly. Every other command fires only while its action is enabled, so
// commands held during a transfer stay held.
void CMainFrame::OnTreeItem(const QString& text) {
  int id = 0;
  for (const EditorEntry& e : EditorEntries())
    if (!text.isEmpty() && text == EditorName(e.commandId)) id = e.commandId;
  if (id == 0) return;
  if (id == cmd::kChannelInfo) {
    OnChannelInformation();
    return;
  }
  QAction* action = Action(id);
  if (action->isEnabled()) action->trigger();
}

void CMainFrame::OnWriteFleet() {
  if (!ActiveDocument()) return;
  // The open cell edit is committed and the image encoded first, so the fleet dialog writes what
  // the table shows.
  if (CProgramView* view = ActiveView()) view->CommitCellEdit();
  ActiveDocument()->EncodeImage();
  CFleetDlg dlg(ActiveDocument(), this);
  // Over the window of the document it writes.
  if (CChildFrame* child = ActiveChild()) dlg.move(child->mapToGlobal(child->rect().center()) - dlg.rect().center());
  dlg.exec();
}

CBackupsDlg* CMainFrame::BackupsDialog() const { return m_backupsDlg.data(); }

// There is one modeless dialog at a time. It deletes itself on close, which clears the guarded
// pointer so that the next call makes a new one; otherwise the open dialog is refreshed.
void CMainFrame::OnBackups() {
  if (!m_backupsDlg) {
    m_backupsDlg = new CBackupsDlg(this);
    m_backupsDlg->setAttribute(Qt::WA_DeleteOnClose);
    // A backup opens as an untitled copy, so that Save never writes over it
    // unasked; a restore is the usual write of that copy, with its own
    // backup read and band check.
    connect(m_backupsDlg, &CBackupsDlg::openRequested, this, [this](const QString& file) { m_documents.OpenCopy(file); });
    connect(m_backupsDlg, &CBackupsDlg::compareRequested, this, [this](const QString& file) {
      app::CompareWithFileAt(m_backupsDlg, ActiveDocument(), ActiveView(), file);
    });
    // The write goes to the copy just opened, through its view; if the copy cannot be opened,
    // nothing is written.
    connect(m_backupsDlg, &CBackupsDlg::writeRequested, this, [this](const QString& file) {
      if (!m_documents.OpenCopy(file)) return;
      if (CProgramView* view = ActiveView()) view->OnWrite();
    });
    // The new dialog gets the current command states at once instead of waiting for the next
    // change.
    UpdateCommandStates();
  } else {
    m_backupsDlg->Refresh();
  }
  m_backupsDlg->show();
  m_backupsDlg->raise();
  m_backupsDlg->activateWindow();
}

// The new About item forwards to the original action, so the handler and the enabled state stay
// shared. The Language and Password items are removed only from menu set 129.
void CMainFrame::AdjustMenus(const QString& aboutText, bool showLanguage, bool admin) {
  // The About item of menu 129 gets the configured text and keeps its
  // command; menu 128 and the toolbar keep the resource text.
  QMenu* help = m_menu129[menu129::kHelp];
  QAction* about = Action(cmd::kAbout);
  auto* item = new QAction(aboutText, help);
  item->setProperty("commandId", cmd::kAbout);
  item->setStatusTip(about->statusTip());
  connect(item, &QAction::triggered, about, &QAction::trigger);
  help->insertAction(about, item);
  help->removeAction(about);
  if (!showLanguage) m_menu129[menu129::kSetup]->removeAction(Action(cmd::kLanguage));
  if (!admin) m_menu129[menu129::kProgram]->removeAction(Action(cmd::kPassword));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (TransferHoldsDocuments()) {
    // The transfer ends first (Cancel in its dialog stops it after a row).
    statusBar()->showMessage(tr("A radio transfer is running: wait for it or cancel it first."), 5000);
    event->ignore();
    return;
  }
  // During a language restart the save question has already been answered in OnLanguage.
  if (!m_restarting && !m_documents.QuerySaveModified()) {
    event->ignore();
    return;
  }
  // Dialogs that outlive the command (help) go with the main window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->parentWidget() == this) w->close();
  event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // F1 in an open menu gives help on the highlighted item's commandId, or the main window's help
    // when no item is highlighted or its id is 0. Every popup is closed first, and the key is
    // consumed.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && key->key() == Qt::Key_F1) {
      // Help on the highlighted menu command.
      const int id = menu->activeAction() ? menu->activeAction()->property("commandId").toInt() : 0;
      for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget()) w->close();
      app::ShowHelp(id ? id : cmd::kMainWindowContext);
      return true;
    }
    // Other key presses go on to their target after the indicators are updated.
    UpdateLockIndicators(event);
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateLockIndicators(QEvent* event) {
  // The lock states as far as the keys tell them: the lock keys toggle them,
  // typed letters and keypad keys show the Caps and Num states for certain.
  auto* key = static_cast<QKeyEvent*>(event);
  // Auto-repeat is ignored, so holding a lock key flips its indicator only once.
  if (key->isAutoRepeat()) return;
  switch (key->key()) {
    case Qt::Key_CapsLock: m_caps->setEnabled(!m_caps->isEnabled()); return;
    case Qt::Key_NumLock: m_num->setEnabled(!m_num->isEnabled()); return;
    case Qt::Key_ScrollLock: m_scroll->setEnabled(!m_scroll->isEnabled()); return;
    default: break;
  }
  const QString text = key->text();
  // Only characters with distinct cases count. Caps is on when the case differs from what Shift
  // gives: "A" without Shift means on, "a" with Shift means on, and "A" with Shift means off.
  if (text.size() == 1 && text[0].isLetter() && text[0].toUpper() != text[0].toLower()) {
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    m_caps->setEnabled(text[0].isUpper() != shift);
  }
  // A keypad digit means Num is on. A keypad navigation key in the range Home to PageDown means it
  // is off.
  if (key->modifiers() & Qt::KeypadModifier) {
    if (text.size() == 1 && text[0].isDigit())
      m_num->setEnabled(true);
    else if (key->key() >= Qt::Key_Home && key->key() <= Qt::Key_PageDown)
      m_num->setEnabled(false);
  }
}
