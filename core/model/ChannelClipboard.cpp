/*
 * Turns clipboard text into cell values and types them into a trial copy of the channel table, and
 * renders selections back as tab-separated text. PasteText splits the text and chooses each
 * field's column from a header, a leading channel-number column or the selection's top-left cell.
 * FillCells instead makes one value per selected cell. Both end in Apply, which runs every value
 * through CommitCell and hands back the trial table only when none is refused. ClearChannels
 * reuses CommitCell's Rx clearing, and SwapChannels exchanges both table rows and the image's
 * channel records.
 */
#include "model/ChannelClipboard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "messages/Messages.h"
#include "model/CellEdit.h"
#include "model/ChannelListLayouts.h"
#include "model/Csv.h"
#include "model/MemoryMap.h"
#include "model/Texts.h"
#include "platform/Text.h"

namespace vl614 {

namespace {

// One value to type: its table row, its column (1-8) and the text as pasted.
struct Value {
  int row;
  int col;
  std::string text;
};

// Index 0 of the titles is CH, so a table column number indexes its own title directly.
std::string Title(int col, Language language) { return ColumnTitles(language)[static_cast<std::size_t>(col)]; }

// Types every value into a copy of `table`, in order; all or nothing.
bool Apply(std::vector<Value> values, const ChannelTable& table, const BandState& band, Language language,
           PasteResult& result, std::string& error) {
  // Row by row, Rx first: a new channel gets its defaults before its other
  // cells are typed.
  std::stable_sort(values.begin(), values.end(),
                   [](const Value& a, const Value& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
  // Typing goes into a copy so that a refusal leaves the caller's table untouched; CommitCell sees
  // the cells already typed, so a Tx sorted after its new Rx is kept rather than dropped for lack
  // of an Rx.
  ChannelTable trial = table;
  std::vector<std::string> refused;
  for (Value& v : values) {
    auto refuse = [&](const std::string& why) {
      refused.push_back(Format(MessageId::ClipCellRefused, language, {std::to_string(v.row), Title(v.col, language), why}));
    };
    std::string why;
    // A cell refused by the list rules skips CommitCell, but the loop goes on so that every
    // refused cell is reported, not just the first.
    if (!list_detail::CheckCellValue(v.col, v.text, language, why)) {
      refuse(why);
      continue;
    }
    // An empty list-column value would blank the cell through CommitCell, so it is dropped and the
    // cell keeps its text; an empty Rx or Tx still goes through and clears the channel or resets
    // Tx to Rx.
    if (v.col >= kColDecode && v.text.empty()) continue;  // the cell keeps its value
    if (const int msg = CommitCell(trial, v.row, v.col, v.text, band, language))
      refuse(Quoted(v.text, language) + ": " + StringText(msg, language));
  }
  if (!refused.empty()) {
    // A message that fits on the screen: the first cells, then how many more.
    constexpr std::size_t kListed = 12;
    // With 15 refused cells the message lists the first 12 and then one line saying 3 more were
    // refused.
    error = Format(MessageId::ClipNothingChanged, language);
    for (std::size_t i = 0; i < refused.size() && i < kListed; ++i) error += "\n" + refused[i];
    if (refused.size() > kListed)
      error += "\n" + Format(MessageId::ClipMoreRefused, language, {std::to_string(refused.size() - kListed)});
    return false;
  }
  result = PasteResult{};
  result.table = trial;
  // Values are sorted by row, so the first and last give the row span; the column span needs the
  // scan below. With no values the result keeps zeros.
  if (!values.empty()) {
    result.firstRow = values.front().row;
    result.lastRow = values.back().row;
    result.firstCol = result.lastCol = values.front().col;
    for (const Value& v : values) {
      result.firstCol = std::min(result.firstCol, v.col);
      result.lastCol = std::max(result.lastCol, v.col);
    }
  }
  return true;
}

// The column a header field names (0 for CH), -1 for none.
int TitleColumn(const std::string& field) {
  // Titles are compared trimmed and in both languages, so a header copied while the other language
  // was shown still matches.
  const std::string title = Trim(field);
  for (Language language : {Language::English, Language::Chinese}) {
    const auto titles = ColumnTitles(language);
    for (std::size_t i = 0; i < titles.size(); ++i)
      if (title == titles[i]) return static_cast<int>(i);
  }
  return -1;
}

// The columns a header record names, each at most once; empty when the
// record is no header.
std::vector<int> HeaderColumns(const std::vector<std::string>& record) {
  std::vector<int> columns;
  for (const std::string& field : record) {
    const int col = TitleColumn(field);
    // A field that is no title, or a title repeated, makes the whole record no header; its fields
    // are then read as values.
    if (col < 0 || std::find(columns.begin(), columns.end(), col) != columns.end()) return {};
    columns.push_back(col);
  }
  return columns;
}

bool IsChannelNumber(const std::string& field) {
  const std::string ch = Trim(field);
  // A channel number is one or two digits from 1 to 16: "01" counts, but "+1" and "017" do not.
  if (ch.empty() || ch.size() > 2 || !std::all_of(ch.begin(), ch.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int n = std::atoi(ch.c_str());
  return n >= 1 && n <= kTableRows;
}

CellRef TopLeft(const std::vector<CellRef>& cells) {
  CellRef top{kTableRows, kTableCols};
  for (const CellRef& c : cells) {
    top.row = std::min(top.row, c.row);
    top.col = std::min(top.col, c.col);
  }
  return top;
}

bool InTable(const CellRef& c) { return c.row >= 1 && c.row <= kTableRows && c.col >= 1 && c.col <= kTableCols; }

}  // namespace

bool WholeRows(const std::vector<CellRef>& cells) {
  if (cells.empty()) return false;
  // Only rows with an in-table cell are checked, and each must have columns 1 to 8 all selected;
  // an empty selection is never whole rows.
  for (int row : SelectedRows(cells))
    for (int col = 1; col <= kTableCols; ++col)
      if (std::find(cells.begin(), cells.end(), CellRef{row, col}) == cells.end()) return false;
  return true;
}

std::vector<int> SelectedRows(const std::vector<CellRef>& cells) {
  std::vector<int> rows;
  for (const CellRef& c : cells)
    if (InTable(c)) rows.push_back(c.row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

std::string CopyCells(const ChannelTable& table, const std::vector<CellRef>& cells, Language language) {
  std::string out;
  auto line = [&](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + CsvField(fields[i], '\t');
    out += "\n";
  };
  if (WholeRows(cells)) {
    // The header starts with the CH title, so PasteText recognises this copy through HeaderColumns
    // and drops the channel numbers as column 0.
    out = ColumnTitleLine(language, "\t") + "\n";
    for (int row : SelectedRows(cells)) {
      std::vector<std::string> fields{std::to_string(row)};
      for (int col = 1; col <= kTableCols; ++col) fields.push_back(table.at(row, col));
      line(fields);
    }
    return out;
  }
  // Bounding rectangle of the in-table cells: a selection of (2,1) and (4,3) copies rows 2-4 by
  // columns 1-3, unselected cells in between included.
  int top = kTableRows + 1, bottom = 0, left = kTableCols + 1, right = 0;
  for (const CellRef& c : cells) {
    if (!InTable(c)) continue;
    top = std::min(top, c.row);
    bottom = std::max(bottom, c.row);
    left = std::min(left, c.col);
    right = std::max(right, c.col);
  }
  for (int row = top; row <= bottom; ++row) {
    std::vector<std::string> fields;
    for (int col = left; col <= right; ++col) fields.push_back(table.at(row, col));
    line(fields);
  }
  return out;
}

bool PasteText(const std::string& text, const ChannelTable& table, const std::vector<CellRef>& cells,
               const BandState& band, Language language, PasteResult& result, std::string& error) {
  if (text.size() > kMaxPasteBytes) {
    error = Format(MessageId::ClipTooLarge, language, {std::to_string(kMaxPasteBytes / 1024)});
    return false;
  }
  const std::string_view firstLine = std::string_view(text).substr(0, text.find('\n'));
  // Only the first line decides: a tab anywhere in it makes the whole text tab-separated, else
  // commas; with no newline the whole text is that line.
  const char separator = firstLine.find('\t') != std::string_view::npos ? '\t' : ',';
  CsvRecords csv;
  if (!SplitCsv(text, csv, error, language, separator)) return false;
  std::vector<std::vector<std::string>>& rows = csv.rows;
  if (rows.empty() || cells.empty()) {
    error = Format(MessageId::ClipNoText, language);
    return false;
  }
  const CellRef top = TopLeft(cells);

  // One value into a larger selection fills it.
  if (rows.size() == 1 && rows[0].size() == 1 && cells.size() > 1)
    return FillCells(rows[0][0], table, cells, band, language, result, error);

  // The column of each field: from a header, or from the top-left cell on.
  std::vector<int> columns = HeaderColumns(rows[0]);
  // Header columns are used as they stand, so a header naming only Rx and Width sends each line's
  // two fields to those columns, from the selection's top row down.
  const bool header = !columns.empty();
  if (header) {
    rows.erase(rows.begin());
    if (rows.empty()) {
      error = Format(MessageId::ClipNoText, language);
      return false;
    }
  } else {
    // The CH column counts only when every line has exactly nine fields with a channel number
    // first; its numbers are then ignored and rows still start at the top-left cell.
    const bool channelColumn = std::all_of(rows.begin(), rows.end(), [](const std::vector<std::string>& r) {
      return r.size() == kTableCols + 1 && IsChannelNumber(r[0]);
    });
    // Empty fields past the table's last column are no values (a
    // spreadsheet may copy a few blank cells at a line's end).
    const auto room = static_cast<std::size_t>((channelColumn ? 1 : 0) + kTableCols - top.col + 1);
    // With the selection at column 7 and no CH column, room is 2, so a line "Off,Wide,," is cut
    // back to "Off,Wide"; blank fields within room are kept as values.
    std::size_t width = 0;
    for (auto& r : rows) {
      while (r.size() > room && Trim(r.back()).empty()) r.pop_back();
      width = std::max(width, r.size());
    }
    columns.clear();
    if (channelColumn) columns.push_back(0);
    // Field i goes to column top.col + i, shifted by one when field 0 is CH: top column 3 with a
    // CH column gives 0, 3, 4 and so on.
    for (std::size_t i = columns.size(); i < width; ++i)
      columns.push_back(top.col + static_cast<int>(i - (channelColumn ? 1 : 0)));
  }
  // Rows go down from the top row: three lines pasted at row 15 would need row 17 and are refused
  // whole.
  if (top.row + static_cast<int>(rows.size()) - 1 > kTableRows) {
    error = Format(MessageId::ClipTooManyRows, language, {std::to_string(rows.size()), std::to_string(top.row)});
    return false;
  }
  const int rightmost = *std::max_element(columns.begin(), columns.end());
  if (rightmost > kTableCols) {
    // The message counts only the fields that carry values, leaving the CH column out.
    const auto given = static_cast<std::size_t>(std::count_if(columns.begin(), columns.end(), [](int c) { return c > 0; }));
    error = Format(MessageId::ClipTooManyColumns, language, {std::to_string(given), Title(top.col, language)});
    return false;
  }

  std::vector<Value> values;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = top.row + static_cast<int>(r);
    // Fields beyond the column list, and the CH column (0), give no value; a shorter line simply
    // fills fewer cells.
    for (std::size_t f = 0; f < rows[r].size() && f < columns.size(); ++f)
      if (columns[f] > 0) values.push_back({row, columns[f], std::move(rows[r][f])});
  }
  return Apply(std::move(values), table, band, language, result, error);
}

bool FillCells(const std::string& value, const ChannelTable& table, const std::vector<CellRef>& cells,
               const BandState& band, Language language, PasteResult& result, std::string& error) {
  std::vector<Value> values;
  // Cells outside the table are skipped; when none is left there is nothing to fill.
  for (const CellRef& c : cells)
    if (InTable(c)) values.push_back({c.row, c.col, value});
  if (values.empty()) {
    error = Format(MessageId::ClipNoText, language);
    return false;
  }
  return Apply(std::move(values), table, band, language, result, error);
}

void ClearChannels(ChannelTable& table, const std::vector<int>& rows, const BandState& band, Language language) {
  // Out-of-range rows are ignored; each clear is an empty Rx through CommitCell, which empties the
  // whole row.
  for (int row : rows)
    if (row >= 1 && row <= kTableRows) CommitCell(table, row, kColRx, "", band, language);
}

void SwapChannels(ChannelTable& table, RadioImage& image, int a, int b) {
  if (a == b || a < 1 || b < 1 || a > kTableRows || b > kTableRows) return;
  // Row n is at index n-1 of the cells. The scan-add bits lie outside the swapped 16-byte records,
  // but EncodeChannels rebuilds them from the swapped table rows.
  std::swap(table.cells.at(static_cast<std::size_t>(a - 1)), table.cells.at(static_cast<std::size_t>(b - 1)));
  auto* ra = image.data() + map::ChannelOffset(a);
  auto* rb = image.data() + map::ChannelOffset(b);
  std::swap_ranges(ra, ra + 16, rb);
}

}  // namespace vl614
