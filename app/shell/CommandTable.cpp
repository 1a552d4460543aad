/*
 * Holds every main-window command in one static table: its texts, keys, enabling rules and
 * optional document or check-mark callbacks. It also holds the menu and toolbar layouts, which
 * name those commands by id. Callers look an entry up by id, then ask for its translated texts,
 * its keys and whether it is enabled. Texts are stored untranslated and are translated on each
 * request. The layouts are lists of ids, with 0 for a separator, so the labels and rules of a menu
 * item come from the same table entry as its toolbar button.
 */
#include "shell/CommandTable.h"

#include <QCoreApplication>

#include "radio/WriteOptions.h"
#include "base/Commands.h"
#include "document/ProgramDoc.h"

namespace cmd {
namespace {
// Short aliases keep the table's rows readable; they are the same bits as the flags in the header.
constexpr unsigned kDoc = kNeedsDocument;
constexpr unsigned kHeld = kHeldDuringTransfer;
constexpr unsigned kEdits = kEditsDocument;

// Each row gives id, text, status prompt, tooltip, keys and flags, then optionally the document
// condition and the check-mark source. Rows that omit the last two leave them null. The keys
// column is passed through translation too, so a translation can change a shortcut. Empty keys
// mean none. For example, Undo has kDoc | kEdits plus CanUndo, so it needs an active document that
// can undo and no transfer. Print Setup has flags 0, so it is always enabled.
const Command kTable[] = {
    {kNew, QT_TRANSLATE_NOOP("CMainFrame", "&New"), QT_TRANSLATE_NOOP("CMainFrame", "Create a new document"), QT_TRANSLATE_NOOP("CMainFrame", "New"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+N"), kHeld},
    {kOpen, QT_TRANSLATE_NOOP("CMainFrame", "&Open..."), QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document"), QT_TRANSLATE_NOOP("CMainFrame", "Open"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+O"), kHeld},
    {kClose, QT_TRANSLATE_NOOP("CMainFrame", "&Close"), QT_TRANSLATE_NOOP("CMainFrame", "Close the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Close"), "", kDoc | kHeld},
    {kSave, QT_TRANSLATE_NOOP("CMainFrame", "&Save"), QT_TRANSLATE_NOOP("CMainFrame", "Save the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Save"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+S"), kDoc},
    {kSaveAs, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), QT_TRANSLATE_NOOP("CMainFrame", "Save the active document with a new name"), QT_TRANSLATE_NOOP("CMainFrame", "Save As"), "", kDoc},
    {kPrint, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."), QT_TRANSLATE_NOOP("CMainFrame", "Print the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Print"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+P"), kDoc},
    {kPrintPreview, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"), QT_TRANSLATE_NOOP("CMainFrame", "Display full pages"), QT_TRANSLATE_NOOP("CMainFrame", "Print Preview"), "", kDoc},
    {kPrintSetup, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."), QT_TRANSLATE_NOOP("CMainFrame", "Change the printer and printing options"), QT_TRANSLATE_NOOP("CMainFrame", "Print Setup"), "", 0},
    {kExit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents"), QT_TRANSLATE_NOOP("CMainFrame", "Exit"), "", kHeld},
    {kProductInfo, QT_TRANSLATE_NOOP("CMainFrame", "&Product Information"), QT_TRANSLATE_NOOP("CMainFrame", "Choose the radio type and frequency band"),
     QT_TRANSLATE_NOOP("CMainFrame", "Product Information"), "", kHeld},
    {kChannelInfo, QT_TRANSLATE_NOOP("CMainFrame", "&Channel Information"), QT_TRANSLATE_NOOP("CMainFrame", "Show the channel table of the active document"),
     QT_TRANSLATE_NOOP("CMainFrame", "Channel Information"), "", kDoc},
    {kChannelLabels, QT_TRANSLATE_NOOP("CMainFrame", "Channel &Labels..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Name the 16 channels of the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Channel Labels"), "",
     kDoc | kEdits},
    {kOptionalFeatures, QT_TRANSLATE_NOOP("CMainFrame", "&Optional Features"), QT_TRANSLATE_NOOP("CMainFrame", "Edit the optional features of the radio"),
     QT_TRANSLATE_NOOP("CMainFrame", "Optional Features"), "", kDoc | kEdits},
    {kScanInfo, QT_TRANSLATE_NOOP("CMainFrame", "&Scan Info"), QT_TRANSLATE_NOOP("CMainFrame", "Edit the scan settings of the radio"), QT_TRANSLATE_NOOP("CMainFrame", "Scan Info"), "", kDoc | kEdits},
    {kRead, QT_TRANSLATE_NOOP("CMainFrame", "&Read"), QT_TRANSLATE_NOOP("CMainFrame", "Read the data from the radio"), QT_TRANSLATE_NOOP("CMainFrame", "Read"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+R"), kDoc},
    {kWrite, QT_TRANSLATE_NOOP("CMainFrame", "&Write"), QT_TRANSLATE_NOOP("CMainFrame", "Write the data into the radio"), QT_TRANSLATE_NOOP("CMainFrame", "Write"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+W"), kDoc},
    {kPassword, QT_TRANSLATE_NOOP("CMainFrame", "Password"), QT_TRANSLATE_NOOP("CMainFrame", "Query or change the password of the radio"), QT_TRANSLATE_NOOP("CMainFrame", "Password"), "", kDoc | kHeld},
    {kViewToolbar, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar"), QT_TRANSLATE_NOOP("CMainFrame", "Toggle ToolBar"), "", kCheckable},
    {kViewStatusBar, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"), QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar"), QT_TRANSLATE_NOOP("CMainFrame", "Toggle StatusBar"), "", kCheckable},
    {kControlBar, QT_TRANSLATE_NOOP("CMainFrame", "&Control Bar"), QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the navigation bar"), QT_TRANSLATE_NOOP("CMainFrame", "Control Bar"), "", kCheckable},
    {kComSetup, QT_TRANSLATE_NOOP("CMainFrame", "&Com Setup"), QT_TRANSLATE_NOOP("CMainFrame", "Choose the serial port of the radio"), QT_TRANSLATE_NOOP("CMainFrame", "Com Setup"), "", kDoc | kHeld},
    {kLanguage, QT_TRANSLATE_NOOP("CMainFrame", "&Language"), QT_TRANSLATE_NOOP("CMainFrame", "Change the display language; the program starts again"), QT_TRANSLATE_NOOP("CMainFrame", "Language"), "",
     kDoc | kHeld},
    {kAbout, QT_TRANSLATE_NOOP("CMainFrame", "&About Program..."), QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright"), QT_TRANSLATE_NOOP("CMainFrame", "About"),
     "", 0},
    {kConnectionCheck, QT_TRANSLATE_NOOP("CMainFrame", "&Connection Check..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Check the programming cable: serial devices, permissions, busy ports"), QT_TRANSLATE_NOOP("CMainFrame", "Connection Check"), "", 0},
    {kWriteFleet, QT_TRANSLATE_NOOP("CMainFrame", "Write to &Several Radios..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Write the document into several radios at once, each on its own port"), QT_TRANSLATE_NOOP("CMainFrame", "Write to Several Radios"), "",
     kDoc | kHeld},
    {kBackups, QT_TRANSLATE_NOOP("CMainFrame", "&Backups..."),
     QT_TRANSLATE_NOOP("CMainFrame", "List the radio backups kept before writes: open, compare or write one back"),
     QT_TRANSLATE_NOOP("CMainFrame", "Backups"), "", 0},
    {kBackupBeforeWrite, QT_TRANSLATE_NOOP("CMainFrame", "&Back Up Radio Before Writing"), QT_TRANSLATE_NOOP("CMainFrame", "Read and keep the radio's memory before every write"),
     QT_TRANSLATE_NOOP("CMainFrame", "Back Up Before Writing"), "", kCheckable, nullptr, &BackupBeforeWrite},
    {kVerifyAfterWrite, QT_TRANSLATE_NOOP("CMainFrame", "&Verify After Writing"),
     QT_TRANSLATE_NOOP("CMainFrame", "Read the radio back after every write and compare it with the document"), QT_TRANSLATE_NOOP("CMainFrame", "Verify After Writing"), "",
     kCheckable, nullptr, &VerifyAfterWrite},
    {kBackupsFolder, QT_TRANSLATE_NOOP("CMainFrame", "Open Bac&kups Folder"), QT_TRANSLATE_NOOP("CMainFrame", "Show the folder of the radio backups"),
     QT_TRANSLATE_NOOP("CMainFrame", "Open Backups Folder"), "", 0},
    {kHelp, QT_TRANSLATE_NOOP("CMainFrame", "Help"), QT_TRANSLATE_NOOP("CMainFrame", "Display help for the current task or command"), QT_TRANSLATE_NOOP("CMainFrame", "Help"), "F1", 0},
    {kHelpTopics, QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"), QT_TRANSLATE_NOOP("CMainFrame", "List Help topics"), QT_TRANSLATE_NOOP("CMainFrame", "Help Topics"), "", 0},
    {kWindowCascade, QT_TRANSLATE_NOOP("CMainFrame", "&Cascade"), QT_TRANSLATE_NOOP("CMainFrame", "Arrange windows so they overlap"), QT_TRANSLATE_NOOP("CMainFrame", "Cascade Windows"), "", kDoc},
    {kWindowTile, QT_TRANSLATE_NOOP("CMainFrame", "&Tile"), QT_TRANSLATE_NOOP("CMainFrame", "Arrange windows as non-overlapping tiles"), QT_TRANSLATE_NOOP("CMainFrame", "Tile Windows"), "", kDoc},
    {kNextWindow, QT_TRANSLATE_NOOP("CMainFrame", "Ne&xt Window"), QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next document window"), QT_TRANSLATE_NOOP("CMainFrame", "Next Window"),
     "Ctrl+Tab; Ctrl+F6", kDoc},
    {kPrevWindow, QT_TRANSLATE_NOOP("CMainFrame", "Pre&vious Window"), QT_TRANSLATE_NOOP("CMainFrame", "Switch to the previous document window"), QT_TRANSLATE_NOOP("CMainFrame", "Previous Window"),
     "Ctrl+Shift+Tab; Ctrl+Shift+F6; Ctrl+Shift+Backtab", kDoc},
    {kUndo, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), QT_TRANSLATE_NOOP("CMainFrame", "Undo the last change of the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Undo"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+Z"),
     kDoc | kEdits, &CProgramDoc::CanUndo},
    {kRedo, QT_TRANSLATE_NOOP("CMainFrame", "&Redo"), QT_TRANSLATE_NOOP("CMainFrame", "Redo the change undone last"), QT_TRANSLATE_NOOP("CMainFrame", "Redo"),
     QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+Y; Ctrl+Shift+Z"), kDoc | kEdits,
     &CProgramDoc::CanRedo},
    {kImportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Import Channels..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Read a channel list (this program's or the multi-radio CSV layout) into the channel table"),
     QT_TRANSLATE_NOOP("CMainFrame", "Import Channels"), "", kDoc | kEdits},
    {kExportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Export Channels..."), QT_TRANSLATE_NOOP("CMainFrame", "Write the channel table as a CSV channel list"),
     QT_TRANSLATE_NOOP("CMainFrame", "Export Channels"), "", kDoc},
    {kCompareWithFile, QT_TRANSLATE_NOOP("CMainFrame", "Co&mpare With File..."), QT_TRANSLATE_NOOP("CMainFrame", "List every difference between the active document and a file"),
     QT_TRANSLATE_NOOP("CMainFrame", "Compare With File"), "", kDoc},
    {kNewFromChannelSet, QT_TRANSLATE_NOOP("CMainFrame", "New from Channel Se&t..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Create a new document from a ready-made channel set"),
     QT_TRANSLATE_NOOP("CMainFrame", "New from Channel Set"), "", kHeld},
    {kPrintCard, QT_TRANSLATE_NOOP("CMainFrame", "Print C&hannel Card..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Print one page that says what each knob position is"),
     QT_TRANSLATE_NOOP("CMainFrame", "Print Channel Card"), "", kDoc},
    {kCardPreview, QT_TRANSLATE_NOOP("CMainFrame", "Channel Car&d Preview"),
     QT_TRANSLATE_NOOP("CMainFrame", "Display the channel card as it will be printed"),
     QT_TRANSLATE_NOOP("CMainFrame", "Channel Card Preview"), "", kDoc},
    {kCut, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t"), QT_TRANSLATE_NOOP("CMainFrame", "Copy the selected cells and clear their channels"),
     QT_TRANSLATE_NOOP("CMainFrame", "Cut"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+X"), kDoc | kEdits},
    {kCopy, QT_TRANSLATE_NOOP("CMainFrame", "Cop&y"), QT_TRANSLATE_NOOP("CMainFrame", "Copy the selected cells as text for a spreadsheet"),
     QT_TRANSLATE_NOOP("CMainFrame", "Copy"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+C"), kDoc},
    {kPaste, QT_TRANSLATE_NOOP("CMainFrame", "P&aste"), QT_TRANSLATE_NOOP("CMainFrame", "Paste text from a spreadsheet or this program into the selected cells"),
     QT_TRANSLATE_NOOP("CMainFrame", "Paste"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+V"), kDoc | kEdits},
    {kDeleteChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Delete Channels"), QT_TRANSLATE_NOOP("CMainFrame", "Clear the selected channels"),
     QT_TRANSLATE_NOOP("CMainFrame", "Delete Channels"), QT_TRANSLATE_NOOP("CMainFrame", "Del"), kDoc | kEdits},
    {kMoveChannelUp, QT_TRANSLATE_NOOP("CMainFrame", "&Move Channel Up"), QT_TRANSLATE_NOOP("CMainFrame", "Swap the current channel with the one above it"),
     QT_TRANSLATE_NOOP("CMainFrame", "Move Channel Up"), QT_TRANSLATE_NOOP("CMainFrame", "Alt+Up"), kDoc | kEdits},
    {kMoveChannelDown, QT_TRANSLATE_NOOP("CMainFrame", "Move Channel Do&wn"), QT_TRANSLATE_NOOP("CMainFrame", "Swap the current channel with the one below it"),
     QT_TRANSLATE_NOOP("CMainFrame", "Move Channel Down"), QT_TRANSLATE_NOOP("CMainFrame", "Alt+Down"), kDoc | kEdits},
    {kFill, QT_TRANSLATE_NOOP("CMainFrame", "&Fill"), QT_TRANSLATE_NOOP("CMainFrame", "Put the value being typed into every selected cell"),
     QT_TRANSLATE_NOOP("CMainFrame", "Fill"), QT_TRANSLATE_NOOP("CMainFrame", "Ctrl+Return; Ctrl+Enter"), kDoc | kEdits},
    {kNextPane, QT_TRANSLATE_NOOP("CMainFrame", "Next Pane"), QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next window pane"), QT_TRANSLATE_NOOP("CMainFrame", "Next Pane"), "F6", 0},
    {kPrevPane, QT_TRANSLATE_NOOP("CMainFrame", "Previous Pane"), QT_TRANSLATE_NOOP("CMainFrame", "Switch back to the previous window pane"), QT_TRANSLATE_NOOP("CMainFrame", "Previous Pane"), "Shift+F6",
     0},
};

// The context must match the one given to QT_TRANSLATE_NOOP in the table, or the strings extracted
// there are not found and the source text comes back unchanged.
QString Translate(const char* text) { return QCoreApplication::translate("CMainFrame", text); }
}  // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const Command> Commands() { return kTable; }

// A linear search that returns the first row with that id; null when no row matches.
const Command* FindCommand(int id) {
  for (const Command& c : kTable)
    if (c.id == id) return &c;
  return nullptr;
}

QString Text(const Command& c) { return Translate(c.text); }
QString Prompt(const Command& c) { return Translate(c.prompt); }
QString ToolTip(const Command& c) { return Translate(c.tip); }

QList<QKeySequence> Keys(const Command& c) {
  // An empty keys string gives no shortcut at all, instead of parsing an empty text.
  if (!*c.keys) return {};
  // Sequences are separated by "; " in PortableText form. For example, "Ctrl+Tab; Ctrl+F6" becomes
  // two key sequences, either of which triggers Next Window.
  return QKeySequence::listFromString(Translate(c.keys), QKeySequence::PortableText);
}

// Checks run in order: the document requirement, then the command's own document condition, then
// the transfer hold.
bool Enabled(const Command& c, const CProgramDoc* activeDoc, bool transferHoldsDocuments) {
  if (c.Has(kNeedsDocument) && !activeDoc) return false;
  // A command with a condition is disabled when there is no active document, even if it lacks
  // kNeedsDocument. For example, Undo with a document whose CanUndo returns false is disabled.
  if (c.ready && !(activeDoc && (activeDoc->*c.ready)())) return false;
  // A transfer holds every document of the program while it runs.
  if (transferHoldsDocuments && (c.Has(kHeldDuringTransfer) || c.Has(kEditsDocument))) return false;
  // For example, during a transfer Save (kDoc only) stays enabled, while Channel Labels (kEdits)
  // and New (kHeld) are disabled.
  return true;
}

// Function-local static: built once on first call, and the returned reference stays valid
// afterwards.
const QList<MenuLayout>& Menu128Layout() {
  // The menu shown when no document window is open holds only commands that need no document.
  static const QList<MenuLayout> layout = {
      {QT_TRANSLATE_NOOP("CMainFrame", "&File"), {kNew, kNewFromChannelSet, kOpen, 0, kPrintSetup, 0, kExit}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&View"), {kViewToolbar, kViewStatusBar}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {kHelpTopics, 0, kAbout, kConnectionCheck}}};
  return layout;
}

// Counting from zero, Program is menu 2, Setup 4, Window 5 and Help 6. Inserting or removing a
// top-level menu before them shifts those positions.
const QList<MenuLayout>& Menu129Layout() {
  // The positions of Program, Setup, Window and Help are relied on by
  // start-up (menu129:: in Commands.h).
  static const QList<MenuLayout> layout = {
      {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
       {kNew, kNewFromChannelSet, kOpen, kClose, kSave, kSaveAs, 0, kImportChannels, kExportChannels,
        kCompareWithFile, 0, kPrint, kPrintPreview, kPrintCard, kCardPreview, kPrintSetup, 0, kExit}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"),
       {kUndo, kRedo, 0, kCut, kCopy, kPaste, kDeleteChannels, 0, kMoveChannelUp, kMoveChannelDown, kFill, 0,
        kProductInfo, kChannelInfo, kChannelLabels, kOptionalFeatures, kScanInfo}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Program"), {kRead, kWrite, kPassword, 0, kWriteFleet, kBackups}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&View"), {kViewToolbar, kViewStatusBar, kControlBar}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Setup"),
       {kComSetup, kLanguage, 0, kBackupBeforeWrite, kVerifyAfterWrite, kBackupsFolder}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Window"), {kWindowCascade, kWindowTile, 0, kNextWindow, kPrevWindow}},
      {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {kHelpTopics, 0, kAbout, kConnectionCheck}}};
  return layout;
}

// Ten entries, three of them separators. A separator's id is 0, and its picture is
// value-initialised and not used.
const QList<ToolButton>& ToolBarLayout() {
  using icons::Button;
  // Each button takes its text, tooltip and enabling from the table row of the same id, so only
  // the picture is given here.
  static const QList<ToolButton> layout = {{kNew, Button::New},   {kOpen, Button::Open}, {kSave, Button::Save},
                                           {0, {}},               {kRead, Button::Read}, {kWrite, Button::Write},
                                           {0, {}},               {kPrint, Button::Print}, {0, {}},
                                           {kAbout, Button::About}};
  return layout;
}

}  // namespace cmd
