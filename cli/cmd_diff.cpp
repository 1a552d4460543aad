// vl614 diff A.dat B.dat [--json]: every difference between two documents by
// field, in the display language. Exit 0 when they are equal, 1 when they
// differ, 2 on any error.
#include <cstdio>
#include <exception>

#include "DocumentIo.h"
#include "model/Compare.h"

namespace vl614::cli {

int RunDiff(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  std::vector<FieldDifference> diffs;
  try {
    Args args(raw, {}, {});
    args.ExpectPositionals(2, "diff");
    const Document a = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/false);
    const Document b = OpenDocument(opts, args.Positionals()[1], /*touchRegistry=*/false);
    diffs = CompareImages(a.Image(), b.Image(), opts.language);
  } catch (CliError& e) {
    e.exitCode = 2;
    throw;
  } catch (const std::exception& e) {
    throw CliError{e.what(), 2};
  }
  std::string out;
  if (opts.json) {
    out = "{\"equal\": " + std::string(diffs.empty() ? "true" : "false") + ", \"differences\": [";
    for (std::size_t i = 0; i < diffs.size(); ++i) {
      const auto& d = diffs[i];
      out += std::string(i ? ",\n  " : "\n  ") + "{\"key\": " + JsonString(d.key) +
             ", \"label\": " + JsonString(d.label) + ", \"first\": " + JsonString(d.first) +
             ", \"second\": " + JsonString(d.second) + "}";
    }
    out += diffs.empty() ? "]}\n" : "\n]}\n";
  } else {
    for (const auto& d : diffs) out += DifferenceLine(d, opts.language) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return diffs.empty() ? 0 : 1;
}

}  // namespace vl614::cli
