// Channel lists as CSV files: this program's own table layout ("CH,Rx
// Frequency,...", one line per channel row) and the layout of the common
// multi-radio programmer ("Location,Name,Frequency,Duplex,Offset,Tone,...",
// one line per channel, recognised by its column names). Both the desktop
// program and the command-line tool import and export through this file.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/ChannelLabels.h"

namespace vl614 {

// The largest channel list file read. A list of this radio's 16 channels is
// a few KB in either layout; anything far larger is no channel list and is
// refused unread.
inline constexpr std::size_t kMaxChannelListBytes = 1u << 20;

// Reads a channel list file for ImportChannelList: a regular file of at most
// kMaxChannelListBytes. False with a reason naming the file otherwise.
bool ReadChannelListFile(const std::filesystem::path& path, std::string& text, std::string& error, Language language);

enum class ChannelListLayout {
  Own,    // this program's table: CH plus the eight column titles
  Chirp,  // Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,...
};

// The layout a header record names, if any.
std::optional<ChannelListLayout> DetectLayout(const std::vector<std::string>& header);

struct RefusedRow {
  int line = 0;        // line of the file
  std::string reason;  // in the display language; starts with "<column>: " when `column` is set
  std::string column;  // the column title at fault (this program's layout), else empty
};

struct ChannelListImport {
  ChannelListLayout layout = ChannelListLayout::Own;
  ChannelTable table;               // the table with every row that could be taken
  std::vector<RefusedRow> refused;  // rows the table cannot hold, in file order
  int taken = 0;                    // rows taken into `table`
  // Multi-radio layout: channels of `table` holding a Busy Lock other than
  // Off. That layout has no Busy Lock column, so these values come from the
  // current table (a channel in use keeps its own), not from the file.
  std::vector<int> busyLockKept;
  // The channel labels the file gives: the Label column of this program's
  // layout (rows taken), the Name column of the other (every channel, as
  // that layout replaces the whole table). Empty for a channel the file says
  // nothing about. Labels go through NormaliseLabel; a refused one refuses
  // its row.
  std::array<std::optional<std::string>, kLabelChannels> labels;
};

// The labels after an import: those the file gives, `current` elsewhere.
ChannelLabels LabelsAfterImport(const ChannelLabels& current, const ChannelListImport& import);

// Reads a channel list against the current table and band. In this
// program's layout each row types its cells into the channel it names, as
// the grid would: frequencies must be whole plain numbers ("146.52500", never
// "146,52500", "146.525abc" or "1.46525e2") and then follow the typing rules.
// In the other layout the channels not in the file are emptied; a row goes to
// the channel its Location names (counted from 0 when a row has Location 0,
// else from 1), a row without Location to the lowest channel no row names.
// Busy Lock, which that layout does not carry, stays as the current table
// has it for a channel in use (Off for a new one). A refused row changes
// nothing. Returns false with
// `error` when the file as a whole is unusable (no header, an unknown
// header, a missing column, an unclosed quote); then nothing is taken.
bool ImportChannelList(const std::string& csvText, const ChannelTable& current, const BandState& band,
                       Language language, ChannelListImport& result, std::string& error);

// The table as a CSV file in either layout, LF line ends. Our layout writes
// all 16 rows, with a Label column at the end when any channel has a label
// (without labels the file is the one earlier versions wrote and read); the
// other layout writes the channels in use, Location 1-16, each label as its
// Name.
std::string ExportChannelList(const ChannelTable& table, ChannelListLayout layout,
                              const ChannelLabels& labels = {});

// Channels of `table` whose Busy Lock is not Off: a list in the multi-radio
// layout cannot carry it.
std::vector<int> ChannelsWithBusyLock(const ChannelTable& table);
// Channel numbers as a list for a message: "5, 7, 12".
std::string ChannelNumberList(const std::vector<int>& rows);

// The column names of the other layout, as written by ExportChannelList.
const std::vector<std::string>& ChirpColumns();

}  // namespace vl614
