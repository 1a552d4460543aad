// What committing a cell edit does to the channel table: frequency
// validation against the band and the channel steps, defaults of a new
// channel, Tx following Rx.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Language.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/Texts.h"

namespace vl614 {

enum class FreqCheck { Ok, OutOfRange, OffStep };

struct TypedFrequency {
  std::string text;     // "%3.5f" of the number read
  std::uint32_t count;  // 10 Hz units, low 32 bits of the decimal product
  FreqCheck check;
};

// Reads a typed frequency in MHz and checks it: range first, then the
// 5 kHz / 6.25 kHz steps (a multiple of 500 or of 625).
TypedFrequency ParseFrequency(std::string_view typed, const BandState& band);

// Texts a new channel gets in columns 3-8.
std::string NewChannelDefault(int col, Language language);

// Commits `editorText` into cell (row, col). Returns 0, kMsgOutOfRange or
// kMsgOffStep (the message to show before the table changes, already applied).
// A rejected Rx leaves the whole row as it was; a rejected Tx leaves the Tx
// cell as it was; nothing typed is lost.
int CommitCell(ChannelTable& table, int row, int col, const std::string& editorText,
               const BandState& band, Language language);

// Channels in use whose Rx or Tx frequency lies outside `band`: after a band
// change they stay as they are and are checked again when edited.
std::vector<int> ChannelsOutsideBand(const ChannelTable& table, const BandState& band);

}  // namespace vl614
