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
#include "messages/Messages.h"
#include "model/ChannelList.h"

namespace vl614::cli {
namespace {

std::string RefusalText(const RefusedRow& r, Language language) {
  return Format(r.column.empty() ? MessageId::ImportRowRefused : MessageId::ImportCellRefused, language,
                {std::to_string(r.line), r.reason});
}

// The message of `one` or `many` as `n` is 1 or more.
std::string Counted(std::size_t n, MessageId one, MessageId many, Language language, const std::string& what = {}) {
  return Format(n == 1 ? one : many, language, {what.empty() ? std::to_string(n) : what});
}

}  // namespace

int RunImport(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {"--skip-bad"});
  args.ExpectPositionals(2, "import");
  const std::string datPath = args.Positionals()[0];
  const std::string csvPath = args.Positionals()[1];
  const bool skipBad = args.Has("--skip-bad");

  std::string text, error;
  if (!ReadChannelListFile(csvPath, text, error, opts.language)) throw CliError{Format(MessageId::ImportFileRefused, opts.language, {error})};
  Document doc = OpenDocument(opts, datPath, /*touchRegistry=*/false);
  ChannelListImport result;
  if (!ImportChannelList(text, doc.Table(), doc.Band(), opts.language, result, error)) throw CliError{error};
  text.clear();
  text.shrink_to_fit();

  if (result.layout == ChannelListLayout::Own) {
    if (skipBad)
      throw CliError{"--skip-bad is for channel lists in the multi-radio layout; a table in this program's own "
                     "layout is taken whole or not at all", 2};
    if (!result.refused.empty()) {
      std::string message = RefusalText(result.refused.front(), opts.language);
      if (result.refused.size() > 1)
        message += Format(MessageId::ImportMoreRefused, opts.language, {std::to_string(result.refused.size() - 1)});
      throw CliError{message};
    }
  } else {
    for (const auto& r : result.refused) std::fprintf(stderr, "%s\n", RefusalText(r, opts.language).c_str());
    if (!result.refused.empty() && !skipBad) {
      throw CliError{Counted(result.refused.size(), MessageId::ImportNothingTakenOne, MessageId::ImportNothingTakenMany,
                             opts.language)};
    }
  }
  if (result.table != doc.Table()) {
    doc.SetTable(result.table);
    doc.SetModified(true);
  }
  doc.SetLabels(LabelsAfterImport(doc.Labels(), result));
  // Opening and saving in the application: the band type and field go to the
  // registry store as they do there.
  doc.SyncBandTypeField(Registry(), AppName(opts));
  SaveDocument(opts, doc, datPath);
  if (result.layout == ChannelListLayout::Own) return 0;
  const std::string taken =
      Counted(static_cast<std::size_t>(result.taken), MessageId::ImportTakenOne, MessageId::ImportTakenMany, opts.language) +
      Counted(result.refused.size(), MessageId::ImportSkippedOne, MessageId::ImportSkippedMany, opts.language);
  std::printf("%s\n", taken.c_str());
  if (!result.busyLockKept.empty())
    std::printf("%s\n", Counted(result.busyLockKept.size(), MessageId::ImportBusyLockKeptOne,
                                MessageId::ImportBusyLockKeptMany, opts.language,
                                ChannelNumberList(result.busyLockKept))
                            .c_str());
  return 0;
}

}  // namespace vl614::cli
