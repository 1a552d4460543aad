// Channel lists in this program's own layout: CH plus the grid's column
// titles, one line per channel row.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/CellEdit.h"
#include "model/ChannelListLayouts.h"
#include "model/Texts.h"

namespace vl614::list_detail {

namespace {

// True when the header ends in a Label column after the grid's columns.
bool HasLabelColumn(const std::vector<std::string>& header) {
  if (header.size() != kTableCols + 2) return false;
  const std::string last = Trim(header.back());
  return last == Text(MessageId::ColumnLabel, Language::English) || last == Text(MessageId::ColumnLabel, Language::Chinese);
}

}  // namespace

bool IsOwnHeader(const std::vector<std::string>& header) {
  const std::size_t columns = HasLabelColumn(header) ? header.size() - 1 : header.size();
  for (Language zh : {Language::English, Language::Chinese}) {
    const auto& titles = ColumnTitles(zh);
    if (columns == titles.size() && std::equal(titles.begin(), titles.end(), header.begin(),
                                               [](const char* t, const std::string& h) { return Trim(h) == t; }))
      return true;
  }
  return false;
}

RefusedRow OwnRefusal(int line, int col, const std::string& what, Language language) {
  const std::string title = ColumnTitles(language)[static_cast<std::size_t>(col)];
  return {line, title + ": " + what, title};
}

void ImportOwn(const CsvRecords& csv, const BandState& band, Language language, ChannelListImport& result) {
  // Files written before channels had labels have no Label column; their
  // rows leave the labels as they are.
  const bool labelled = HasLabelColumn(csv.rows[0]);
  const std::size_t fields = labelled ? kTableCols + 2 : kTableCols + 1;
  std::array<bool, kTableRows + 1> seen{};
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const auto& rec = csv.rows[i];
    const int line = csv.lines[i];
    auto refuse = [&](int col, const std::string& what) { result.refused.push_back(OwnRefusal(line, col, what, language)); };
    if (rec.size() != fields) {
      const bool more = rec.size() > fields;
      const MessageId id = labelled ? MessageId::ListFieldCountLabel
                           : more   ? MessageId::ListFieldCountComma
                                    : MessageId::ListFieldCount;
      result.refused.push_back({line, Format(id, language, {std::to_string(rec.size())}), {}});
      continue;
    }
    const std::string ch = Trim(rec[0]);
    int row = 0;
    if (!ch.empty() && ch.size() <= 2 && std::all_of(ch.begin(), ch.end(), [](char c) { return c >= '0' && c <= '9'; }))
      row = std::atoi(ch.c_str());
    if (row < 1 || row > kTableRows) {
      refuse(0, Format(MessageId::ListNoChannelNumber, language, {Quoted(rec[0], language)}));
      continue;
    }
    if (seen[static_cast<std::size_t>(row)]) {
      refuse(0, Format(MessageId::ListChannelTwice, language, {ch}));
      continue;
    }
    seen[static_cast<std::size_t>(row)] = true;

    // The row's frequencies as whole numbers and its list cells in the
    // display language; anything else refuses the row.
    std::array<std::string, kTableCols + 1> value;
    bool bad = false;
    for (int col = 1; col <= kTableCols && !bad; ++col) {
      value[static_cast<std::size_t>(col)] = Trim(rec[static_cast<std::size_t>(col)]);
      std::string& v = value[static_cast<std::size_t>(col)];
      if (col >= kColDecode && v == result.table.at(row, col)) continue;
      std::string why;
      if (!CheckCellValue(col, v, language, why)) {
        refuse(col, why);
        bad = true;
      }
    }
    if (bad) continue;
    std::string label;
    if (labelled) {
      std::string why;
      label = rec.back();
      if (!NormaliseLabel(label, why, language)) {
        const std::string title(Text(MessageId::ColumnLabel, language));
        result.refused.push_back({line, title + ": " + why, title});
        continue;
      }
    }
    auto take = [&] {
      if (labelled) result.labels[static_cast<std::size_t>(row - 1)] = label;
      ++result.taken;
    };
    if (value[kColRx].empty()) {
      // No Rx: the channel is not in use (deleted if it was). A channel not
      // in use is left as it is: its other cells (a Scan Add bit read from a
      // radio, say) are not this file's to clear.
      if (!result.table.at(row, kColRx).empty()) CommitCell(result.table, row, kColRx, "", band, language);
      take();
      continue;
    }
    ChannelTable trial = result.table;
    for (int col = 1; col <= kTableCols && !bad; ++col) {
      const std::string& v = value[static_cast<std::size_t>(col)];
      if (v == trial.at(row, col)) continue;
      if (col >= kColDecode && v.empty()) continue;  // keeps its value (a new channel's default)
      if (const int msg = CommitCell(trial, row, col, v, band, language)) {
        refuse(col, Quoted(v, language) + ": " + StringText(msg, language));
        bad = true;
      }
    }
    if (bad) continue;
    result.table = trial;
    take();
  }
}

std::string ExportOwn(const ChannelTable& table, const ChannelLabels& labels) {
  const bool labelled = HasLabels(labels);
  std::string out = ColumnTitleLine(Language::English, ",");
  if (labelled) out += "," + std::string(Text(MessageId::ColumnLabel, Language::English));
  out += "\n";
  for (int row = 1; row <= kTableRows; ++row) {
    out += std::to_string(row);
    for (int col = 1; col <= kTableCols; ++col) out += "," + CsvField(table.at(row, col));
    if (labelled) out += "," + CsvField(labels[static_cast<std::size_t>(row - 1)]);
    out += "\n";
  }
  return out;
}

}  // namespace vl614::list_detail
