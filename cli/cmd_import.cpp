// vl614 import FILE.dat CSV [--skip-bad]: take a channel list into a document.
//
// The list is read by the core's importer, the same one File > Import
// Channels uses. A table in this program's own layout types each cell into
// the channel its row names, as the grid would (frequencies must be plain
// numbers, list cells a text the column offers in either language); it is
// taken whole or not at all. A list in the multi-radio layout fills the
// channels its Location column names; refused rows are listed, and with
// --skip-bad the rest are taken.
#include <cstdio>

#include "DocumentIo.h"
#include "model/ChannelList.h"

namespace vl614::cli {
namespace {

std::string RefusalText(const RefusedRow& r, bool chinese) {
  const std::string line = std::to_string(r.line);
  if (chinese) return "第 " + line + " 行：" + r.reason;
  return "line " + line + (r.column.empty() ? ": " : ", column ") + r.reason;
}

}  // namespace

int RunImport(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {"--skip-bad"});
  args.ExpectPositionals(2, "import");
  const std::string datPath = args.Positionals()[0];
  const std::string csvPath = args.Positionals()[1];
  const bool skipBad = args.Has("--skip-bad");

  std::string text, error;
  if (!ReadChannelListFile(csvPath, text, error, opts.chinese)) throw CliError{error + "; nothing was imported"};
  Document doc = OpenDocument(opts, datPath, /*touchRegistry=*/false);
  ChannelListImport result;
  if (!ImportChannelList(text, doc.Table(), doc.Band(), LanguageOf(opts.chinese), result, error)) throw CliError{error};
  text.clear();
  text.shrink_to_fit();

  if (result.layout == ChannelListLayout::Own) {
    if (skipBad)
      throw CliError{"--skip-bad is for channel lists in the multi-radio layout; a table in this program's own "
                     "layout is taken whole or not at all", 2};
    if (!result.refused.empty()) {
      std::string message = RefusalText(result.refused.front(), opts.chinese);
      if (result.refused.size() > 1)
        message += opts.chinese ? "（另有 " + std::to_string(result.refused.size() - 1) + " 行无法导入）"
                                : " (and " + std::to_string(result.refused.size() - 1) + " more rows refused)";
      throw CliError{message};
    }
  } else {
    for (const auto& r : result.refused) std::fprintf(stderr, "%s\n", RefusalText(r, opts.chinese).c_str());
    if (!result.refused.empty() && !skipBad) {
      const std::string n = std::to_string(result.refused.size());
      throw CliError{opts.chinese ? n + " 行无法导入，文件未改动（--skip-bad 导入其余各行）"
                                  : n + (result.refused.size() == 1 ? " row" : " rows") +
                                        " refused, nothing imported (--skip-bad imports the rest)"};
    }
  }
  if (result.table != doc.Table()) {
    doc.SetTable(result.table);
    doc.SetModified(true);
  }
  // Opening and saving in the application: the band type and field go to the
  // registry store as they do there.
  doc.SyncBandTypeField(Registry(), AppName(opts));
  SaveDocument(opts, doc, datPath);
  if (result.layout == ChannelListLayout::Own) return 0;
  if (opts.chinese)
    std::printf("已导入 %d 个信道，跳过 %zu 行\n", result.taken, result.refused.size());
  else
    std::printf("imported %d channel%s, skipped %zu row%s\n", result.taken, result.taken == 1 ? "" : "s",
                result.refused.size(), result.refused.size() == 1 ? "" : "s");
  if (!result.busyLockKept.empty()) {
    const std::string rows = ChannelNumberList(result.busyLockKept);
    if (opts.chinese)
      std::printf("多机型格式没有繁忙锁定列：信道 %s 保留文档中原有的繁忙锁定\n", rows.c_str());
    else
      std::printf("the multi-radio layout has no Busy Lock: channel%s %s keep%s the document's own\n",
                  result.busyLockKept.size() == 1 ? "" : "s", rows.c_str(), result.busyLockKept.size() == 1 ? "s" : "");
  }
  return 0;
}

}  // namespace vl614::cli
