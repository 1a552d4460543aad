/*
 * Keeps every user-facing text as a pair of English and Chinese UTF-8 strings in one constant
 * table, and finds a text by using its MessageId's numeric value directly as the table index. Two
 * compile-time checks tie the table to the enum: it must have exactly as many rows as
 * MessageId::Count, and row i must carry id i, so an id that is reordered or not listed stops the
 * build instead of showing the wrong text. Text() reads a row. Format() copies that text while
 * filling its {1}..{9} placeholders from the caller's arguments. Quoted() wraps a value in the
 * quote marks of the chosen language.
 */
#include "messages/Messages.h"

#include <cstddef>
#include <iterator>

namespace vl614 {

namespace {

// One row of the catalogue: the id it belongs to and the same message in both display languages.
// In this code the id is read only by the order check, which compares it with the row's position.
struct Entry {
  MessageId id;
  // Both texts point at string literals, which have static storage, so the string_view that Text()
  // returns from them stays valid for the whole program.
  const char* english;
  const char* chinese;
};

// Rows must follow the declaration order of MessageId exactly, because lookup indexes this array
// by the id's value. A new message therefore goes into the enum and here at the matching position.
// A placeholder is {1} through {9}, one digit only. Each digit picks its argument by number, so
// the two language versions of a text may place their placeholders in different orders.
constexpr Entry kMessages[] = {
    {MessageId::CsvQuoteNotClosed, "line {1}: a quoted field is not closed", "第 {1} 行：引号内的字段没有结束"},
    {MessageId::ListHeaderUnknown,
     "line 1: the header is neither this program's ({1}) nor the multi-radio layout "
     "(Location,Name,Frequency,Duplex,Offset,Tone,...)",
     "第 1 行：表头既不是本程序的格式（{1}），也不是多机型格式（Location,Name,Frequency,Duplex,Offset,Tone,...）"},
    {MessageId::ListHeaderMissing, "line 1: the header has no column {1}", "第 1 行：表头缺少列 {1}"},
    {MessageId::ListFieldCount, "expected 9 fields, found {1}", "应有 9 个字段，实有 {1} 个"},
    {MessageId::ListFieldCountComma,
     "expected 9 fields, found {1} (a frequency written with a decimal comma splits in two; the decimal "
     "separator is a dot, as in 146.52500)",
     "应有 9 个字段，实有 {1} 个（用逗号作小数点的频率会被分成两个字段；小数点应为“.”，如 146.52500）"},
    {MessageId::ListNoChannelNumber, "{1} is not a channel number 1-16", "{1}不是 1-16 的信道号"},
    {MessageId::ListChannelTwice, "channel {1} is given twice", "信道 {1} 出现了两次"},
    {MessageId::ListNotFrequency,
     "{1} is not a frequency in MHz: expected a plain number such as 146.52500 (the decimal separator is a dot)",
     "{1}不是以 MHz 为单位的频率：应为 146.52500 这样的数字（小数点为“.”）"},
    {MessageId::ListNotColumnValue, "{1} is not one of the values this column offers", "{1}不是此列可选的值"},
    {MessageId::ListRowFieldCount, "has {1} fields, the header {2}", "有 {1} 个字段，表头有 {2} 个"},
    {MessageId::ListLocationNotChannel, "Location {1} is not a channel number", "Location {1} 不是信道号"},
    {MessageId::ListTooManyChannels, "more than 16 channels: this radio has 16", "超过 16 个信道：本机只有 16 个信道"},
    {MessageId::ListLocationTwice, "Location {1} is given twice", "Location {1} 出现了两次"},
    {MessageId::ListNoTone, "{1}: this radio has no tone {2} Hz", "{1}：本机没有亚音 {2} Hz"},
    {MessageId::ListNoDcsCode, "{1}: this radio has no DCS code {2}", "{1}：本机没有数字亚音 {2}"},
    {MessageId::ListBadPolarity, "DtcsPolarity {1} is not NN, NR, RN or RR", "DtcsPolarity {1} 不是 NN、NR、RN 或 RR"},
    {MessageId::ListBadCrossMode, "CrossMode {1} is not one this program knows", "CrossMode {1} 无法识别"},
    {MessageId::ListBadTone, "Tone {1} is not '', Tone, TSQL, DTCS or Cross", "Tone {1} 不是空、Tone、TSQL、DTCS 或 Cross"},
    {MessageId::ListOutsideBand, "{1} {2} MHz is outside the band {3}", "{1} {2} MHz 超出频段 {3}"},
    {MessageId::ListOffStep, "{1} {2} MHz is not on a 5 kHz or 6.25 kHz step", "{1} {2} MHz 不在 5 kHz 或 6.25 kHz 步进上"},
    {MessageId::ListRx, "Rx", "接收频率"},
    {MessageId::ListTx, "Tx", "发射频率"},
    {MessageId::ListNoFrequency, "no Frequency", "没有频率"},
    {MessageId::ListFrequencyNotNumber, "Frequency {1} is not a number", "频率 {1} 不是数字"},
    {MessageId::ListOffsetNotFrequency, "Offset {1} is not a frequency", "Offset {1} 不是频率"},
    {MessageId::ListDuplexOff, "Duplex off (receive only): every channel of this radio transmits",
     "Duplex off（仅接收）：本机每个信道都要发射"},
    {MessageId::ListBadDuplex, "Duplex {1} is not '', +, -, split or off", "Duplex {1} 不是空、+、-、split 或 off"},
    {MessageId::ListBadMode, "Mode {1}: this radio has only FM and NFM", "Mode {1}：本机只有 FM 和 NFM"},
    {MessageId::ListBadSkip, "Skip {1} is not '', S or P", "Skip {1} 不是空、S 或 P"},
    {MessageId::ListBadPower, "Power {1} is neither High, Low nor a wattage", "Power {1} 不是 High、Low 或瓦数"},
    {MessageId::OutOfRange, "Out of range,please input again.", "超出范围,请重新输入。"},
    {MessageId::NotEnoughBytes, "Not received enough byte", "未接收到足够的字节"},
    {MessageId::CommError, "Communication Error,Please check all the connections and the radio power",
     "通信错误,请检查所有连接和电台电源"},
    {MessageId::PortOpen, "Could not Open the Port,Please check whether the Port are occupied or the device are ok",
     "无法打开串口,请检查串口是否被占用或设备是否正常"},
    {MessageId::Interrupt, "Program Interrupt, Please reset the radio and try again", "编程中断,请重置电台后重试"},
    {MessageId::OffStep, "Error data Value, please input according the step value(6.25K/5k).",
     "数据错误,请按步进值(6.25K/5K)输入。"},
    {MessageId::Caution, "Caution", "注意"},
    {MessageId::On, "On", "开"},
    {MessageId::Off, "Off", "关"},
    {MessageId::CompareNoSelection, "(no selection)", "（无选择）"},
    {MessageId::CompareBand, "Band", "频段"},
    {MessageId::CompareAdminPassword, "Administrator password", "管理员密码"},
    {MessageId::ComparePasswordUser, "User password", "用户密码"},
    {MessageId::ComparePasswordSet, "set", "已设置"},
    {MessageId::ComparePasswordNotSet, "not set", "未设置"},
    {MessageId::ComparePasswordChanged, "set (changed)", "已设置（已更改）"},
    {MessageId::CompareAddress, "Address {1}", "地址 {1}"},
    {MessageId::Empty, "(empty)", "（空）"},
    {MessageId::CompareLine, "{1}: {2} -> {3}", "{1}：{2} -> {3}"},
    {MessageId::ReadBackLine, "{1}: radio {2}, document {3}", "{1}：电台 {2}，文档 {3}"},
    {MessageId::JobBackupNotSaved, "The backup could not be saved; nothing was written: {1}",
     "无法保存备份，未写入电台：{1}"},
    {MessageId::JobCancelled, "Cancelled", "已取消"},
    {MessageId::JobBackupReadFailed, "The backup read failed; nothing was written: {1}", "备份读取失败，未写入电台：{1}"},
    {MessageId::JobReadBackFailed, "Written, but the read-back failed: {1}", "写入完成，但回读失败：{1}"},
    {MessageId::JobReadBackDiffers, "The radio differs from the document after the write:", "回读与文档不同："},
    {MessageId::PasswordChanged, "Modify successfully", "密码修改成功"},
    {MessageId::PasswordPortError, "Cound not open the port", "打开串口失败"},
    {MessageId::PasswordNoAck, "No Receive ACK", "未收到响应"},
    {MessageId::PasswordWrong, "Password error", "密码不对"},
    {MessageId::EnterInteger, "Please enter an integer.", "请输入一个整数。"},
    {MessageId::EnterNumber, "Please enter a number.", "请输入一个数字。"},
    {MessageId::SelectUsedChannel, "Please select channel inputed", "请选择已输入的信道"},
    {MessageId::FileCannotWrite, "cannot write {1}: {2}", "无法写入{1}：{2}"},
    {MessageId::FileCannotReplace, "cannot replace {1}: {2}", "无法替换{1}：{2}"},
    {MessageId::FileCannotOpen, "cannot open {1}: {2}", "无法打开{1}：{2}"},
    {MessageId::FileCannotRead, "cannot read {1}: {2}", "无法读取{1}：{2}"},
    {MessageId::FolderCannotWrite, "cannot write in {1}: {2}", "无法在{1}中写入：{2}"},
    {MessageId::FileIsFolder, "{1} is a folder", "{1}是文件夹"},
    {MessageId::FileNotReplaceable, "{1} is not a regular file (a device, pipe or socket); it is not replaced",
     "{1}不是普通文件（设备、管道或套接字），不能覆盖"},
    {MessageId::FileOnReadOnlySystem, "{1} is on a read-only file system", "{1}位于只读文件系统上"},
    {MessageId::FileReadOnly, "{1} is read-only", "{1}是只读文件"},
    {MessageId::FileChangedWhileSaving, "{1} changed while it was being saved", "{1}在保存时被改动"},
    {MessageId::NotAFolder, "{1} is not a folder", "{1}不是文件夹"},
    {MessageId::FolderMissing, "the folder {1} does not exist", "文件夹{1}不存在"},
    {MessageId::FileMissing, "{1} does not exist", "{1}不存在"},
    {MessageId::FileIsFolderNotFile, "{1} is a folder, not a file", "{1}是文件夹，不是文件"},
    {MessageId::FileNotRegular, "{1} is not a regular file (a device, pipe or socket)",
     "{1}不是普通文件（设备、管道或套接字）"},
    {MessageId::FileIsInput, "{1} would replace {2}, which this command reads; name another file",
     "{1}会覆盖本命令读取的文件 {2}，请换一个文件名"},
    {MessageId::FileTooLarge, "{1} is larger than {2} and is not read", "{1}大于 {2}，不予读取"},
    {MessageId::FileNotImage, "{1} is not a radio image: it holds {2} bytes, an image has {3}",
     "{1}不是电台数据文件：它有 {2} 字节，数据文件应有 {3} 字节"},
    {MessageId::ReasonPermission, "permission denied", "权限不足"},
    {MessageId::ReasonNotPermitted, "operation not permitted", "权限不足"},
    {MessageId::ReasonMissing, "no such file or directory", "不存在"},
    {MessageId::ReasonDiskFull, "no space left on device", "磁盘空间不足"},
    {MessageId::ReasonQuota, "disk quota exceeded", "超出磁盘配额"},
    {MessageId::ReasonReadOnlySystem, "read-only file system", "只读文件系统"},
    {MessageId::ReasonIo, "input/output error", "输入输出错误"},
    {MessageId::ReasonNotFolderInPath, "not a directory", "路径中有一项不是文件夹"},
    {MessageId::ReasonIsFolder, "is a directory", "是文件夹"},
    {MessageId::ReasonLinkLoop, "too many levels of symbolic links", "符号链接层次太多"},
    {MessageId::ReasonNameTooLong, "file name too long", "文件名太长"},
    {MessageId::ReasonBusy, "device or resource busy", "正被占用"},
    {MessageId::WithReason, "{1} ({2})", "{1}（{2}）"},
    {MessageId::TransferWriteCancelled,
     "The write was cancelled: the radio now holds part of the document and part of what it held before. "
     "Write again.",
     "写入已取消，电台中现在只有部分文档数据，其余仍是原来的数据。请重新写入。"},
    {MessageId::TransferPasswordError, "Password Error", "密码不对"},
    {MessageId::TransferBrokenAt, "{1} (block address {2}, 0x{3})", "{1}（块地址 {2}，0x{3}）"},
    {MessageId::TransferPartialImage, "{1}. The radio may now hold a partial image.", "{1}。电台中现在可能只有部分数据。"},
    {MessageId::IdListBadCode, "{1}, line {2}: the ID code {3} {4}", "{1}，第 {2} 行：ID 码{3}{4}"},
    {MessageId::IdListTooShort, "{1} has {2} ID codes for {3} radios", "{1} 只有 {2} 个 ID 码，电台有 {3} 台"},
    {MessageId::ImportFileRefused, "{1}; nothing was imported", "{1}；未导入任何信道"},
    {MessageId::ImportRowRefused, "line {1}: {2}", "第 {1} 行：{2}"},
    {MessageId::ImportCellRefused, "line {1}, column {2}", "第 {1} 行：{2}"},
    {MessageId::ImportMoreRefused, " (and {1} more rows refused)", "（另有 {1} 行无法导入）"},
    {MessageId::ImportNothingTakenOne, "1 row refused, nothing imported (--skip-bad imports the rest)",
     "1 行无法导入，文件未改动（--skip-bad 导入其余各行）"},
    {MessageId::ImportNothingTakenMany, "{1} rows refused, nothing imported (--skip-bad imports the rest)",
     "{1} 行无法导入，文件未改动（--skip-bad 导入其余各行）"},
    {MessageId::ImportTakenOne, "imported 1 channel", "已导入 1 个信道"},
    {MessageId::ImportTakenMany, "imported {1} channels", "已导入 {1} 个信道"},
    {MessageId::ImportSkippedOne, ", skipped 1 row", "，跳过 1 行"},
    {MessageId::ImportSkippedMany, ", skipped {1} rows", "，跳过 {1} 行"},
    {MessageId::ImportBusyLockKeptOne, "the multi-radio layout has no Busy Lock: channel {1} keeps the document's own",
     "多机型格式没有繁忙锁定列：信道 {1} 保留文档中原有的繁忙锁定"},
    {MessageId::ImportBusyLockKeptMany, "the multi-radio layout has no Busy Lock: channels {1} keep the document's own",
     "多机型格式没有繁忙锁定列：信道 {1} 保留文档中原有的繁忙锁定"},
    {MessageId::ExportBusyLockLostOne,
     "note: the multi-radio layout has no Busy Lock; the Busy Lock of channel {1} is not in the file",
     "注意：多机型格式没有繁忙锁定列，信道 {1} 的繁忙锁定不会写入文件"},
    {MessageId::ExportBusyLockLostMany,
     "note: the multi-radio layout has no Busy Lock; the Busy Lock of channels {1} is not in the file",
     "注意：多机型格式没有繁忙锁定列，信道 {1} 的繁忙锁定不会写入文件"},
    {MessageId::SetBadValue, "{1} ({2}): {3} {4}", "{1}（{2}）：{3}{4}"},
    {MessageId::SetNotAChoice, "is not one of the choices: {1}", "不是可选值之一：{1}"},
    {MessageId::SetNotAChoiceWith, "is not one of the choices with priority {1}: {2}",
     "不是优先模式为“{1}”时的可选值之一：{2}"},
    {MessageId::SetNotOnOff, "is not one of the choices: on, off", "不是可选值之一：on, off"},
    {MessageId::SetNoPriority, "(none)", "（无）"},
    {MessageId::SetBoxDisabled, "cannot be set: the box is disabled while priority is {1} (only {2} enables it)",
     "无法设置：优先模式为“{1}”时此框不可用（只有“{2}”可启用它）"},
    {MessageId::SetBoxTooLong, "is too long: the box takes at most 2 characters", "太长：此框最多 2 个字符"},
    {MessageId::SetNotANumber, "- {1}", "：{1}"},
    {MessageId::SetDigitsOnly, "- the box takes digits only (0 to 300)", "：此框只能输入数字（0 到 300）"},
    {MessageId::SetPriorityChannel,
     "{1} {2}: {3} (priority Fixed needs a channel 1-16 that has an Rx frequency)",
     "{1} {2}：{3}（优先模式“固定”需要一个已输入接收频率的信道 1-16）"},
    {MessageId::CablePortUnusable, "the current port cannot be used", "当前端口不可用"},
    {MessageId::CableHolder, "{1} (pid {2})", "{1}（进程 {2}）"},
    {MessageId::CableDriver, "driver {1}", "驱动 {1}"},
    {MessageId::CableUsable, "usable", "可以使用"},
    {MessageId::CableMissing, "no such device", "设备不存在"},
    {MessageId::CableBusy, "busy", "被占用"},
    {MessageId::CablePermission, "permission denied", "没有权限"},
    {MessageId::CableNeedsGroup, ", needs group {1}", "，需要 {1}"},
    {MessageId::CableNotSerial, "not a serial port", "不是串口"},
    {MessageId::CableNotInGroup, ": you are not in group {1}.", "：您不在 {1} 组中。"},
    {MessageId::CableGroupAfterLogin, ": you were added to group {1} after this session started.",
     "：您已加入 {1} 组，但本次会话早于此。"},
    {MessageId::CableOwnerOnly, ": only its owner may open it.", "：只有其所有者可以打开它。"},
    {MessageId::CableFix, "Fix: {1}", "解决：{1}"},
    {MessageId::CableThenLogInAgain, "{1}, then log out and log in again", "{1}，然后注销并重新登录"},
    {MessageId::CableLogInAgain, "log out and log in again", "注销并重新登录"},
    {MessageId::CableUdevRule, "(the package's udev rule 60-vl614-cable.rules does this when the cable is plugged in)",
     "（软件包中的 udev 规则 60-vl614-cable.rules 会在插入写频线时自动完成）"},
    {MessageId::CableDevices, "Serial devices:", "串口设备："},
    {MessageId::CableNoDevices, "none (is the programming cable plugged in?)", "无（写频线插好了吗？）"},
    {MessageId::CableLatencyTimer, "latency timer {1} ms", "延迟计时器 {1} ms"},
    {MessageId::CableLatencyAdvice, "{1} (the programs ask for low latency; 1 ms is best)",
     "{1}（程序会请求低延迟；1 ms 最佳）"},
    {MessageId::CableIsPort, "is port COM{1}", "即端口 COM{1}"},
    {MessageId::CablePortRule, "Ports: COMn is /dev/ttyUSB<n-1>", "端口：COMn 即 /dev/ttyUSB<n-1>"},
    {MessageId::CableTheSettings, "the settings", "设置文件"},
    {MessageId::CablePortRuleNoEntries, "{1} (no [Ports] entries in {2})", "{1}（{2} 中没有 [Ports] 项）"},
    {MessageId::CablePortRuleExcept, "{1}, except:", "{1}，以下除外："},
    {MessageId::CablePortEntriesFrom, "(from [Ports] in {1})", "（来自 {1} 的 [Ports]）"},
    {MessageId::CableCurrentPort, "Current port: {1}", "当前端口：{1}"},
    {MessageId::CableMissingPlugIn, "no such device: is the programming cable plugged in?", "设备不存在：写频线插好了吗？"},
    {MessageId::CableMayBe, "The cable may be {1}: choose COM{2} (vl614 port --set {2})",
     "写频线可能是 {1}：请选择 COM{2} (vl614 port --set {2}）"},
    {MessageId::CableHeldBy, ", held by {1}", "，占用者：{1}"},
    {MessageId::CableCloseFirst, ": close that program first", "：请先关闭该程序"},
    {MessageId::CableLowLatency, "low latency: {1}", "低延迟：{1}"},
    {MessageId::CableLowLatencyOn, "on", "开"},
    {MessageId::CableLowLatencyOff, "off (the programs turn it on)", "关（程序会打开它）"},
    {MessageId::CableNoServices, "Services: neither ModemManager nor brltty is installed", "服务：未安装 ModemManager 和 brltty"},
    {MessageId::CableServiceRunning, "running", "正在运行"},
    {MessageId::CableServiceInstalled, "installed", "已安装"},
    {MessageId::CableModemManager,
     ". It probes new serial devices; the udev rule 60-vl614-cable.rules keeps it off the cable, or: "
     "sudo systemctl stop ModemManager",
     "。它会探测新的串口设备；udev 规则 60-vl614-cable.rules 可使其避开写频线，或：sudo systemctl stop ModemManager"},
    {MessageId::CableBrltty, ". It claims CH340 cables (1a86:7523); without a braille display: sudo apt-get remove brltty",
     "。它会占用 CH340 写频线（1a86:7523）；若不使用盲文显示器：sudo apt-get remove brltty"},
    {MessageId::CableRadio, "Radio: {1}", "电台：{1}"},
    {MessageId::CableNotProbed, "not probed: {1}", "未探测：{1}"},
    {MessageId::CableAnswered, "answered the wake-up", "已响应唤醒"},
    {MessageId::CableNoAnswer, "no answer (is the radio switched on and the cable plugged into it?)",
     "无响应（电台已开机并插好写频线了吗？）"},
    {MessageId::CodeNotGbk, "holds a character the radio cannot store (codes are stored as GBK)",
     "含有电台无法保存的字符（代码以 GBK 保存）"},
    {MessageId::CodeTooLong,
     "is too long: a code holds {1} bytes (an ASCII character takes one, a Chinese character two); this text takes {2}",
     "太长：代码最多 {1} 个字节（ASCII 字符一个，汉字两个），此文本需 {2} 个"},
    {MessageId::CellNone, "None", "无"},
    {MessageId::CellHigh, "High", "高"},
    {MessageId::CellLow, "Low", "低"},
    {MessageId::CellYes, "Yes", "有"},
    {MessageId::CellNo, "No", "无"},
    {MessageId::CellCarrier, "Carrier", "载波"},
    {MessageId::CellQtDqt, "QT/DQT", "QT/DQT"},
    {MessageId::CellWide, "Wide", "宽"},
    {MessageId::CellNarrow, "Narrow", "窄"},
    {MessageId::ColumnChannel, "CH", "信道"},
    {MessageId::ColumnRx, "Rx Frequency", "接收频率"},
    {MessageId::ColumnTx, "Tx Frequency", "发射频率"},
    {MessageId::ColumnDecode, "QT/DQT Dec", "QT/DQT解码"},
    {MessageId::ColumnEncode, "QT/DQT Enc", "QT/DQT编码"},
    {MessageId::ColumnPower, "Power", "功率"},
    {MessageId::ColumnScanAdd, "Scan Add", "扫描添加"},
    {MessageId::ColumnBusyLock, "Busy Lock", "繁忙锁定"},
    {MessageId::ColumnWidth, "W/N", "宽/窄"},
    {MessageId::TitleType, "[ Type:", "[ 类型:"},
    {MessageId::TitleFrequency, "Fre:", "频率:"},
    {MessageId::ReportOption, "Option", "可选功能"},
    {MessageId::ReportFunction, "Function", "功能"},
    {MessageId::ReportChannel, "Channel", "信道"},
    {MessageId::ReportChannelNumber, "Channel {1}:", "信道{1}:"},
    {MessageId::ReportRx, "Receive Frequency:", "接收频率:"},
    {MessageId::ReportTx, "Transceive Frequency:", "发射频率:"},
    {MessageId::ReportDecode, "QT/DQT Decode:", "QT/DQT解码:"},
    {MessageId::ReportEncode, "QT/DQT Encode:", "QT/DQT编码:"},
    {MessageId::ReportPower, "Power:", "功率:"},
    {MessageId::ReportScan, "Scan:", "扫描开关:"},
    {MessageId::ReportLock, "Channel Lock:", "信道锁定:"},
    {MessageId::ReportWidth, "W/N:", "宽/窄:"},
    // backups and the band guard of radio writes
    {MessageId::JobBandMismatch, "The radio is a {1} radio; the document is for {2}. Nothing was written.",
     "电台为 {1} 电台，文档适用于 {2}。未写入电台。"},
};

// The number of messages, taken from the Count enumerator that closes MessageId. It bounds the
// row-count check, the order check and the index test in Text().
constexpr auto kCount = static_cast<std::size_t>(MessageId::Count);
// Fails compilation when the table has more or fewer rows than there are ids, which keeps the
// direct indexing in Text() inside the array.
static_assert(std::size(kMessages) == kCount, "every message id has one entry");
// Walks the table in a constant expression and reports whether each row's id equals its position.
// For example, row 0 must be CsvQuoteNotClosed and row 1 ListHeaderUnknown. The first mismatch
// returns false.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kCount; ++i)
    if (static_cast<std::size_t>(kMessages[i].id) != i) return false;
  return true;
}
// Evaluated at compile time, so a row added in the wrong place, or two rows swapped, is caught
// before any text can be shown against the wrong id.
static_assert(InIdOrder(), "the catalogue lists the messages in MessageId order");

}  // namespace

