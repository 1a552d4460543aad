// Channel lists: the layout a file has, and the pieces both layouts share.
#include "model/ChannelList.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "model/CellEdit.h"
#include "model/ChannelListLayouts.h"
#include "model/Texts.h"
#include "platform/AtomicFile.h"

namespace vl614 {

namespace list_detail {

std::string T(bool chinese, const std::string& en, const std::string& zh) { return chinese ? zh : en; }

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Quoted(const std::string& s, bool chinese) { return chinese ? "“" + s + "”" : "'" + s + "'"; }

// A plain decimal number ("146.52", "-0.6", "+5") as an exact count of
// 10^-digits units. Digits beyond `digits` must be zeros, else `exact` is
// false (the count is then truncated). False when it is no number at all.
bool ParseUnits(const std::string& text, int digits, std::int64_t& count, bool& exact) {
  const std::string s = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t whole = 0, frac = 0;
  int wholeDigits = 0, fracDigits = 0;
  exact = true;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++wholeDigits) {
    if (wholeDigits >= 12) return false;
    whole = whole * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      if (fracDigits < digits) {
        frac = frac * 10 + (s[i] - '0');
        ++fracDigits;
      } else if (s[i] != '0') {
        exact = false;
      }
    }
  }
  if (i != s.size() || (wholeDigits == 0 && fracDigits == 0)) return false;
  for (; fracDigits < digits; ++fracDigits) frac *= 10;
  std::int64_t scale = 1;
  for (int d = 0; d < digits; ++d) scale *= 10;
  count = whole * scale + frac;
  if (negative) count = -count;
  return true;
}

// A whole cell that is a plain decimal number: digits with at most one dot,
// an optional sign in front. A batch import shows nothing before it is
// taken, so "146,525" or "146.525abc" must not pass as 146 or 146.525 the
// way the grid reads the number at the start of what is typed.
bool IsPlainNumber(const std::string& text) {
  std::int64_t count = 0;
  bool exact = true;
  return ParseUnits(text, 0, count, exact);
}

// 10 Hz units as MHz with `digits` decimals (5: "146.52000", 6: "146.520000").
std::string FormatMHz(std::int64_t count, int digits) {
  char buf[48];
  const long long whole = count / 100000, frac = count % 100000;
  if (digits == 6)
    std::snprintf(buf, sizeof buf, "%lld.%05lld0", whole, frac);
  else
    std::snprintf(buf, sizeof buf, "%lld.%05lld", whole, frac);
  return buf;
}

// The index of `text` among a list column's values in either language; -1
// when it is none of them.
int ListIndex(int col, const std::string& text) {
  for (bool zh : {false, true}) {
    const auto values = ColumnValues(col, zh);
    const auto it = std::find(values.begin(), values.end(), text);
    if (it != values.end()) return static_cast<int>(it - values.begin());
  }
  return -1;
}

std::string ListText(int col, int index, bool chinese) {
  return ColumnValues(col, chinese).at(static_cast<std::size_t>(index));
}

}  // namespace list_detail

using namespace list_detail;

std::optional<ChannelListLayout> DetectLayout(const std::vector<std::string>& header) {
  if (IsOwnHeader(header)) return ChannelListLayout::Own;
  if (IsChirpHeader(header)) return ChannelListLayout::Chirp;
  return std::nullopt;
}

bool ImportChannelList(const std::string& csvText, const ChannelTable& current, const BandState& band, bool chinese,
                       ChannelListImport& result, std::string& error) {
  result = ChannelListImport{};
  result.table = current;
  CsvRecords csv;
  if (!SplitCsv(csvText, csv, error, chinese)) return false;
  const auto layout = csv.rows.empty() ? std::nullopt : DetectLayout(csv.rows[0]);
  if (!layout) {
    error = T(chinese,
              "line 1: the header is neither this program's (" + ColumnTitleLine(false, ",") +
                  ") nor the multi-radio layout (Location,Name,Frequency,Duplex,Offset,Tone,...)",
              "第 1 行：表头既不是本程序的格式（" + ColumnTitleLine(true, ",") +
                  "），也不是多机型格式（Location,Name,Frequency,Duplex,Offset,Tone,...）");
    return false;
  }
  result.layout = *layout;
  if (*layout == ChannelListLayout::Chirp) return ImportChirp(csv, band, chinese, result, error);
  ImportOwn(csv, band, chinese, result);
  return true;
}

std::string ExportChannelList(const ChannelTable& table, ChannelListLayout layout) {
  return layout == ChannelListLayout::Own ? ExportOwn(table) : ExportChirp(table);
}

std::vector<int> ChannelsWithBusyLock(const ChannelTable& table) {
  std::vector<int> rows;
  for (int row = 1; row <= kTableRows; ++row)
    if (!table.at(row, kColRx).empty() && ListIndex(kColBusyLock, table.at(row, kColBusyLock)) > 0) rows.push_back(row);
  return rows;
}

std::string ChannelNumberList(const std::vector<int>& rows) {
  std::string out;
  for (int row : rows) out += (out.empty() ? "" : ", ") + std::to_string(row);
  return out;
}

bool ReadChannelListFile(const std::filesystem::path& path, std::string& text, std::string& error, bool chinese) {
  return ReadWholeFile(path, kMaxChannelListBytes, text, error, chinese);
}

}  // namespace vl614
