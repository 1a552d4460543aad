// vl614 labels FILE.dat [N=TEXT]... [--json]: the channel labels kept beside
// a document.
//
// Without assignments the labels are shown. Each N=TEXT gives channel N
// (1-16) the label TEXT through the label rule (N= with nothing after it
// clears it); every assignment is checked before anything is saved, and a
// refused one leaves both files as they were. The labels file is then
// written atomically beside the document, as File > Save does.
#include <cstdio>

#include "DocumentIo.h"
#include "model/ChannelLabels.h"

namespace vl614::cli {

int RunLabels(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {"--json"});
  if (args.Positionals().empty()) UsageError("labels");
  const std::string path = args.Positionals()[0];

  // The assignments first: a bad one is a usage error before the file is read.
  std::array<std::optional<std::string>, kLabelChannels> given;
  for (std::size_t i = 1; i < args.Positionals().size(); ++i) {
    const std::string& item = args.Positionals()[i];
    const std::size_t eq = item.find('=');
    const std::size_t channel = eq == std::string::npos ? 0 : LabelChannel(std::string_view(item).substr(0, eq));
    if (channel == 0)
      throw CliError{"'" + Printable(item) + "' is not N=TEXT with a channel number N of 1-16", 2};
    if (given[channel - 1]) throw CliError{"channel " + std::to_string(channel) + " is given twice", 2};
    std::string label = item.substr(eq + 1), why;
    if (!NormaliseLabel(label, why, opts.language))
      throw CliError{"channel " + std::to_string(channel) + ": " + why, 2};
    given[channel - 1] = std::move(label);
  }
  const bool setting = args.Positionals().size() > 1;
  if (setting && (opts.json || args.Has("--json"))) UsageError("labels");

  Document doc = OpenDocument(opts, path, /*touchRegistry=*/false);
  if (setting) {
    // Labels from a file that could not be read whole are not written back
    // without its other lines.
    if (!doc.LabelsWarning().empty())
      throw CliError{"the labels were not changed: fix or remove " + Printable(LabelsPathFor(path).string()) + " first"};
    ChannelLabels labels = doc.Labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (given[i]) labels[i] = *given[i];
    doc.SetLabels(labels);
    if (doc.IsModified()) {
      doc.SyncBandTypeField(Registry(), AppName(opts));
      SaveDocument(opts, doc, path);
    }
    return 0;
  }
  std::string out;
  if (opts.json || args.Has("--json")) {
    out = "[";
    for (std::size_t i = 0; i < doc.Labels().size(); ++i) out += (i ? "," : "") + JsonString(doc.Labels()[i]);
    out += "]\n";
  } else {
    out = LabelLines(doc.Labels());
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace vl614::cli