// Returns a view into the static catalogue rather than a copy, so callers may keep it.
std::string_view Text(MessageId id, Language language) {
  // The enum's underlying value becomes the row index directly, which is correct only because the
  // order check above holds.
  const auto i = static_cast<std::size_t>(id);
  // An id at or beyond Count yields an empty view instead of a read past the table. This covers
  // Count itself and a negative value cast into the enum, which becomes a huge size_t.
  if (i >= kCount) return {};
  // Only Language::Chinese picks the second text; any other value gets English, matching IsChinese
  // in the language header.
  return language == Language::Chinese ? kMessages[i].chinese : kMessages[i].english;
}

// Scans the text once, copying plain characters and replacing each {d} with the d-th argument.
// Bytes outside placeholders are copied one by one, and UTF-8 multi-byte sequences pass through
// intact because none of their bytes equals '{'. Example: CompareLine in English with arguments
// Power, High, Low gives "Power: High -> Low".
std::string Format(MessageId id, Language language, std::initializer_list<std::string_view> args) {
  // An unknown id gives an empty text here, so Format then returns an empty string whatever the
  // arguments are.
  const std::string_view text = Text(id, language);
  std::string out;
  // Indexes by position rather than iterating, because a placeholder moves i past three characters
  // at once.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A placeholder is exactly an opening brace, one digit from 1 to 9 and a closing brace.
    // Anything else, such as {0}, {10}, a lone brace or a brace among the last two characters, is
    // copied literally. The i + 2 < size test keeps the reads of text[i+1] and text[i+2] inside
    // the view.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
      // Zero-based argument index: '1' maps to 0 and '9' to 8.
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder with no matching argument, such as {3} when two arguments are given, is
      // dropped and nothing is written in its place. An argument that no placeholder names is
      // ignored.
      if (n < args.size()) out += *std::next(args.begin(), static_cast<std::ptrdiff_t>(n));
      // Skips the digit and the closing brace; the loop's own increment then moves past the whole
      // three-character placeholder.
      i += 2;
    } else {
      // Plain characters, including braces that do not form a placeholder, are appended one at a
      // time.
      out += text[i];
    }
  }
  // Example: ListRowFieldCount with arguments 7 and 9 gives "has 7 fields, the header 9". With no
  // arguments it gives "has  fields, the header ", because both placeholders drop out.
  return out;
}

// Wraps a value in the quote marks of the language so that a message shows a cell or file name
// with its exact edges. An empty value appears as '' in English.
std::string Quoted(std::string_view value, Language language) {
  // The Chinese marks are multi-byte UTF-8 strings, so both branches build the result by string
  // concatenation, and each makes its own std::string copy of the value.
  return language == Language::Chinese ? "“" + std::string(value) + "”" : "'" + std::string(value) + "'";
}

}  // namespace vl614
