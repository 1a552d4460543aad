// The core's user-facing messages in both display languages, UTF-8: one
// catalogue, used by the core, the tool and (through the core) the desktop
// program. A text names its arguments {1}, {2}, ... in the order Format()
// takes them.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "messages/Language.h"

namespace vl614 {

enum class MessageId {
  // CSV files
  CsvQuoteNotClosed,      // {1} line
  // channel lists
  ListHeaderUnknown,      // {1} this program's column titles
  ListHeaderMissing,      // {1} column name
  ListFieldCount,         // {1} fields found
  ListFieldCountComma,    // {1} fields found (more than expected: a decimal comma)
  ListNoChannelNumber,    // {1} quoted cell
  ListChannelTwice,       // {1} channel
  ListNotFrequency,       // {1} quoted cell
  ListNotColumnValue,     // {1} quoted cell
  ListRowFieldCount,      // {1} fields of the row, {2} fields of the header
  ListLocationNotChannel, // {1} quoted Location
  ListTooManyChannels,
  ListLocationTwice,      // {1} Location
  ListNoTone,             // {1} column, {2} quoted tone
  ListNoDcsCode,          // {1} column, {2} quoted code
  ListBadPolarity,        // {1} quoted polarity
  ListBadCrossMode,       // {1} quoted mode
  ListBadTone,            // {1} quoted tone mode
  ListOutsideBand,        // {1} Rx or Tx, {2} MHz, {3} band
  ListOffStep,            // {1} Rx or Tx, {2} MHz
  ListRx,
  ListTx,
  ListNoFrequency,
  ListFrequencyNotNumber, // {1} quoted
  ListOffsetNotFrequency, // {1} quoted
  ListDuplexOff,
  ListBadDuplex,          // {1} quoted
  ListBadMode,            // {1} quoted
  ListBadSkip,            // {1} quoted
  ListBadPower,           // {1} quoted
  // the program's string table (model/Texts.h)
  OutOfRange,
  NotEnoughBytes,
  CommError,
  PortOpen,
  Interrupt,
  OffStep,
  Caution,
  On,
  Off,
  // differences between two images
  CompareNoSelection,
  CompareBand,
  CompareAdminPassword,
  ComparePasswordUser,
  ComparePasswordSet,
  ComparePasswordNotSet,
  ComparePasswordChanged,
  CompareAddress,         // {1} offset
  Empty,
  CompareLine,            // {1} label, {2} first value, {3} second value
  ReadBackLine,           // {1} label, {2} radio value, {3} document value
  // radio jobs (backup, write, read-back)
  JobBackupNotSaved,      // {1} why
  JobCancelled,
  JobBackupReadFailed,    // {1} why
  JobReadBackFailed,      // {1} why
  JobReadBackDiffers,
  // passwords
  PasswordChanged,
  PasswordPortError,
  PasswordNoAck,
  PasswordWrong,
  // scan settings
  EnterInteger,
  EnterNumber,
  SelectUsedChannel,
  // file rules: {1} the quoted file (or folder), {2} the reason
  FileCannotWrite,
  FileCannotReplace,
  FileCannotOpen,
  FileCannotRead,
  FolderCannotWrite,
  FileIsFolder,
  FileNotReplaceable,
  FileOnReadOnlySystem,
  FileReadOnly,
  FileChangedWhileSaving,
  NotAFolder,
  FolderMissing,
  FileMissing,
  FileIsFolderNotFile,
  FileNotRegular,
  FileIsInput,            // {2} the file the command reads
  FileTooLarge,           // {2} the size limit
  FileNotImage,           // {2} its size, {3} an image's size
  // reasons of a failed file operation
  ReasonPermission,
  ReasonNotPermitted,
  ReasonMissing,
  ReasonDiskFull,
  ReasonQuota,
  ReasonReadOnlySystem,
  ReasonIo,
  ReasonNotFolderInPath,
  ReasonIsFolder,
  ReasonLinkLoop,
  ReasonNameTooLong,
  ReasonBusy,
  // transfers
  WithReason,             // {1} message, {2} reason
  TransferWriteCancelled,
  TransferPasswordError,
  TransferBrokenAt,       // {1} message, {2} block address, {3} the same in hex
  TransferPartialImage,   // {1} message
  // ID code lists
  IdListBadCode,          // {1} file, {2} line, {3} quoted code, {4} why
  IdListTooShort,         // {1} file, {2} codes, {3} radios
  // channel lists taken into or written from a document
  ImportFileRefused,      // {1} why
  ImportRowRefused,       // {1} line, {2} why
  ImportCellRefused,      // {1} line, {2} column: why
  ImportMoreRefused,      // {1} further rows
  ImportNothingTakenOne,
  ImportNothingTakenMany, // {1} rows
  ImportTakenOne,
  ImportTakenMany,        // {1} channels
  ImportSkippedOne,
  ImportSkippedMany,      // {1} rows
  ImportBusyLockKeptOne,  // {1} channel
  ImportBusyLockKeptMany, // {1} channels
  ExportBusyLockLostOne,  // {1} channel
  ExportBusyLockLostMany, // {1} channels
  // values of `vl614 set`
  SetBadValue,            // {1} key, {2} the field's label, {3} quoted value, {4} why
  SetNotAChoice,          // {1} the choices
  SetNotAChoiceWith,      // {1} priority mode, {2} the choices
  SetNotOnOff,
  SetNoPriority,
  SetBoxDisabled,         // {1} priority mode, {2} the mode that enables it
  SetBoxTooLong,
  SetNotANumber,          // {1} the box's own message
  SetDigitsOnly,
  SetPriorityChannel,     // {1} key, {2} quoted value, {3} the box's own message
  // the connection check
  CablePortUnusable,
  CableHolder,            // {1} program, {2} pid
  CableDriver,            // {1} driver
  CableUsable,
  CableMissing,
  CableBusy,
  CablePermission,
  CableNeedsGroup,        // {1} group
  CableNotSerial,
  CableNotInGroup,        // {1} group
  CableGroupAfterLogin,   // {1} group
  CableOwnerOnly,
  CableFix,               // {1} what to do
  CableThenLogInAgain,    // {1} command
  CableLogInAgain,
  CableUdevRule,
  CableDevices,
  CableNoDevices,
  CableLatencyTimer,      // {1} ms
  CableLatencyAdvice,     // {1} the latency timer
  CableIsPort,            // {1} port number
  CablePortRule,
  CableTheSettings,
  CablePortRuleNoEntries, // {1} the rule, {2} settings file
  CablePortRuleExcept,    // {1} the rule
  CablePortEntriesFrom,   // {1} settings file
  CableCurrentPort,       // {1} port
  CableMissingPlugIn,
  CableMayBe,             // {1} device, {2} port number
  CableHeldBy,            // {1} holders
  CableCloseFirst,
  CableLowLatency,        // {1} on or off
  CableLowLatencyOn,
  CableLowLatencyOff,
  CableNoServices,
  CableServiceRunning,
  CableServiceInstalled,
  CableModemManager,
  CableBrltty,
  CableRadio,             // {1} what the probe found
  CableNotProbed,         // {1} why
  CableAnswered,
  CableNoAnswer,
  // ID and stun codes
  CodeNotGbk,
  CodeTooLong,            // {1} bytes a code holds, {2} bytes the text takes
  // channel cells (a busy lock that is off says Off)
  CellNone,
  CellHigh,
  CellLow,
  CellYes,
  CellNo,
  CellCarrier,
  CellQtDqt,
  CellWide,
  CellNarrow,
  // channel column titles
  ColumnChannel,
  ColumnRx,
  ColumnTx,
  ColumnDecode,
  ColumnEncode,
  ColumnPower,
  ColumnScanAdd,
  ColumnBusyLock,
  ColumnWidth,
  // the main window's title
  TitleType,
  TitleFrequency,
  // the printed report
  ReportOption,
  ReportFunction,
  ReportChannel,
  ReportChannelNumber,    // {1} channel
  ReportRx,
  ReportTx,
  ReportDecode,
  ReportEncode,
  ReportPower,
  ReportScan,
  ReportLock,
  ReportWidth,
  // backups and the band guard of radio writes
  JobBandMismatch,        // {1} the radio's band, {2} the document's band ("400-470MHz")
  // channel labels
  LabelTooLong,           // {1} characters a label holds, {2} characters given
  LabelControlCharacter,
  LabelNotUtf8,
  LabelsBadLine,          // {1} file, {2} line, {3} why
  LabelsNoTab,
  LabelsMoreBadLines,     // {1} further lines
  LabelsNotSaved,         // {1} quoted document, {2} why
  LabelsNotRead,          // {1} why
  ColumnLabel,
  ListFieldCountLabel,    // {1} fields found
  // the band from the tool, channel sets and the channel card
  BandRefused,            // {1} quoted text, {2} why, {3} the bands offered
  BandNotEdges,
  BandEdgeTooLong,
  BandLowAboveHigh,
  BandBoxesNotWhole,
  BandBoxesReversed,
  BandChannelsOutside,    // {1} channels, {2} band
  ChannelSetRefused,      // {1} set, {2} file, {3} why
  ChannelSetNoBand,
  ChannelSetNotOwnLayout,
  ChannelSetUnknown,      // {1} quoted name, {2} the sets
  ChannelSetBandDiffers,  // {1} set, {2} its band, {3} the band asked for
  CardTitle,
  CardDocument,           // {1} document name
  CardDate,               // {1} date
  CardRx,
  CardTx,
  CardRxTone,
  CardTxTone,
  // the channel grid's clipboard, fill and rows
  ClipCellRefused,        // {1} channel, {2} column title, {3} reason
  ClipNothingChanged,
  ClipTooManyRows,        // {1} rows of the text, {2} first channel
  ClipTooManyColumns,     // {1} columns of the text, {2} first column title
  ClipNoText,
  ClipTooLarge,           // {1} KiB
  ClipMoreRefused,        // {1} cells not listed
  // why a serial port could not be opened (link layer): {1} the device
  PortMissing,
  PortBusy,
  PortHeldBy,             // {2} program, {3} pid
  PortAnotherProgram,
  PortOwnUse,
  PortWentAway,
  PortPermission,
  PortNotSerial,
  PortSystem,             // {2} the system's words
  PortCannotOpen,
  // the port as a device path
  PortDeviceEmpty,
  PortDeviceMissing,      // {1} path
  PortDeviceFolder,       // {1} path
  PortDeviceFifo,         // {1} path
  PortDeviceFile,         // {1} path
  PortDeviceNotCharacter, // {1} path
  PortDeviceNotSerial,    // {1} path
  Count  // not a message: the number of ids
};

// The text of `id` in `language`, arguments not filled in.
std::string_view Text(MessageId id, Language language);

// Text() with {1}, {2}, ... replaced by `args` in order.
std::string Format(MessageId id, Language language, std::initializer_list<std::string_view> args = {});

// A value quoted for a message: 'value' in English, “value” in Chinese.
std::string Quoted(std::string_view value, Language language);

}  // namespace vl614
