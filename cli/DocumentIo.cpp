/*
 * Adapts document and option handling to what the commands need, raising CliError on any failure.
 * OpenDocument and NewDocument both sync the registry store before decoding; opening does so only
 * on request. SaveDocument leaves encoding to the document. CheckOutput guards a write against
 * every file a command reads. BandOption and ApplyBand together turn a --band text into a band set
 * on the document, reporting any channels left outside it.
 */
#include "DocumentIo.h"

#include <cstdio>
#include <cstdlib>

#include "messages/Messages.h"
#include "model/CellEdit.h"

#include "model/ChannelList.h"
#include "model/Password.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {

std::string AppName(const GlobalOptions& opts) { return RegistryAppName(Settings(opts)); }

std::string DecodedTitle(const GlobalOptions& opts, const BandState& band) {
  const CIniFile& ini = Settings(opts);
  return vl614::DecodedTitle(ini, ini.GetString("Setup", "Language", ""), band, opts.language);
}

Document OpenDocument(const GlobalOptions& opts, const std::string& path, bool touchRegistry) {
  Document doc;
  std::string error;
  if (!doc.Open(path, error, opts.language)) throw CliError{error};
  // One line of the warning (one bad line of the labels file) at a time.
  const std::string& warning = doc.LabelsWarning();
  // Splits the warning at each newline and prints each piece with its own prefix, so "a\nb" gives
  // two lines. A trailing newline adds no empty line because at then equals the size.
  for (std::size_t at = 0; at < warning.size();) {
    std::size_t end = warning.find('\n', at);
    if (end == std::string::npos) end = warning.size();
    std::fprintf(stderr, "vl614: warning: %s\n", Printable(warning.substr(at, end - at)).c_str());
    at = end + 1;
  }
  // Syncing comes before Decode, so Decode reads the image after the registry store has been
  // applied.
  if (touchRegistry) doc.SyncBandTypeField(Registry(), AppName(opts));
  doc.Decode(opts.language);
  return doc;
}

Document NewDocument(const GlobalOptions& opts, const PasswordBytes& password) {
  Document doc;
  doc.New(password);
  doc.SyncBandTypeField(Registry(), AppName(opts));
  doc.Decode(opts.language);
  return doc;
}

void SaveDocument(const GlobalOptions& opts, Document& doc, const std::string& path) {
  std::string error;
  if (!doc.Save(path, error, opts.language)) throw CliError{error};
}

void CheckOutput(const GlobalOptions& opts, const std::string& output, std::vector<std::string> inputs) {
  // A document is read with its labels file.
  for (std::size_t i = 0, n = inputs.size(); i < n; ++i) inputs.push_back(LabelsPathFor(inputs[i]).string());
  // The settings file the command reads, wherever it was found (--ini,
  // VL614_INI, beside the program or the user's copy), and the registry store.
  const SettingsLocation& settings = SettingsSource(opts);
  // Both the settings file and its defaults file are checked; an empty path is skipped.
  for (const auto& file : {settings.file, settings.defaults})
    if (!file.empty()) inputs.push_back(file.string());
  inputs.push_back(Registry().File().string());
  std::string error;
  // Exit code 2 marks this as a usage error.
  if (!CheckNotInput(output, {inputs.begin(), inputs.end()}, error, opts.language)) throw CliError{error, 2};
}

BandState BandOption(const GlobalOptions& opts, const std::string& text, const BandState& band) {
  const std::vector<std::string> offered = OfferedBands(Settings(opts));
  BandState chosen = band;
  // ChooseBand edits only the copy; a refusal throws, so the caller's band is never half changed.
  const BandRefusal refusal = ChooseBand(text, offered, chosen);
  if (refusal != BandRefusal::None) throw CliError{BandRefusalText(refusal, text, offered, opts.language), 2};
  return chosen;
}

std::string ApplyBand(const GlobalOptions& opts, Document& doc, const BandState& band) {
  // The document is marked modified only when an edge changes; setting the same band again leaves
  // the flag as it was.
  if (band.lowMHz != doc.Band().lowMHz || band.highMHz != doc.Band().highMHz) doc.SetModified(true);
  doc.SetBand(band);
  const std::vector<int> outside = ChannelsOutsideBand(doc.Table(), band);
  if (outside.empty()) return {};
  return Format(MessageId::BandChannelsOutside, opts.language,
                {ChannelNumberList(outside), FormatBandEntry(band.lowMHz, band.highMHz)});
}

std::string LabelLines(const ChannelLabels& labels) {
  std::string out;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Empty labels are skipped, but the number comes from the index, so channel 3 prints as "   3
    // label" with the %2zu padding.
    if (labels[i].empty()) continue;
    char number[24];
    std::snprintf(number, sizeof number, "%2zu", i + 1);
    out += "  " + std::string(number) + "  " + Printable(labels[i]) + "\n";
  }
  return out;
}

PasswordBytes PasswordOption(const std::string& digits) {
  if (!IsValidPasswordText(digits))
    throw CliError{"a password is at most six decimal digits, not '" + digits + "'", 2};
  return EncodePassword(digits);
}

}  // namespace vl614::cli
