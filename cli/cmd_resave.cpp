// vl614 resave IN.dat OUT.dat: open and save a file as the application does.
#include "DocumentIo.h"

namespace vl614::cli {
namespace {

int RunResave(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {});
  args.ExpectPositionals(2, "resave IN.dat OUT.dat");
  // OUT may be IN itself: the document saved over itself, as File > Save does.
  CheckOutput(opts, args.Positionals()[1]);
  Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/true);
  SaveDocument(doc, args.Positionals()[1]);
  return 0;
}

Registration reg({"resave", "resave IN.dat OUT.dat",
                  "open and save a file as the application does (normalise it)", RunResave});

}  // namespace
}  // namespace vl614::cli
