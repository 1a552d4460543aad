// vl614 import FILE.dat CSV: type a CSV channel table into a document.
//
// Each cell whose text differs from what the document shows is committed as
// if typed into the grid: frequencies are validated against the document's
// band and the channel steps, a new channel gets the default settings, an
// empty Tx follows Rx, an empty list cell keeps its value (or default).
// Frequencies must be plain numbers (the decimal separator is a dot); list
// cells must hold a text the column offers, in either language. Any bad line
// stops the import before anything is written.
#include <algorithm>
#include <array>
#include <vector>

#include "Csv.h"
#include "DocumentIo.h"
#include "model/CellEdit.h"
#include "model/Texts.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {
namespace {

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}


[[noreturn]] void Bad(int line, int col, const std::string& what) {
  throw CliError{"line " + std::to_string(line) + ", column " + ColumnTitles(false)[static_cast<std::size_t>(col)] + ": " + what};
}

// The largest CSV taken; a bigger one is refused whole, never cut.
constexpr std::size_t kMaxCsvBytes = 16u << 20;

// A whole cell that is a plain decimal number: digits with at most one dot
// (an optional sign in front). The grid reads the longest number at the
// start of what is typed and shows the result at once; a batch import shows
// nothing, so "146,525" or "146.525abc" must not pass as 146 or 146.525.
bool IsPlainNumber(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0, dots = 0;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') ++digits;
    else if (s[i] == '.' && dots == 0) ++dots;
    else return false;
  }
  return digits > 0;
}

// A list cell in the display language. A text of the other language's list
// (a CSV exported with the other --lang) stands for the same entry.
std::string InDisplayLanguage(int col, const std::string& value, bool chinese) {
  const auto mine = ColumnValues(col, chinese);
  if (std::find(mine.begin(), mine.end(), value) != mine.end()) return value;
  const auto other = ColumnValues(col, !chinese);
  auto it = std::find(other.begin(), other.end(), value);
  if (it != other.end() && mine.size() == other.size())
    return mine[static_cast<std::size_t>(it - other.begin())];
  return value;
}

int RunImport(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {});
  args.ExpectPositionals(2, "import FILE.dat CSV");
  const std::string datPath = args.Positionals()[0];
  const std::string csvPath = args.Positionals()[1];

  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadFileHead(csvPath, kMaxCsvBytes + 1, bytes, error, opts.chinese)) throw CliError{error};
  if (bytes.size() > kMaxCsvBytes)
    throw CliError{csvPath + " is larger than 16 MiB, too large for a channel table; nothing was imported"};
  const std::string text(bytes.begin(), bytes.end());
  std::vector<int> lineOf;
  const auto records = ParseCsv(text, lineOf);
  if (records.empty()) throw CliError{csvPath + " is empty: expected the header " + CsvHeader()};

  std::vector<std::string> header;
  for (const auto& f : records[0]) header.push_back(Trim(f));
  const auto& titles = ColumnTitles(false);
  if (header != std::vector<std::string>(titles.begin(), titles.end()))
    throw CliError{"line 1: the header must be " + CsvHeader()};

  Document doc = OpenDocument(opts, datPath, /*touchRegistry=*/false);
  std::array<bool, kTableRows + 1> seen{};
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& rec = records[i];
    const int line = lineOf[i];
    if (rec.size() != 9)
      throw CliError{"line " + std::to_string(line) + ": expected 9 fields, found " + std::to_string(rec.size()) +
                     (rec.size() > 9 ? " (a frequency written with a decimal comma splits in two; the decimal "
                                       "separator is a dot, as in 146.52500)"
                                     : "")};
    const std::string ch = Trim(rec[0]);
    int row = 0;
    if (ch.empty() || ch.size() > 2 || !std::all_of(ch.begin(), ch.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (row = std::stoi(ch)) < 1 || row > kTableRows)
      Bad(line, 0, "'" + rec[0] + "' is not a channel number 1-16");
    if (seen[row]) Bad(line, 0, "channel " + ch + " is given twice");
    seen[row] = true;

    std::array<std::string, kTableCols + 1> cell;
    for (int col = 1; col <= kTableCols; ++col) {
      cell[col] = Trim(rec[col]);
      if (col >= kColDecode) cell[col] = InDisplayLanguage(col, cell[col], opts.chinese);
    }
    for (int col = kColRx; col <= kColTx; ++col) {
      if (!cell[col].empty() && !IsPlainNumber(cell[col]))
        Bad(line, col, "'" + cell[col] +
                           "' is not a frequency in MHz: expected a plain number such as 146.52500 (the decimal "
                           "separator is a dot)");
    }
    for (int col = kColDecode; col <= kTableCols; ++col) {
      const std::string& value = cell[col];
      const auto offered = ColumnValues(col, opts.chinese);
      if (!value.empty() && std::find(offered.begin(), offered.end(), value) == offered.end() &&
          value != doc.Table().at(row, col))
        Bad(line, col, "'" + value + "' is not one of the values this column offers");
    }
    if (cell[kColRx].empty()) {
      // No Rx: the channel is not in use (deleted if it was); its other
      // fields are not kept, as in the grid.
      if (!doc.Table().at(row, kColRx).empty()) doc.CommitCell(row, kColRx, "", opts.chinese);
      continue;
    }
    for (int col = 1; col <= kTableCols; ++col) {
      const std::string& value = cell[col];
      if (value == doc.Table().at(row, col)) continue;  // untouched cell
      if (col >= kColDecode && value.empty()) continue;  // keeps its value (a new channel's default)
      const int msg = doc.CommitCell(row, col, value, opts.chinese);
      if (msg != 0) Bad(line, col, "'" + value + "': " + StringText(msg, false));
    }
  }
  // Opening and saving in the application: the band type and field go to the
  // registry store as they do there.
  doc.SyncBandTypeField(Registry(), AppName(opts));
  SaveDocument(doc, datPath);
  return 0;
}

Registration reg({"import", "import FILE.dat CSV",
                  "type a CSV channel table into a document and save it", RunImport});

}  // namespace
}  // namespace vl614::cli
