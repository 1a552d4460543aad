// vl614 new FILE [--password DIGITS] [--band LOW-HIGH] [--channels SET]:
// File > New followed by Save; with --band, Product Information's OK in
// between; with --channels, the document File > New from Channel Set makes.
// A set brings its own band: --band with it must name the same band.
#include "DocumentIo.h"
#include "messages/Messages.h"
#include "model/ChannelSets.h"
#include "platform/ProgramDir.h"

namespace vl614::cli {

int RunNew(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--password", "--band", "--channels"}, {});
  args.ExpectPositionals(1, "new");
  const std::string& out = args.Positionals()[0];
  CheckOutput(opts, out);
  Document doc = NewDocument(opts, PasswordOption(args.Value("--password").value_or("")));
  const auto bandText = args.Value("--band");
  const BandState band = bandText ? BandOption(opts, *bandText, doc.Band()) : doc.Band();
  if (const auto name = args.Value("--channels")) {
    const std::vector<ChannelSet> sets = ListChannelSets(ChannelSetFolders(ProgramDir()), opts.language);
    const auto set = FindChannelSet(sets, *name);
    if (!set)
      throw CliError{Format(MessageId::ChannelSetUnknown, opts.language,
                            {Quoted(*name, opts.language), ChannelSetNames(sets)}),
                     2};
    if (bandText && set->problem.empty() &&
        (set->band.lowMHz != band.lowMHz || set->band.highMHz != band.highMHz))
      throw CliError{Format(MessageId::ChannelSetBandDiffers, opts.language,
                            {set->name, FormatBandEntry(set->band.lowMHz, set->band.highMHz),
                             FormatBandEntry(band.lowMHz, band.highMHz)}),
                     2};
    // The set's own file is an input like any other.
    CheckOutput(opts, out, {set->file.string()});
    std::string error;
    if (!ApplyChannelSet(*set, doc, opts.language, error)) throw CliError{error};
  } else if (bandText) {
    ApplyBand(opts, doc, band);  // a new document has no channels outside it
  }
  SaveDocument(opts, doc, out);
  return 0;
}

}  // namespace vl614::cli
