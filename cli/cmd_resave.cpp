// vl614 resave IN.dat OUT.dat: open and save a file as the application does.
#include "DocumentIo.h"

namespace vl614::cli {

int RunResave(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {});
  args.ExpectPositionals(2, "resave");
  // OUT may be IN itself: the document saved over itself, as File > Save
  // does; never IN's labels file.
  CheckOutput(opts, args.Positionals()[1], {LabelsPathFor(args.Positionals()[0]).string()});
  Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/true);
  SaveDocument(opts, doc, args.Positionals()[1]);
  return 0;
}

}  // namespace vl614::cli
