#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "dialogs/AboutDlg.h"
#include "dialogs/ConnectionCheckDlg.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/OptionalFeaturesDlg.h"
#include "dialogs/ScanInfoDlg.h"
#include "editor/ProgramView.h"
#include "print/PrintCommands.h"
#include "radio/FleetDlg.h"
#include "radio/PasswordDlg.h"
#include "radio/PortSettingDlg.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"
#include "shell/AppServices.h"
#include "shell/ChildFrame.h"
#include "shell/Commands.h"
#include "shell/DocumentCommands.h"
#include "shell/EditorNames.h"
#include "shell/Globals.h"
#include "shell/Icons.h"
#include "shell/MDIClientWnd.h"
#include "shell/NavigatorBar.h"
#include "shell/ProgramDoc.h"

namespace {
CMainFrame* g_mainFrame = nullptr;
CMainFrame::Launcher g_launcher;

QString DatFilter() { return QStringLiteral("*.dat (*.dat)"); }
}  // namespace

CMainFrame* CMainFrame::Instance() { return g_mainFrame; }

void CMainFrame::SetRestartLauncher(Launcher launcher) { g_launcher = std::move(launcher); }

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_productInfoDlg(this) {
  g_mainFrame = this;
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
  auto* root = new QTreeWidgetItem(tree, QStringList(IniString(g_strLanguage, "Company")));
  for (const EditorEntry& e : EditorEntries()) new QTreeWidgetItem(root, QStringList(EditorName(e.commandId)));
  root->setExpanded(true);
  connect(m_navBar, &CNavigatorBar::itemChosen, this, &CMainFrame::OnTreeItem);

  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();

  connect(m_navBar, &CNavigatorBar::closedByUser, this, [this] { Action(cmd::kControlBar)->setChecked(false); });
  connect(m_client, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    auto* child = qobject_cast<CChildFrame*>(w);
    if (child && child != m_activeChild) {
      m_activeChild = child;
      // The band values and the title are those of the active document.
      CProgramDoc* doc = child->Document();
      SetCurrentBand(doc->Band());
      if (!doc->MainTitle().isEmpty()) app::SetMainWindowTitle(doc->MainTitle());
    }
    UpdateCommandStates();
  });
  connect(CRadioActivity::Instance(), &CRadioActivity::changed, this, &CMainFrame::UpdateCommandStates);
  qApp->installEventFilter(this);
  UpdateMenuBar();
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  // The windows inside go after this object's members: no more calls back.
  m_client->disconnect(this);
  m_navBar->disconnect(this);
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

QAction* CMainFrame::Action(int commandId) const { return m_actions.value(commandId, nullptr); }

