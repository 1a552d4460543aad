#include "model/CellEdit.h"

#include <cstdio>

#include "model/Decimal.h"

namespace vl614 {

TypedFrequency ParseFrequency(std::string_view typed, const BandState& band) {
  const double mhz = ReadNumberPrefix(typed);
  TypedFrequency f;
  char buf[512];
  std::snprintf(buf, sizeof buf, "%3.5f", mhz);
  f.text = buf;
  const double scaled = ScaleDecimal(mhz, 100000);
  // The low 32 bits of the count, as an unsigned number: negative input wraps
  // to a huge count and so falls outside the band.
  f.count = (scaled >= -9.2e18 && scaled <= 9.2e18)
                ? static_cast<std::uint32_t>(static_cast<std::int64_t>(scaled))
                : 0xFFFFFFFFu;
  // A count that does not fit 32 bits is out of range, not its low 32 bits
  // (43085.67296 would otherwise wrap to 136.00000 and be saved as that).
  if (scaled >= 4294967296.0 || f.count < band.lowLimit || f.count > band.highLimit)
    f.check = FreqCheck::OutOfRange;
  else if (f.count % 500 != 0 && f.count % 625 != 0)
    f.check = FreqCheck::OffStep;
  else
    f.check = FreqCheck::Ok;
  return f;
}

std::string NewChannelDefault(int col, bool chinese) {
  switch (col) {
    case kColDecode:
    case kColEncode: return chinese ? "无" : "None";
    case kColPower: return chinese ? "高" : "High";
    case kColScanAdd: return chinese ? "无" : "No";
    case kColBusyLock: return chinese ? "关" : "Off";
    case kColWidth: return chinese ? "宽" : "Wide";
    default: return {};
  }
}

namespace {
int MessageFor(FreqCheck check) {
  return check == FreqCheck::OutOfRange ? kMsgOutOfRange : check == FreqCheck::OffStep ? kMsgOffStep : 0;
}
}  // namespace

int CommitCell(ChannelTable& table, int row, int col, const std::string& editorText,
               const BandState& band, bool chinese) {
  const std::string oldRx = table.at(row, kColRx);
  const std::string oldTx = table.at(row, kColTx);
  if (col == kColRx) {
    if (editorText.empty()) {
      table.ClearRow(row);  // clearing Rx deletes the channel
      return 0;
    }
    TypedFrequency f = ParseFrequency(editorText, band);
    if (int msg = MessageFor(f.check)) return msg;  // the row stays as it was
    table.at(row, kColRx) = f.text;
    if (oldRx.empty()) {
      table.at(row, kColTx) = f.text;
      for (int c = kColDecode; c <= kColWidth; ++c) table.at(row, c) = NewChannelDefault(c, chinese);
    }
    return 0;
  }
  if (col == kColTx) {
    if (editorText.empty()) {
      table.at(row, kColTx) = oldRx;  // Tx follows Rx
      return 0;
    }
    TypedFrequency f = ParseFrequency(editorText, band);
    if (int msg = MessageFor(f.check)) return msg;  // Tx stays as it was
    table.at(row, kColTx) = oldRx.empty() ? std::string() : f.text;
    return 0;
  }
  if (col >= kColDecode && col <= kColWidth)
    table.at(row, col) = (oldRx.empty() && oldTx.empty()) ? std::string() : editorText;
  return 0;
}

}  // namespace vl614
