// Channel lists in this program's own layout: CH plus the grid's column
// titles, one line per channel row.
#include <algorithm>
#include <array>

#include "model/CellEdit.h"
#include "model/ChannelListLayouts.h"
#include "model/Texts.h"

namespace vl614::list_detail {

bool IsOwnHeader(const std::vector<std::string>& header) {
  for (bool zh : {false, true}) {
    const auto& titles = ColumnTitles(zh);
    if (header.size() == titles.size() && std::equal(header.begin(), header.end(), titles.begin(),
                                                     [](const std::string& h, const char* t) { return Trim(h) == t; }))
      return true;
  }
  return false;
}

RefusedRow OwnRefusal(int line, int col, const std::string& what, bool chinese) {
  const std::string title = ColumnTitles(chinese)[static_cast<std::size_t>(col)];
  return {line, title + ": " + what, title};
}

void ImportOwn(const CsvRecords& csv, const BandState& band, bool chinese, ChannelListImport& result) {
  std::array<bool, kTableRows + 1> seen{};
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const auto& rec = csv.rows[i];
    const int line = csv.lines[i];
    auto refuse = [&](int col, const std::string& what) { result.refused.push_back(OwnRefusal(line, col, what, chinese)); };
    if (rec.size() != kTableCols + 1) {
      const bool more = rec.size() > kTableCols + 1;
      result.refused.push_back(
          {line, T(chinese,
                   "expected 9 fields, found " + std::to_string(rec.size()) +
                       (more ? " (a frequency written with a decimal comma splits in two; the decimal separator "
                               "is a dot, as in 146.52500)"
                             : ""),
                   "应有 9 个字段，实有 " + std::to_string(rec.size()) + " 个" +
                       (more ? "（用逗号作小数点的频率会被分成两个字段；小数点应为“.”，如 146.52500）" : "")),
           {}});
      continue;
    }
    const std::string ch = Trim(rec[0]);
    int row = 0;
    if (!ch.empty() && ch.size() <= 2 && std::all_of(ch.begin(), ch.end(), [](char c) { return c >= '0' && c <= '9'; }))
      row = std::atoi(ch.c_str());
    if (row < 1 || row > kTableRows) {
      refuse(0, T(chinese, Quoted(rec[0], false) + " is not a channel number 1-16",
                  Quoted(rec[0], true) + "不是 1-16 的信道号"));
      continue;
    }
    if (seen[static_cast<std::size_t>(row)]) {
      refuse(0, T(chinese, "channel " + ch + " is given twice", "信道 " + ch + " 出现了两次"));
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
      if (col < kColDecode) {
        if (!v.empty() && !IsPlainNumber(v)) {
          refuse(col, T(chinese,
                        Quoted(v, false) + " is not a frequency in MHz: expected a plain number such as 146.52500 "
                                           "(the decimal separator is a dot)",
                        Quoted(v, true) + "不是以 MHz 为单位的频率：应为 146.52500 这样的数字（小数点为“.”）"));
          bad = true;
        }
        continue;
      }
      if (v.empty() || v == result.table.at(row, col)) continue;
      const int index = ListIndex(col, v);
      if (index < 0) {
        refuse(col, T(chinese, Quoted(v, false) + " is not one of the values this column offers",
                      Quoted(v, true) + "不是此列可选的值"));
        bad = true;
      } else {
        v = ListText(col, index, chinese);
      }
    }
    if (bad) continue;
    if (value[kColRx].empty()) {
      // No Rx: the channel is not in use (deleted if it was). A channel not
      // in use is left as it is: its other cells (a Scan Add bit read from a
      // radio, say) are not this file's to clear.
      if (!result.table.at(row, kColRx).empty()) CommitCell(result.table, row, kColRx, "", band, chinese);
      ++result.taken;
      continue;
    }
    ChannelTable trial = result.table;
    for (int col = 1; col <= kTableCols && !bad; ++col) {
      const std::string& v = value[static_cast<std::size_t>(col)];
      if (v == trial.at(row, col)) continue;
      if (col >= kColDecode && v.empty()) continue;  // keeps its value (a new channel's default)
      if (const int msg = CommitCell(trial, row, col, v, band, chinese)) {
        refuse(col, Quoted(v, chinese) + ": " + StringText(msg, chinese));
        bad = true;
      }
    }
    if (bad) continue;
    result.table = trial;
    ++result.taken;
  }
}

std::string ExportOwn(const ChannelTable& table) {
  std::string out = ColumnTitleLine(false, ",") + "\n";
  for (int row = 1; row <= kTableRows; ++row) {
    out += std::to_string(row);
    for (int col = 1; col <= kTableCols; ++col) out += "," + CsvField(table.at(row, col));
    out += "\n";
  }
  return out;
}

}  // namespace vl614::list_detail