QAction* CMainFrame::MakeAction(int id, const QString& text, const QString& prompt, const QString& tip) {
  auto* action = new QAction(text, this);
  action->setProperty("commandId", id);
  action->setStatusTip(prompt);
  action->setToolTip(tip.isEmpty() ? QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")) : tip);
  m_actions.insert(id, action);
  connect(action, &QAction::triggered, this, [this, id] {
    if (auto handler = m_handlers.value(id)) handler();
  });
  addAction(action);  // accelerators work while the item is not in a menu
  return action;
}

void CMainFrame::SetCommandHandler(int commandId, std::function<void()> handler) {
  m_handlers.insert(commandId, std::move(handler));
  UpdateCommandStates();
}

void CMainFrame::BuildActions() {
  MakeAction(cmd::kNew, tr("&New"), tr("Create a new document"), tr("New"))->setShortcut(QKeySequence(tr("Ctrl+N")));
  MakeAction(cmd::kOpen, tr("&Open..."), tr("Open an existing document"), tr("Open"))
      ->setShortcut(QKeySequence(tr("Ctrl+O")));
  MakeAction(cmd::kClose, tr("&Close"), tr("Close the active document"), tr("Close"));
  MakeAction(cmd::kSave, tr("&Save"), tr("Save the active document"), tr("Save"))
      ->setShortcut(QKeySequence(tr("Ctrl+S")));
  MakeAction(cmd::kSaveAs, tr("Save &As..."), tr("Save the active document with a new name"), tr("Save As"));
  MakeAction(cmd::kPrint, tr("&Print..."), tr("Print the active document"), tr("Print"))
      ->setShortcut(QKeySequence(tr("Ctrl+P")));
  MakeAction(cmd::kPrintPreview, tr("Print Pre&view"), tr("Display full pages"), tr("Print Preview"));
  MakeAction(cmd::kPrintSetup, tr("P&rint Setup..."), tr("Change the printer and printing options"),
             tr("Print Setup"));
  MakeAction(cmd::kExit, tr("E&xit"), tr("Quit the application; prompts to save documents"), tr("Exit"));
  MakeAction(cmd::kProductInfo, tr("&Product Information"), tr("Choose the radio type and frequency band"),
             tr("Product Information"));
  MakeAction(cmd::kChannelInfo, tr("&Channel Information"), tr("Show the channel table of the active document"),
             tr("Channel Information"));
  MakeAction(cmd::kOptionalFeatures, tr("&Optional Features"), tr("Edit the optional features of the radio"),
             tr("Optional Features"));
  MakeAction(cmd::kScanInfo, tr("&Scan Info"), tr("Edit the scan settings of the radio"), tr("Scan Info"));
  MakeAction(cmd::kRead, tr("&Read"), tr("Read the data from the radio"), tr("Read"))
      ->setShortcut(QKeySequence(tr("Ctrl+R")));
  MakeAction(cmd::kWrite, tr("&Write"), tr("Write the data into the radio"), tr("Write"))
      ->setShortcut(QKeySequence(tr("Ctrl+W")));
  MakeAction(cmd::kPassword, tr("Password"), tr("Query or change the password of the radio"), tr("Password"));
  MakeAction(cmd::kViewToolbar, tr("&Toolbar"), tr("Show or hide the toolbar"), tr("Toggle ToolBar"))
      ->setCheckable(true);
  MakeAction(cmd::kViewStatusBar, tr("&Status Bar"), tr("Show or hide the status bar"), tr("Toggle StatusBar"))
      ->setCheckable(true);
  MakeAction(cmd::kControlBar, tr("&Control Bar"), tr("Show or hide the navigation bar"), tr("Control Bar"))
      ->setCheckable(true);
  MakeAction(cmd::kComSetup, tr("&Com Setup"), tr("Choose the serial port of the radio"), tr("Com Setup"));
  MakeAction(cmd::kLanguage, tr("&Language"), tr("Change the display language; the program starts again"),
             tr("Language"));
  MakeAction(cmd::kAbout, tr("&About Program..."), tr("Display program information, version number and copyright"),
             tr("About"));
  MakeAction(cmd::kConnectionCheck, tr("&Connection Check..."),
             tr("Check the programming cable: serial devices, permissions, busy ports"), tr("Connection Check"));
  MakeAction(cmd::kWriteFleet, tr("Write to Several &Radios..."),
             tr("Write the document into several radios at once, each on its own port"), tr("Write to Several Radios"));
  MakeAction(cmd::kBackupBeforeWrite, tr("&Back Up Radio Before Writing"),
             tr("Read and keep the radio's memory before every write"), tr("Back Up Before Writing"))
      ->setCheckable(true);
  MakeAction(cmd::kVerifyAfterWrite, tr("&Verify After Writing"),
             tr("Read the radio back after every write and compare it with the document"), tr("Verify After Writing"))
      ->setCheckable(true);
  MakeAction(cmd::kBackupsFolder, tr("Open Bac&kups Folder"), tr("Show the folder of the radio backups"),
             tr("Open Backups Folder"));
  MakeAction(cmd::kHelp, tr("Help"), tr("Display help for the current task or command"), tr("Help"))
      ->setShortcut(QKeySequence(Qt::Key_F1));
  MakeAction(cmd::kHelpTopics, tr("&Help Topics"), tr("List Help topics"), tr("Help Topics"));
  MakeAction(cmd::kWindowCascade, tr("&Cascade"), tr("Arrange windows so they overlap"), tr("Cascade Windows"));
  MakeAction(cmd::kWindowTile, tr("&Tile"), tr("Arrange windows as non-overlapping tiles"), tr("Tile Windows"));
  MakeAction(cmd::kNextWindow, tr("Ne&xt Window"), tr("Switch to the next document window"), tr("Next Window"))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
  MakeAction(cmd::kPrevWindow, tr("Pre&vious Window"), tr("Switch to the previous document window"),
             tr("Previous Window"))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
  MakeAction(cmd::kUndo, tr("&Undo"), tr("Undo the last change of the active document"), tr("Undo"))
      ->setShortcut(QKeySequence(tr("Ctrl+Z")));
  MakeAction(cmd::kRedo, tr("&Redo"), tr("Redo the change undone last"), tr("Redo"))
      ->setShortcut(QKeySequence(tr("Ctrl+Y")));
  MakeAction(cmd::kImportChannels, tr("&Import Channels..."),
             tr("Read a channel list (this program's or the multi-radio CSV layout) into the channel table"),
             tr("Import Channels"));
  MakeAction(cmd::kExportChannels, tr("&Export Channels..."),
             tr("Write the channel table as a CSV channel list"), tr("Export Channels"));
  MakeAction(cmd::kCompareWithFile, tr("Co&mpare With File..."),
             tr("List every difference between the active document and a file"), tr("Compare With File"));
  MakeAction(cmd::kNextPane, tr("Next Pane"), tr("Switch to the next window pane"), tr("Next Pane"))
      ->setShortcut(QKeySequence(Qt::Key_F6));
  MakeAction(cmd::kPrevPane, tr("Previous Pane"), tr("Switch back to the previous window pane"), tr("Previous Pane"))
      ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));

  m_handlers.insert(cmd::kNew, [this] { OnFileNew(); });
  m_handlers.insert(cmd::kOpen, [this] { OnFileOpen(); });
  m_handlers.insert(cmd::kClose, [this] { OnFileClose(); });
  m_handlers.insert(cmd::kSave, [this] { OnFileSave(); });
  m_handlers.insert(cmd::kSaveAs, [this] { OnFileSaveAs(); });
  m_handlers.insert(cmd::kPrint, [this] { report::OnFilePrint(*this); });
  m_handlers.insert(cmd::kPrintPreview, [this] { report::OnFilePrintPreview(*this); });
  m_handlers.insert(cmd::kPrintSetup, [this] { report::OnFilePrintSetup(this); });
  m_handlers.insert(cmd::kExit, [this] { close(); });
  m_handlers.insert(cmd::kProductInfo, [this] { OnProductInformation(); });
  m_handlers.insert(cmd::kChannelInfo, [this] { OnChannelInformation(); });
  m_handlers.insert(cmd::kOptionalFeatures, [this] {
    if (!TransferHoldsDocuments()) ShowOptionalFeatures(this, ActiveDocument());
  });
  m_handlers.insert(cmd::kScanInfo, [this] {
    if (!TransferHoldsDocuments()) ShowScanInfo(this, ActiveDocument());
  });
  m_handlers.insert(cmd::kViewToolbar, [this] { m_toolBar->setVisible(Action(cmd::kViewToolbar)->isChecked()); });
  m_handlers.insert(cmd::kViewStatusBar, [this] { statusBar()->setVisible(Action(cmd::kViewStatusBar)->isChecked()); });
  m_handlers.insert(cmd::kControlBar, [this] { OnControlBar(); });
  m_handlers.insert(cmd::kLanguage, [this] { OnLanguage(); });
  m_handlers.insert(cmd::kAbout, [this] { OnAbout(); });
  m_handlers.insert(cmd::kConnectionCheck, [this] { ShowConnectionCheck(this); });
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
  m_handlers.insert(cmd::kWriteFleet, [this] {
    if (!ActiveDocument() || TransferHoldsDocuments()) return;
    if (CProgramView* view = ActiveView()) view->CommitCellEdit();
    ActiveDocument()->EncodeImage();
    CFleetDlg dlg(ActiveDocument(), this);
    // Over the window of the document it writes.
    if (CChildFrame* child = ActiveChild()) dlg.move(child->mapToGlobal(child->rect().center()) - dlg.rect().center());
    dlg.exec();
  });
  m_handlers.insert(cmd::kComSetup, [this] {
    CPortSettingDlg dlg(this);
    dlg.exec();
  });
  m_handlers.insert(cmd::kPassword, [this] {
    if (!ActiveDocument()) return;
    CPasswordDlg dlg(ActiveDocument(), this);
    dlg.exec();
  });
  m_handlers.insert(cmd::kUndo, [this] {
    if (!TransferHoldsDocuments()) app::UndoDocument(ActiveDocument());
  });
  m_handlers.insert(cmd::kRedo, [this] {
    if (!TransferHoldsDocuments()) app::RedoDocument(ActiveDocument());
  });
  m_handlers.insert(cmd::kImportChannels, [this] {
    if (!TransferHoldsDocuments()) app::ImportChannels(this, ActiveDocument(), ActiveView());
  });
  m_handlers.insert(cmd::kExportChannels, [this] { app::ExportChannels(this, ActiveDocument(), ActiveView()); });
  m_handlers.insert(cmd::kCompareWithFile, [this] { app::CompareWithFile(this, ActiveDocument(), ActiveView()); });
  m_handlers.insert(cmd::kHelp, [] { app::ShowHelp(cmd::kMainWindowContext); });
  m_handlers.insert(cmd::kHelpTopics, [] { app::ShowHelpContents(); });
  m_handlers.insert(cmd::kWindowCascade, [this] { m_client->cascadeSubWindows(); });
  m_handlers.insert(cmd::kWindowTile, [this] { m_client->tileSubWindows(); });
  m_handlers.insert(cmd::kNextWindow, [this] { ActivateDocumentWindow(+1); });
  m_handlers.insert(cmd::kPrevWindow, [this] { ActivateDocumentWindow(-1); });
  m_handlers.insert(cmd::kNextPane, [this] { m_client->activateNextSubWindow(); });
  m_handlers.insert(cmd::kPrevPane, [this] { m_client->activatePreviousSubWindow(); });
}

