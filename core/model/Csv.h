// CSV files as channel lists use them.
#pragma once
#include <string>
#include <vector>

#include "messages/Language.h"

namespace vl614 {

// CSV text split into records (RFC 4180 quoting, CR LF or LF line ends, a
// UTF-8 byte-order mark skipped, blank lines dropped); `lines[i]` is the line
// where record i starts.
struct CsvRecords {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;
};
// One field, quoted when it holds the separator, a quote or a line break.
std::string CsvField(const std::string& value, char separator = ',');

// False with `error` on a quoted field that is never closed. `separator`
// parts the fields: a comma, or a tab for the text spreadsheets copy.
bool SplitCsv(const std::string& text, CsvRecords& out, std::string& error, Language language,
              char separator = ',');

}  // namespace vl614
