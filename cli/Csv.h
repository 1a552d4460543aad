// The channel table as CSV: a header line and one line per channel row.
#pragma once
#include <string>
#include <vector>

#include "model/ChannelList.h"

namespace vl614::cli {

// The header line: the English column titles.
std::string CsvHeader();

// One field, quoted when it holds a comma, a quote or a line break.
using vl614::CsvField;

// Splits CSV text into records of fields (RFC 4180 quoting; CR LF or LF line
// ends; a UTF-8 byte-order mark is skipped). `lineOf[i]` is the line number
// where record i starts. Throws CliError on an unterminated quote.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, std::vector<int>& lineOf);

}  // namespace vl614::cli
