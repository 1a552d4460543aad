// Channel lists: the layout a file has, and the pieces both layouts share.
#include "model/ChannelList.h"

#include <algorithm>
#include <cstdint>

#include "model/ChannelListLayouts.h"
#include "model/Decimal.h"
#include "platform/AtomicFile.h"

namespace vl614 {

namespace list_detail {

// A whole cell that is a plain decimal number: digits with at most one dot,
// an optional sign in front. A batch import shows nothing before it is
// taken, so "146,525" or "146.525abc" must not pass as 146 or 146.525 the
// way the grid reads the number at the start of what is typed.
bool IsPlainNumber(const std::string& text) {
  std::int64_t count = 0;
  bool exact = true;
  return ParsePlainDecimal(text, 0, count, exact);
}

// The index of `text` among a list column's values in either language; -1
// when it is none of them.
int ListIndex(int col, const std::string& text) {
  for (Language zh : {Language::English, Language::Chinese}) {
    const auto values = ColumnValues(col, zh);
    const auto it = std::find(values.begin(), values.end(), text);
    if (it != values.end()) return static_cast<int>(it - values.begin());
  }
  return -1;
}

std::string ListText(int col, int index, Language language) {
  return ColumnValues(col, language).at(static_cast<std::size_t>(index));
}

bool CheckCellValue(int col, std::string& value, Language language, std::string& why) {
  value = Trim(value);
  if (value.empty()) return true;
  if (col < kColDecode) {
    if (IsPlainNumber(value)) return true;
    why = Format(MessageId::ListNotFrequency, language, {Quoted(value, language)});
    return false;
  }
  const int index = ListIndex(col, value);
  if (index < 0) {
    why = Format(MessageId::ListNotColumnValue, language, {Quoted(value, language)});
    return false;
  }
  value = ListText(col, index, language);
  return true;
}

}  // namespace list_detail

using namespace list_detail;

std::optional<ChannelListLayout> DetectLayout(const std::vector<std::string>& header) {
  if (IsOwnHeader(header)) return ChannelListLayout::Own;
  if (IsChirpHeader(header)) return ChannelListLayout::Chirp;
  return std::nullopt;
}

bool ImportChannelList(const std::string& csvText, const ChannelTable& current, const BandState& band, Language language,
                       ChannelListImport& result, std::string& error) {
  result = ChannelListImport{};
  result.table = current;
  CsvRecords csv;
  if (!SplitCsv(csvText, csv, error, language)) return false;
  const auto layout = csv.rows.empty() ? std::nullopt : DetectLayout(csv.rows[0]);
  if (!layout) {
    error = Format(MessageId::ListHeaderUnknown, language, {ColumnTitleLine(language, ",")});
    return false;
  }
  result.layout = *layout;
  if (*layout == ChannelListLayout::Chirp) return ImportChirp(csv, band, language, result, error);
  ImportOwn(csv, band, language, result);
  return true;
}

std::string ExportChannelList(const ChannelTable& table, ChannelListLayout layout, const ChannelLabels& labels) {
  return layout == ChannelListLayout::Own ? ExportOwn(table, labels) : ExportChirp(table, labels);
}

ChannelLabels LabelsAfterImport(const ChannelLabels& current, const ChannelListImport& import) {
  ChannelLabels labels = current;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (import.labels[i]) labels[i] = *import.labels[i];
  return labels;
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

bool ReadChannelListFile(const std::filesystem::path& path, std::string& text, std::string& error, Language language) {
  return ReadWholeFile(path, kMaxChannelListBytes, text, error, language);
}

}  // namespace vl614
