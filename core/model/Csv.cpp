// CSV records as channel lists use them.
#include "model/Csv.h"

#include <string_view>

#include "messages/Messages.h"

namespace vl614 {

std::string CsvField(const std::string& value, char separator) {
  // The trailing '\0' ends the array as a C string for find_first_of. A field that needs no
  // quoting is returned as it is.
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  if (value.find_first_of(special) == std::string::npos) return value;
  std::string out = "\"";
  for (char c : value) {
    // Each inner quote is doubled: say "hi" becomes "say ""hi""".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

bool SplitCsv(const std::string& input, CsvRecords& out, std::string& error, Language language, char separator) {
  std::string_view text = input;
  // A UTF-8 byte-order mark at the very start is dropped, so the first field does not begin with
  // it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  out = CsvRecords{};
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  int line = 1, recordLine = 1;
  auto endRecord = [&] {
    record.push_back(field);
    // A line with only a separator gives two empty fields and is kept. Only a line with nothing on
    // it is dropped.
    if (!(record.size() == 1 && record[0].empty() && !fieldStarted)) {  // a blank line is no record
      out.rows.push_back(record);
      out.lines.push_back(recordLine);
    }
    record.clear();
    field.clear();
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        // Line breaks inside a quoted field still count, so the records after it report the right
        // line.
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    // A quote opens a quoted field only when the field has no characters yet; a quote further in,
    // as in a"b, is kept as an ordinary character.
    if (c == '"' && field.empty()) {
      quoted = fieldStarted = true;
    } else if (c == separator) {
      record.push_back(field);
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // ends with the '\n'
    } else if (c == '\n' || c == '\r') {
      endRecord();
      // A lone CR or an LF ends the record. CR LF ends it once, at the LF, and the next record
      // starts on the following line.
      recordLine = ++line;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) {
    // The error names the line where the unclosed record began, not the end of the text.
    error = Format(MessageId::CsvQuoteNotClosed, language, {std::to_string(recordLine)});
    return false;
  }
  // Closes a last record that has no line end after it. Text that ends in a line break has nothing
  // left here.
  if (!field.empty() || !record.empty() || fieldStarted) endRecord();
  return true;
}

}  // namespace vl614
