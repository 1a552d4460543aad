#include "Csv.h"

#include "Cli.h"
#include "model/ChannelCodec.h"

namespace vl614::cli {

std::string CsvHeader() { return ColumnTitleLine(false, ","); }

std::string CsvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& input, std::vector<int>& lineOf) {
  std::string text = input;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::vector<std::string>> records;
  lineOf.clear();
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  int line = 1, recordLine = 1;
  auto endRecord = [&] {
    record.push_back(field);
    // A blank line is no record.
    if (!(record.size() == 1 && record[0].empty() && !fieldStarted)) {
      records.push_back(record);
      lineOf.push_back(recordLine);
    }
    record.clear();
    field.clear();
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // handled with the '\n'
    } else if (c == '\n' || c == '\r') {
      endRecord();
      ++line;
      recordLine = line;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) throw CliError{"line " + std::to_string(recordLine) + ": a quoted field is not closed"};
  if (!field.empty() || !record.empty() || fieldStarted) endRecord();
  return records;
}

}  // namespace vl614::cli
