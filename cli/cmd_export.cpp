// vl614 export FILE.dat [--csv OUT]: the channel table as CSV.
#include <cstdio>

#include "Csv.h"
#include "DocumentIo.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {
namespace {

int RunExport(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--csv"}, {});
  args.ExpectPositionals(1, "export FILE.dat [--csv OUT]");
  const Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/false);
  std::string out = CsvHeader() + "\n";
  for (int row = 1; row <= kTableRows; ++row) {
    out += std::to_string(row);
    for (int col = 1; col <= kTableCols; ++col) out += "," + CsvField(doc.Table().at(row, col));
    out += "\n";
  }
  if (auto path = args.Value("--csv")) {
    std::string error;
    if (!AtomicWriteFile(*path, out.data(), out.size(), error)) throw CliError{error};
  } else {
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

Registration reg({"export", "export FILE.dat [--csv OUT]",
                  "write the channel table as CSV (to stdout without --csv)", RunExport});

}  // namespace
}  // namespace vl614::cli
