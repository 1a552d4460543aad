// vl614 export FILE.dat [--csv OUT] [--format vl614|chirp]: the channel table
// as CSV, in this program's layout or the multi-radio layout.
#include <cstdio>

#include "DocumentIo.h"
#include "messages/Messages.h"
#include "model/ChannelList.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {

int RunExport(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--csv", "--format"}, {});
  args.ExpectPositionals(1, "export");
  const std::string format = args.Value("--format").value_or("vl614");
  if (format != "vl614" && format != "chirp")
    throw CliError{"--format takes vl614 (this program's table) or chirp (the multi-radio layout), not '" + format +
                       "'",
                   2};
  const Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/false);
  if (auto path = args.Value("--csv")) CheckOutput(opts, *path, {args.Positionals()[0]});
  const std::string out = ExportChannelList(
      doc.Table(), format == "chirp" ? ChannelListLayout::Chirp : ChannelListLayout::Own, doc.Labels());
  if (format == "chirp") {
    // Say what the file cannot carry before it is written.
    const auto rows = ChannelsWithBusyLock(doc.Table());
    const std::string list = ChannelNumberList(rows);
    if (!rows.empty()) {
      const std::string note = Format(rows.size() == 1 ? MessageId::ExportBusyLockLostOne : MessageId::ExportBusyLockLostMany,
                                      opts.language, {list});
      std::fprintf(stderr, "vl614: %s\n", note.c_str());
    }
  }
  if (auto path = args.Value("--csv")) {
    std::string error;
    if (!AtomicWriteFile(*path, out.data(), out.size(), error, opts.language)) throw CliError{error};
  } else {
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

}  // namespace vl614::cli
