#include "shell/CommandTable.h"

#include <QCoreApplication>

#include "radio/WriteOptions.h"
#include "base/Commands.h"
#include "document/ProgramDoc.h"

namespace cmd {
namespace {
#define TR(text) QT_TRANSLATE_NOOP("CMainFrame", text)
constexpr unsigned kDoc = kNeedsDocument;
constexpr unsigned kHeld = kHeldDuringTransfer;
constexpr unsigned kEdits = kEditsDocument;

const Command kTable[] = {
    {kNew, TR("&New"), TR("Create a new document"), TR("New"), TR("Ctrl+N"), kHeld},
    {kOpen, TR("&Open..."), TR("Open an existing document"), TR("Open"), TR("Ctrl+O"), kHeld},
    {kClose, TR("&Close"), TR("Close the active document"), TR("Close"), "", kDoc | kHeld},
    {kSave, TR("&Save"), TR("Save the active document"), TR("Save"), TR("Ctrl+S"), kDoc},
    {kSaveAs, TR("Save &As..."), TR("Save the active document with a new name"), TR("Save As"), "", kDoc},
    {kPrint, TR("&Print..."), TR("Print the active document"), TR("Print"), TR("Ctrl+P"), kDoc},
    {kPrintPreview, TR("Print Pre&view"), TR("Display full pages"), TR("Print Preview"), "", kDoc},
    {kPrintSetup, TR("P&rint Setup..."), TR("Change the printer and printing options"), TR("Print Setup"), "", 0},
    {kExit, TR("E&xit"), TR("Quit the application; prompts to save documents"), TR("Exit"), "", kHeld},
    {kProductInfo, TR("&Product Information"), TR("Choose the radio type and frequency band"),
     TR("Product Information"), "", kHeld},
    {kChannelInfo, TR("&Channel Information"), TR("Show the channel table of the active document"),
     TR("Channel Information"), "", kDoc},
    {kOptionalFeatures, TR("&Optional Features"), TR("Edit the optional features of the radio"),
     TR("Optional Features"), "", kDoc | kEdits},
    {kScanInfo, TR("&Scan Info"), TR("Edit the scan settings of the radio"), TR("Scan Info"), "", kDoc | kEdits},
    {kRead, TR("&Read"), TR("Read the data from the radio"), TR("Read"), TR("Ctrl+R"), kDoc},
    {kWrite, TR("&Write"), TR("Write the data into the radio"), TR("Write"), TR("Ctrl+W"), kDoc},
    {kPassword, TR("Password"), TR("Query or change the password of the radio"), TR("Password"), "", kDoc | kHeld},
    {kViewToolbar, TR("&Toolbar"), TR("Show or hide the toolbar"), TR("Toggle ToolBar"), "", kCheckable},
    {kViewStatusBar, TR("&Status Bar"), TR("Show or hide the status bar"), TR("Toggle StatusBar"), "", kCheckable},
    {kControlBar, TR("&Control Bar"), TR("Show or hide the navigation bar"), TR("Control Bar"), "", kCheckable},
    {kComSetup, TR("&Com Setup"), TR("Choose the serial port of the radio"), TR("Com Setup"), "", kDoc | kHeld},
    {kLanguage, TR("&Language"), TR("Change the display language; the program starts again"), TR("Language"), "",
     kDoc | kHeld},
    {kAbout, TR("&About Program..."), TR("Display program information, version number and copyright"), TR("About"),
     "", 0},
    {kConnectionCheck, TR("&Connection Check..."),
     TR("Check the programming cable: serial devices, permissions, busy ports"), TR("Connection Check"), "", 0},
    {kWriteFleet, TR("Write to Several &Radios..."),
     TR("Write the document into several radios at once, each on its own port"), TR("Write to Several Radios"), "",
     kDoc | kHeld},
    {kBackupBeforeWrite, TR("&Back Up Radio Before Writing"), TR("Read and keep the radio's memory before every write"),
     TR("Back Up Before Writing"), "", kCheckable, nullptr, &BackupBeforeWrite},
    {kVerifyAfterWrite, TR("&Verify After Writing"),
     TR("Read the radio back after every write and compare it with the document"), TR("Verify After Writing"), "",
     kCheckable, nullptr, &VerifyAfterWrite},
    {kBackupsFolder, TR("Open Bac&kups Folder"), TR("Show the folder of the radio backups"),
     TR("Open Backups Folder"), "", 0},
    {kHelp, TR("Help"), TR("Display help for the current task or command"), TR("Help"), "F1", 0},
    {kHelpTopics, TR("&Help Topics"), TR("List Help topics"), TR("Help Topics"), "", 0},
    {kWindowCascade, TR("&Cascade"), TR("Arrange windows so they overlap"), TR("Cascade Windows"), "", kDoc},
    {kWindowTile, TR("&Tile"), TR("Arrange windows as non-overlapping tiles"), TR("Tile Windows"), "", kDoc},
    {kNextWindow, TR("Ne&xt Window"), TR("Switch to the next document window"), TR("Next Window"),
     "Ctrl+Tab; Ctrl+F6", kDoc},
    {kPrevWindow, TR("Pre&vious Window"), TR("Switch to the previous document window"), TR("Previous Window"),
     "Ctrl+Shift+Tab; Ctrl+Shift+F6; Ctrl+Shift+Backtab", kDoc},
    {kUndo, TR("&Undo"), TR("Undo the last change of the active document"), TR("Undo"), TR("Ctrl+Z"),
     kDoc | kEdits, &CProgramDoc::CanUndo},
    {kRedo, TR("&Redo"), TR("Redo the change undone last"), TR("Redo"), TR("Ctrl+Y"), kDoc | kEdits,
     &CProgramDoc::CanRedo},
    {kImportChannels, TR("&Import Channels..."),
     TR("Read a channel list (this program's or the multi-radio CSV layout) into the channel table"),
     TR("Import Channels"), "", kDoc | kEdits},
    {kExportChannels, TR("&Export Channels..."), TR("Write the channel table as a CSV channel list"),
     TR("Export Channels"), "", kDoc},
    {kCompareWithFile, TR("Co&mpare With File..."), TR("List every difference between the active document and a file"),
     TR("Compare With File"), "", kDoc},
    {kNextPane, TR("Next Pane"), TR("Switch to the next window pane"), TR("Next Pane"), "F6", 0},
    {kPrevPane, TR("Previous Pane"), TR("Switch back to the previous window pane"), TR("Previous Pane"), "Shift+F6",
     0},
};
#undef TR

QString Translate(const char* text) { return QCoreApplication::translate("CMainFrame", text); }
}  // namespace

std::span<const Command> Commands() { return kTable; }

const Command* FindCommand(int id) {
  for (const Command& c : kTable)
    if (c.id == id) return &c;
  return nullptr;
}

QString Text(const Command& c) { return Translate(c.text); }
QString Prompt(const Command& c) { return Translate(c.prompt); }
QString ToolTip(const Command& c) { return Translate(c.tip); }

QList<QKeySequence> Keys(const Command& c) {
  if (!*c.keys) return {};
  return QKeySequence::listFromString(Translate(c.keys), QKeySequence::PortableText);
}

bool Enabled(const Command& c, const CProgramDoc* activeDoc, bool transferHoldsDocuments) {
  if (c.Has(kNeedsDocument) && !activeDoc) return false;
  if (c.ready && !(activeDoc && (activeDoc->*c.ready)())) return false;
  // A transfer holds every document of the program while it runs.
  if (transferHoldsDocuments && (c.Has(kHeldDuringTransfer) || c.Has(kEditsDocument))) return false;
  return true;
}

const QList<MenuLayout>& Menu128Layout() {
  static const QList<MenuLayout> layout = {
      {QT_TRANSLATE_NOOP("CMainFrame", "&File"), {kNew, kOpen, 0, kPrintSetup, 0, kExit}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&View"), {kViewToolbar, kViewStatusBar}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {kHelpTopics, 0, kAbout, kConnectionCheck}}};
  return layout;
}

const QList<MenuLayout>& Menu129Layout() {
  // The positions of Program, Setup, Window and Help are relied on by
  // start-up (menu129:: in Commands.h).
  static const QList<MenuLayout> layout = {
      {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
       {kNew, kOpen, kClose, kSave, kSaveAs, 0, kImportChannels, kExportChannels, kCompareWithFile, 0, kPrint,
        kPrintPreview, kPrintSetup, 0, kExit}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"),
       {kUndo, kRedo, 0, kProductInfo, kChannelInfo, kOptionalFeatures, kScanInfo}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Program"), {kRead, kWrite, kPassword, 0, kWriteFleet}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&View"), {kViewToolbar, kViewStatusBar, kControlBar}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Setup"),
       {kComSetup, kLanguage, 0, kBackupBeforeWrite, kVerifyAfterWrite, kBackupsFolder}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Window"), {kWindowCascade, kWindowTile, 0, kNextWindow, kPrevWindow}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {kHelpTopics, 0, kAbout, kConnectionCheck}}};
  return layout;
}

const QList<ToolButton>& ToolBarLayout() {
  using icons::Button;
  static const QList<ToolButton> layout = {{kNew, Button::New},   {kOpen, Button::Open}, {kSave, Button::Save},
                                           {0, {}},               {kRead, Button::Read}, {kWrite, Button::Write},
                                           {0, {}},               {kPrint, Button::Print}, {0, {}},
                                           {kAbout, Button::About}};
  return layout;
}

}  // namespace cmd
