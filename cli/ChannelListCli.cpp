/*
 * Recognises channel lists whose header line names the multi-radio layout and imports them into a
 * document file. IsMultiRadioList looks at the first line alone. ImportMultiRadioList opens the
 * file without touching the registry store and imports into its table and band. It prints each
 * refused row on stderr, and saves only when no row was refused or skipBad is set.
 */
#include "ChannelListCli.h"

#include <cstdio>

#include "DocumentIo.h"
#include "model/ChannelList.h"

namespace vl614::cli {

bool IsMultiRadioList(const std::string& csvText) {
  CsvRecords csv;
  std::string error;
  // Only the header matters here; a later unclosed quote is reported by the import.
  const std::string head = csvText.substr(0, csvText.find_first_of("\r\n"));
  // A header that fails to split, or text that yields no row, means the list is not in this
  // layout.
  if (!SplitCsv(head, csv, error, false) || csv.rows.empty()) return false;
  const auto layout = DetectLayout(csv.rows[0]);
  return layout && *layout == ChannelListLayout::Chirp;
}

int ImportMultiRadioList(const GlobalOptions& opts, const std::string& datPath, const std::string& csvText,
                         bool skipBad) {
  Document doc = OpenDocument(opts, datPath, /*touchRegistry=*/false);
  ChannelListImport result;
  std::string error;
  if (!ImportChannelList(csvText, doc.Table(), doc.Band(), opts.chinese, result, error)) throw CliError{error};
  for (const auto& r : result.refused)
    std::fprintf(stderr, opts.chinese ? "第 %d 行：%s\n" : "line %d: %s\n", r.line, r.reason.c_str());
  // Refused rows are printed before this check, so the user sees every one. Throwing here comes
  // before SetTable and SaveDocument, so the file stays as it was.
  if (!result.refused.empty() && !skipBad) {
    const std::string n = std::to_string(result.refused.size());
    throw CliError{opts.chinese ? n + " 行无法导入，文件未改动（--skip-bad 导入其余各行）"
                                : n + (result.refused.size() == 1 ? " row" : " rows") +
                                      " refused, nothing imported (--skip-bad imports the rest)"};
  }
  doc.SetTable(result.table);
  doc.SetModified(true);
  doc.SyncBandTypeField(Registry(), AppName(opts));
  SaveDocument(doc, datPath);
  if (opts.chinese)
    std::printf("已导入 %d 个信道，跳过 %zu 行\n", result.taken, result.refused.size());
  else
    std::printf("imported %d channel%s, skipped %zu row%s\n", result.taken, result.taken == 1 ? "" : "s",
                result.refused.size(), result.refused.size() == 1 ? "" : "s");
  return 0;
}

}  // namespace vl614::cli
