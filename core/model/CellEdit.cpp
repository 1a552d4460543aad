/*
 * Applies one typed cell value to the channel table the way the grid commits an edit.
 * ParseFrequency reads a typed frequency and checks it against the band limits and the channel
 * steps. CommitCell routes the value by column, fills a new channel's other cells from
 * NewChannelDefault, and returns a message number when the value is refused. ChannelsOutsideBand
 * reuses ParseFrequency to find the channels a band change leaves outside it.
 */
#include "model/CellEdit.h"

#include <cstdio>

#include "messages/Messages.h"
#include "model/Frequency.h"

namespace vl614 {

TypedFrequency ParseFrequency(std::string_view typed, const BandState& band) {
  double mhz = 0;
  const Frequency frequency = Frequency::FromTyped(typed, &mhz);
  TypedFrequency f;
  char buf[512];
  // The text is re-formatted from the number read, so a typed "145.5" is stored as "145.50000"
  // whatever was typed.
  std::snprintf(buf, sizeof buf, "%3.5f", mhz);
  f.text = buf;
  f.count = frequency.Count();
  // A count that does not fit 32 bits is out of range, not its low 32 bits
  // (43085.67296 would otherwise wrap to 136.00000 and be saved as that).
  if (!frequency.FitsCount() || f.count < band.lowLimit || f.count > band.highLimit)
    f.check = FreqCheck::OutOfRange;
  else if (!frequency.OnStep())
    f.check = FreqCheck::OffStep;
  else
    f.check = FreqCheck::Ok;
  return f;
}

std::string NewChannelDefault(int col, Language language) {
  switch (col) {
    case kColDecode:
    case kColEncode: return Format(MessageId::CellNone, language);
    case kColPower: return Format(MessageId::CellHigh, language);
    case kColScanAdd: return Format(MessageId::CellNo, language);
    case kColBusyLock: return Format(MessageId::Off, language);
    case kColWidth: return Format(MessageId::CellWide, language);
    default: return {};
  }
}

namespace {
// Maps a check to the message number CommitCell returns; 0 means the value is accepted.
int MessageFor(FreqCheck check) {
  return check == FreqCheck::OutOfRange ? kMsgOutOfRange : check == FreqCheck::OffStep ? kMsgOffStep : 0;
}
}  // namespace

int CommitCell(ChannelTable& table, int row, int col, const std::string& editorText,
               const BandState& band, Language language) {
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
    // Rx typed into a row with no Rx makes a new channel: Tx copies the same text and columns
    // Decode to Width take their defaults, so typing 145.5 gives Rx and Tx "145.50000".
    if (oldRx.empty()) {
      table.at(row, kColTx) = f.text;
      for (int c = kColDecode; c <= kColWidth; ++c) table.at(row, c) = NewChannelDefault(c, language);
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
    // Without an Rx the row is no channel, so even a valid Tx leaves the Tx cell empty.
    table.at(row, kColTx) = oldRx.empty() ? std::string() : f.text;
    return 0;
  }
  // The list columns take the text unchecked on a channel and stay empty while both Rx and Tx are
  // empty; any other column is ignored and still returns 0.
  if (col >= kColDecode && col <= kColWidth)
    table.at(row, col) = (oldRx.empty() && oldTx.empty()) ? std::string() : editorText;
  return 0;
}

std::vector<int> ChannelsOutsideBand(const ChannelTable& table, const BandState& band) {
  std::vector<int> rows;
  // Rows with an empty Rx are no channels and are skipped; the break lists a row once even when
  // both Rx and Tx are out of range.
  for (int row = 1; row <= kTableRows; ++row) {
    if (table.at(row, kColRx).empty()) continue;
    for (int col : {kColRx, kColTx})
      if (!table.at(row, col).empty() && ParseFrequency(table.at(row, col), band).check == FreqCheck::OutOfRange) {
        rows.push_back(row);
        break;
      }
  }
  return rows;
}

}  // namespace vl614