void CMainFrame::BuildMenus() {
  auto menu = [this](const QString& title, std::initializer_list<int> ids) {
    auto* m = new QMenu(title, this);
    for (int id : ids) {
      if (id == 0)
        m->addSeparator();
      else
        m->addAction(Action(id));
    }
    return m;
  };
  // Menu 128: the main window without document windows.
  m_menu128 = {menu(tr("&File"), {cmd::kNew, cmd::kOpen, 0, cmd::kPrintSetup, 0, cmd::kExit}),
               menu(tr("&View"), {cmd::kViewToolbar, cmd::kViewStatusBar}),
               menu(tr("&Help"), {cmd::kAbout, cmd::kConnectionCheck})};
  // Menu 129: with document windows. The positions of Program (2), Setup (4)
  // and Help (5) are relied on by start-up.
  m_menu129 = {menu(tr("&File"), {cmd::kNew, cmd::kOpen, cmd::kClose, cmd::kSave, cmd::kSaveAs, 0,
                                  cmd::kImportChannels, cmd::kExportChannels, cmd::kCompareWithFile, 0, cmd::kPrint,
                                  cmd::kPrintPreview, cmd::kPrintSetup, 0, cmd::kExit}),
               menu(tr("&Edit"), {cmd::kUndo, cmd::kRedo, 0, cmd::kProductInfo, cmd::kChannelInfo,
                                  cmd::kOptionalFeatures, cmd::kScanInfo}),
               menu(tr("&Program"), {cmd::kRead, cmd::kWrite, cmd::kPassword, 0, cmd::kWriteFleet}),
               menu(tr("&View"), {cmd::kViewToolbar, cmd::kViewStatusBar, cmd::kControlBar}),
               menu(tr("&Setup"), {cmd::kComSetup, cmd::kLanguage, 0, cmd::kBackupBeforeWrite,
                                   cmd::kVerifyAfterWrite, cmd::kBackupsFolder}),
               menu(tr("&Window"), {cmd::kWindowCascade, cmd::kWindowTile, 0, cmd::kNextWindow, cmd::kPrevWindow}),
               menu(tr("&Help"), {cmd::kHelpTopics, 0, cmd::kAbout, cmd::kConnectionCheck})};
  m_menu128[2]->insertAction(Action(cmd::kAbout), Action(cmd::kHelpTopics));
  m_menu128[2]->insertSeparator(Action(cmd::kAbout));
  // The document windows are listed below the commands, refreshed at each
  // opening of the menu.
  QMenu* window = m_menu129[menu129::kWindow];
  m_windowListSeparator = window->addSeparator();
  connect(window, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);
  UpdateWindowMenu();
}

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
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* item = new QAction(number + name, window);
    item->setProperty("documentWindow", QVariant::fromValue<QObject*>(child));
    item->setProperty("commandId", cmd::kFirstDocumentWindow);
    item->setStatusTip(tr("Activate this window"));
    item->setCheckable(true);
    item->setChecked(child == ActiveChild() && child->isVisible());
    QPointer<CChildFrame> target(child);
    connect(item, &QAction::triggered, this, [this, target] {
      if (target) ShowDocumentWindow(target);
    });
    window->addAction(item);
  }
}

