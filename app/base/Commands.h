// Command ids of the menus, the toolbar and the accelerators. They are also
// the help context ids of the commands.
#pragma once

namespace cmd {
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kClose = 57602;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kHelp = 57670;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kNextWindow = 57656;
inline constexpr int kPrevWindow = 57657;
// The items of the Window menu that name the document windows (one help
// topic for all of them).
inline constexpr int kFirstDocumentWindow = 0xFF00;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kRead = 32773;
inline constexpr int kWrite = 32774;
inline constexpr int kComSetup = 32777;
inline constexpr int kControlBar = 32780;
inline constexpr int kScanInfo = 32782;
inline constexpr int kPassword = 32783;
inline constexpr int kProductInfo = 32786;
inline constexpr int kChannelInfo = 32787;
inline constexpr int kOptionalFeatures = 32788;
inline constexpr int kLanguage = 32799;
inline constexpr int kConnectionCheck = 32900;
inline constexpr int kWriteFleet = 32910;        // Program > Write to Several Radios...
inline constexpr int kBackupBeforeWrite = 32911;  // Setup, checked: back up the radio before a write
inline constexpr int kVerifyAfterWrite = 32912;   // Setup, checked: read back after a write
inline constexpr int kBackupsFolder = 32913;      // Setup > Open Backups Folder
inline constexpr int kBackups = 32914;            // Program > Backups... (the list of backups)
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kImportChannels = 32901;
inline constexpr int kExportChannels = 32902;
inline constexpr int kCompareWithFile = 32903;
// Channel sets and the channel card.
inline constexpr int kNewFromChannelSet = 32940;  // File > New from Channel Set...
inline constexpr int kPrintCard = 32941;          // File > Print Channel Card...
inline constexpr int kCardPreview = 32942;        // File > Channel Card Preview
inline constexpr int kChannelLabels = 32930;      // Edit > Channel Labels...
// The channel grid's clipboard, row and fill commands (Edit menu).
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kDeleteChannels = 57632;
inline constexpr int kMoveChannelUp = 32920;
inline constexpr int kMoveChannelDown = 32921;
inline constexpr int kFill = 32922;

// Help context of the main window itself (F1 with no menu item highlighted).
inline constexpr int kMainWindowContext = 0x10000 + 128;
}  // namespace cmd

// Top-level positions of menu 129 that start-up relies on.
namespace menu129 {
inline constexpr int kFile = 0, kEdit = 1, kProgram = 2, kView = 3, kSetup = 4, kWindow = 5, kHelp = 6;
}
