// Channel lists as CSV files: this program's own table layout ("CH,Rx
// Frequency,...", one line per channel row) and the layout of the common
// multi-radio programmer ("Location,Name,Frequency,Duplex,Offset,Tone,...",
// one line per channel, recognised by its column names). Both the desktop
// program and the command-line tool import and export through this file.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/Band.h"
#include "model/ChannelCodec.h"

namespace vl614 {

enum class ChannelListLayout {
  Own,    // this program's table: CH plus the eight column titles
  Chirp,  // Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,...
};

// CSV text split into records (RFC 4180 quoting, CR LF or LF line ends, a
// UTF-8 byte-order mark skipped, blank lines dropped); `lines[i]` is the line
// where record i starts.
struct CsvRecords {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;
};
// One field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& value);

// False with `error` on a quoted field that is never closed.
bool SplitCsv(const std::string& text, CsvRecords& out, std::string& error, bool chinese);

// The layout a header record names, if any.
std::optional<ChannelListLayout> DetectLayout(const std::vector<std::string>& header);

struct RefusedRow {
  int line = 0;        // line of the file
  std::string reason;  // in the display language
};

struct ChannelListImport {
  ChannelListLayout layout = ChannelListLayout::Own;
  ChannelTable table;               // the table with every row that could be taken
  std::vector<RefusedRow> refused;  // rows the table cannot hold, in file order
  int taken = 0;                    // rows taken into `table`
};

// Reads a channel list against the current table and band. In this
// program's layout each row types its cells into the channel it names, as
// the grid would; in the other layout the rows fill channels 1 to 16 in file
// order and the channels after them are emptied. A refused row changes
// nothing (and, in the other layout, takes no channel). Returns false with
// `error` when the file as a whole is unusable (no header, an unknown
// header, a missing column, an unclosed quote); then nothing is taken.
bool ImportChannelList(const std::string& csvText, const ChannelTable& current, const BandState& band,
                       bool chinese, ChannelListImport& result, std::string& error);

// The table as a CSV file in either layout, LF line ends. Our layout writes
// all 16 rows; the other layout writes the channels in use, Location 1-16.
std::string ExportChannelList(const ChannelTable& table, ChannelListLayout layout);

// The column names of the other layout, as written by ExportChannelList.
const std::vector<std::string>& ChirpColumns();

}  // namespace vl614