void CMainFrame::ShowDocumentWindow(CChildFrame* child) {
  if (child->isHidden() || child->isMinimized()) child->showNormal();
  child->show();
  m_client->setActiveSubWindow(child);
  m_activeChild = child;
  if (CProgramView* view = child->View()) view->setFocus(Qt::OtherFocusReason);
  UpdateCommandStates();
}

void CMainFrame::ActivateDocumentWindow(int step) {
  const QList<CChildFrame*> children = ChildFrames();
  if (children.isEmpty()) return;
  const qsizetype at = children.indexOf(ActiveChild());
  const qsizetype count = children.size();
  const qsizetype next = at < 0 ? 0 : ((at + step) % count + count) % count;
  ShowDocumentWindow(children[next]);
}

void CMainFrame::BuildToolBar() {
  m_toolBar = new QToolBar(tr("Standard"), this);
  m_toolBar->setObjectName(QStringLiteral("Toolbar128"));
  m_toolBar->setIconSize(QSize(18, 19));
  // Docks at any side of the frame, starting at the top.
  m_toolBar->setMovable(true);
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const struct {
    int id;
    icons::Button picture;
  } buttons[] = {{cmd::kNew, icons::Button::New},   {cmd::kOpen, icons::Button::Open},
                 {cmd::kSave, icons::Button::Save}, {0, {}},
                 {cmd::kRead, icons::Button::Read}, {cmd::kWrite, icons::Button::Write},
                 {0, {}},                           {cmd::kPrint, icons::Button::Print},
                 {0, {}},                           {cmd::kAbout, icons::Button::About}};
  for (const auto& b : buttons) {
    if (b.id == 0) {
      m_toolBar->addSeparator();
      continue;
    }
    QAction* action = Action(b.id);
    action->setIcon(icons::ToolbarIcon(b.picture));
    m_toolBar->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  Action(cmd::kViewToolbar)->setChecked(true);
  Action(cmd::kControlBar)->setChecked(true);
}

void CMainFrame::BuildStatusBar() {
  auto* bar = statusBar();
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

void CMainFrame::UpdateMenuBar() {
  const bool want129 = !ChildFrames().isEmpty();
  if (want129 == m_showingMenu129 && !menuBar()->actions().isEmpty()) return;
  m_showingMenu129 = want129;
  menuBar()->clear();
  for (QMenu* m : CurrentMenu()) menuBar()->addMenu(m);
}

void CMainFrame::UpdateCommandStates() {
  const bool haveChild = ActiveChild() != nullptr;
  for (int id : {cmd::kClose, cmd::kSave, cmd::kSaveAs, cmd::kChannelInfo, cmd::kLanguage, cmd::kWindowCascade,
                 cmd::kWindowTile, cmd::kNextWindow, cmd::kPrevWindow, cmd::kImportChannels, cmd::kExportChannels,
                 cmd::kCompareWithFile})
    Action(id)->setEnabled(haveChild);
  // The editors of a document's image.
  for (int id : {cmd::kOptionalFeatures, cmd::kScanInfo}) Action(id)->setEnabled(haveChild);
  CProgramDoc* doc = ActiveDocument();
  Action(cmd::kUndo)->setEnabled(doc && doc->CanUndo());
  Action(cmd::kRedo)->setEnabled(doc && doc->CanRedo());
  // Commands whose handlers come from other parts of the program are enabled
  // once they are installed.
  for (int id : {cmd::kRead, cmd::kWrite, cmd::kPassword, cmd::kComSetup, cmd::kPrint, cmd::kPrintPreview})
    Action(id)->setEnabled(m_handlers.contains(id));
  // Print and Print Preview print the active document.
  for (int id : {cmd::kPrint, cmd::kPrintPreview}) Action(id)->setEnabled(haveChild && m_handlers.contains(id));
  // The radio commands work on the active document window.
  for (int id : {cmd::kRead, cmd::kWrite, cmd::kPassword, cmd::kComSetup, cmd::kWriteFleet})
    Action(id)->setEnabled(haveChild && m_handlers.contains(id));
  Action(cmd::kBackupBeforeWrite)->setChecked(BackupBeforeWrite());
  Action(cmd::kVerifyAfterWrite)->setChecked(VerifyAfterWrite());
  // While a transfer runs, nothing may close, replace or edit its document,
  // view or dialog, and no second exchange may take the port: a dialog
  // opened on the image before a read ends would store the old values over
  // what the radio sent.
  const bool transferring = TransferHoldsDocuments();
  for (int id : {cmd::kNew, cmd::kOpen, cmd::kExit, cmd::kProductInfo}) Action(id)->setEnabled(!transferring);
  if (transferring)
    for (int id : {cmd::kClose, cmd::kLanguage, cmd::kPassword, cmd::kComSetup, cmd::kWriteFleet, cmd::kUndo,
                   cmd::kRedo, cmd::kImportChannels, cmd::kOptionalFeatures, cmd::kScanInfo})
      Action(id)->setEnabled(false);
}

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

bool CMainFrame::TransferHoldsDocuments() const { return CRadioJob::Running() > 0; }

bool CMainFrame::OnFileNew() {
  if (TransferHoldsDocuments()) return false;
  if (CChildFrame* active = ActiveChild()) {
    // The document about to go is offered for saving first.
    if (!QuerySaveChild(active)) return false;
    if (app::MessageBox(this, tr("All data will be Cleared!"), app::ApplicationTitle(),
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning) != QMessageBox::Ok)
      return false;
    // The active window goes with its document, without a question.
    m_activeChild = nullptr;
    active->Destroy();
  }
  auto* doc = new CProgramDoc;
  doc->OnNewDocument();
  CreateChild(doc);
  return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
  if (TransferHoldsDocuments()) return false;
  auto* doc = new CProgramDoc;
  QString error;
  if (!doc->OnOpenDocument(path, &error)) {
    delete doc;
    // The core's reason names the file and says why ("is a folder", "holds
    // 0 bytes, an image has 1024", "permission denied").
    app::MessageBox(this, tr("Failed to open document.") + QStringLiteral("\n") + (error.isEmpty() ? path : error),
                    app::ApplicationTitle(),
                    QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  // The window shown so far steps back (hidden, its document stays open).
  if (CChildFrame* previous = ActiveChild()) previous->close();
  CreateChild(doc);
  return true;
}

void CMainFrame::OnFileOpen() {
  const QString path = app::GetOpenFileName(this, tr("Open"), DatFilter());
  if (!path.isEmpty()) OpenDocumentFile(path);
}

bool CMainFrame::OnFileSave() { return SaveDocument(ActiveChild(), false); }
bool CMainFrame::OnFileSaveAs() { return SaveDocument(ActiveChild(), true); }

bool CMainFrame::SaveDocument(CChildFrame* child, bool askName) {
  if (!child) return false;
  CProgramDoc* doc = child->Document();
  QString path = doc->FilePath();
  if (!askName && path.isEmpty() && !doc->ProposedName().isEmpty()) {
    // A new document is saved straight into a writable file of the proposed
    // name when one exists (after the user agreed to replace it: it holds
    // something this document never showed); otherwise the name is asked for.
    const QFileInfo proposed(doc->ProposedName());
    if (proposed.isFile() && proposed.isWritable()) {
      path = proposed.absoluteFilePath();
      if (app::MessageBox(this, tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                          app::ApplicationTitle(), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Warning,
                          QMessageBox::Cancel, {{QMessageBox::Yes, tr("&Replace")}}) != QMessageBox::Yes)
        return false;
    }
  }
  if (askName || path.isEmpty()) {
    QString proposed = path.isEmpty() ? doc->ProposedName() : path;
    if (!proposed.isEmpty() && QFileInfo(proposed).suffix().isEmpty()) proposed += QStringLiteral(".dat");
    path = app::GetSaveFileName(this, tr("Save As"), proposed, DatFilter());
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".dat");
  }
  // Another program (or window) wrote the file since this document read or
  // wrote it: overwrite only when asked to.
  if (doc->Doc().ChangedOnDisk(QFile::encodeName(path).toStdString()) &&
      app::MessageBox(this,
                      tr("%1 has been changed by another program since it was opened or saved here.\n"
                         "Overwrite it with this document?")
                          .arg(QDir::toNativeSeparators(path)),
                      app::ApplicationTitle(), QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Warning,
                      QMessageBox::Cancel, {{QMessageBox::Yes, tr("&Overwrite")}}) != QMessageBox::Yes)
    return false;
  // The table shown is what gets saved: the open cell edit first.
  if (CProgramView* view = child->View()) view->CommitCellEdit();
  QString error;
  if (!doc->OnSaveDocument(path, &error)) {
    app::MessageBox(this, tr("Failed to save document.") + QStringLiteral("\n") + (error.isEmpty() ? path : error),
                    app::ApplicationTitle(),
                    QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  return true;
}

void CMainFrame::OnFileClose() {
  if (TransferHoldsDocuments()) return;
  if (CChildFrame* child = ActiveChild()) child->close();
}

void CMainFrame::OnChannelInformation() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  child->showNormal();
  child->show();
  m_client->setActiveSubWindow(child);
}

void CMainFrame::OnProductInformation() {
  if (TransferHoldsDocuments()) return;
  m_productInfoDlg.SetDocument(ActiveDocument());
  if (m_productInfoDlg.exec() != QDialog::Accepted) return;
  app::SetMainWindowTitle(g_strTitle);
}

void CMainFrame::OnControlBar() {
  const bool show = m_navBar->isHidden();
  m_navBar->setVisible(show);
  Action(cmd::kControlBar)->setChecked(show);
}

void CMainFrame::OnAbout() {
  CAboutDlg dlg(this);
  dlg.exec();
}

void CMainFrame::OnLanguage() {
  if (TransferHoldsDocuments()) return;
  CLanguageDlg dlg(this);
  if (dlg.exec() != QDialog::Accepted || !dlg.m_bChanged) return;
  if (!QuerySaveModified()) {
    // Still running in this language: the setting goes back as it was.
    g_iniFile.SetString("Setup", "Language", g_strLanguage);
    return;
  }
  m_restarting = true;
  close();
  // The new instance must read the new language.
  g_iniFile.WriteBack();
  const QString program = g_strAppDir + QStringLiteral("VARNO");
  if (g_launcher)
    g_launcher(program);
  else
    QProcess::startDetached(program, {});
  QCoreApplication::quit();
}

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

bool CMainFrame::QuerySaveModified() {
  for (CChildFrame* child : ChildFrames())
    if (!QuerySaveChild(child)) return false;
  return true;
}

bool CMainFrame::QuerySaveChild(CChildFrame* child) {
  if (!child->Document()->IsModified()) return true;
  const QString name = child->FileDisplayName();
  const int answer = app::MessageBox(this, tr("Save changes to %1?").arg(name), app::ApplicationTitle(),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                     QMessageBox::Warning);
  if (answer == QMessageBox::Cancel) return false;
  return answer != QMessageBox::Yes || SaveDocument(child, false);
}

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
  if (!m_restarting && !QuerySaveModified()) {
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
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && key->key() == Qt::Key_F1) {
      // Help on the highlighted menu command.
      const int id = menu->activeAction() ? menu->activeAction()->property("commandId").toInt() : 0;
      for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget()) w->close();
      app::ShowHelp(id ? id : cmd::kMainWindowContext);
      return true;
    }
    UpdateLockIndicators(event);
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateLockIndicators(QEvent* event) {
  // The lock states as far as the keys tell them: the lock keys toggle them,
  // typed letters and keypad keys show the Caps and Num states for certain.
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->isAutoRepeat()) return;
  switch (key->key()) {
    case Qt::Key_CapsLock: m_caps->setEnabled(!m_caps->isEnabled()); return;
    case Qt::Key_NumLock: m_num->setEnabled(!m_num->isEnabled()); return;
    case Qt::Key_ScrollLock: m_scroll->setEnabled(!m_scroll->isEnabled()); return;
    default: break;
  }
  const QString text = key->text();
  if (text.size() == 1 && text[0].isLetter() && text[0].toUpper() != text[0].toLower()) {
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    m_caps->setEnabled(text[0].isUpper() != shift);
  }
  if (key->modifiers() & Qt::KeypadModifier) {
    if (text.size() == 1 && text[0].isDigit())
      m_num->setEnabled(true);
    else if (key->key() >= Qt::Key_Home && key->key() <= Qt::Key_PageDown)
      m_num->setEnabled(false);
  }
}
