// The channel grid's clipboard and row commands on the channel table: copy
// cells or whole channels as text a spreadsheet takes, paste such text back
// (tab- or comma-separated, with or without this program's header), fill
// cells with one value, clear channels, and swap a channel with another.
//
// Every value pasted or filled goes through the rules of typing it into its
// cell (CommitCell), on a copy of the table first: when any cell refuses its
// value, nothing changes and the error names the refused cells (the first
// twelve, then how many more).
#pragma once
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"

namespace vl614 {

// A cell of the channel table: row 1-16, column 1-8.
struct CellRef {
  int row = 1;
  int col = 1;
  bool operator==(const CellRef&) const = default;
};

// The largest clipboard text pasted. A copy of the whole table is under
// 2 KB; anything far larger is no channel table and is refused unread.
inline constexpr std::size_t kMaxPasteBytes = 1u << 20;

// The selected cells are whole channels: every selected row has all eight
// columns selected.
bool WholeRows(const std::vector<CellRef>& cells);
// The rows that have a selected cell, lowest first, each once.
std::vector<int> SelectedRows(const std::vector<CellRef>& cells);

// Copy: whole channels as this program's layout with a header row ("CH",
// the column titles, then one line per channel with its number); any other
// selection as the cells of its bounding rectangle, without a header. Tabs
// between fields, LF after each line, cell texts as the table holds them.
std::string CopyCells(const ChannelTable& table, const std::vector<CellRef>& cells, Language language);

// Where a successful paste or fill put its values.
struct PasteResult {
  ChannelTable table;
  int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
};

// Paste `text` into `table` at the selection `cells` (not empty): the text's
// first value goes to the selection's top-left cell. The text is split at
// tabs when its first line has one, else at commas; quoted fields as in CSV.
// A first line of column titles (either language) is a header: its columns
// go to the columns it names. Without one, lines of nine fields whose first
// is a channel number carry the CH column, which is left out. The values go
// to the rows from the top-left cell down, whatever channel numbers the text
// names. One single value pasted into a larger selection fills it.
// Text that does not fit below CH 16 or right of the last column is refused
// whole; so is text over kMaxPasteBytes. False with `error` (in `language`)
// when nothing is pasted.
bool PasteText(const std::string& text, const ChannelTable& table, const std::vector<CellRef>& cells,
               const BandState& band, Language language, PasteResult& result, std::string& error);

// Fill: `value` typed into every cell of `cells`, all or nothing as PasteText.
bool FillCells(const std::string& value, const ChannelTable& table, const std::vector<CellRef>& cells,
               const BandState& band, Language language, PasteResult& result, std::string& error);

// Clears the channels `rows` (as clearing their Rx does).
void ClearChannels(ChannelTable& table, const std::vector<int>& rows, const BandState& band, Language language);

// Swaps channels a and b (1-16): their table rows and their whole records in
// the image, bits outside the table's columns included.
void SwapChannels(ChannelTable& table, RadioImage& image, int a, int b);

}  // namespace vl614
