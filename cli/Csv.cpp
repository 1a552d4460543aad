/*
 * Adapts the shared CSV splitter for the tool: the header joins the English column titles with
 * commas, and a split error becomes a CliError.
 */
#include "Csv.h"

#include "Cli.h"
#include "model/ChannelCodec.h"
#include "model/ChannelList.h"

namespace vl614::cli {

std::string CsvHeader() { return ColumnTitleLine(false, ","); }

std::vector<std::vector<std::string>> ParseCsv(const std::string& text, std::vector<int>& lineOf) {
  CsvRecords records;
  std::string error;
  if (!SplitCsv(text, records, error, false)) throw CliError{error};
  lineOf = records.lines;
  return records.rows;
}

}  // namespace vl614::cli
