// vl614 new FILE [--password DIGITS]: File > New followed by Save.
#include "DocumentIo.h"

namespace vl614::cli {

int RunNew(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--password"}, {});
  args.ExpectPositionals(1, "new");
  CheckOutput(opts, args.Positionals()[0]);
  Document doc = NewDocument(opts, PasswordOption(args.Value("--password").value_or("")));
  SaveDocument(opts, doc, args.Positionals()[0]);
  return 0;
}

}  // namespace vl614::cli
