// vl614 set FILE.dat KEY=VALUE...: the edits of the Optional Features and
// Scan Information dialogs from a script.
//
// For each dialog that owns one of the keys the command does what a user
// does: it opens the dialog on the document, sets those controls and presses
// OK. List values are written as the dialog shows them (in the --lang
// language), check boxes as on or off, typed values go through the box rules
// (a look-back of 0.97 becomes 0.95, a dropout delay of 999 becomes 300).
// Optional features come first, then scan information, which encodes the
// channel table into the image before it opens, as the dialog does. A key
// the dialogs do not have, a value the control does not take, a control that
// is disabled in the chosen priority mode, or an OK the dialog refuses is an
// error, and the file is left as it was. Otherwise the file is saved
// atomically.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "DocumentIo.h"
#include "messages/Messages.h"
#include "model/Features.h"
#include "model/ScanInfo.h"

namespace vl614::cli {
namespace {

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
  return out;
}

// The tool's own refusals of the command line are in English.
std::string Quoted(const std::string& s) { return vl614::Quoted(s, Language::English); }

// Keys that name a control of one of the two dialogs.
bool Settable(const FieldDef& f) { return f.codec != FieldCodec::PrintedOnly; }

// The band is Product Information's, not a field of the two dialogs.
constexpr const char* kBandKey = "band";

std::vector<std::string> SettableKeys() {
  std::vector<std::string> keys;
  for (const FieldDef& f : Fields())
    if (Settable(f)) keys.emplace_back(f.key);
  keys.emplace_back(kBandKey);
  return keys;
}

// A value a control does not take, in the --lang language.
[[noreturn]] void BadValue(const FieldDef& f, const std::string& value, const std::string& why, Language language) {
  throw CliError{Format(MessageId::SetBadValue, language,
                        {f.key, f.Label(language), vl614::Quoted(value, language), why})};
}

// The index of `value` in a list as the dialog shows it; an error naming the
// entries otherwise (`mode`: the priority mode the list depends on).
int ListIndex(const FieldDef& f, const std::vector<std::string>& entries, const std::string& value, Language language,
              const std::string& mode = "") {
  const auto it = std::find(entries.begin(), entries.end(), value);
  if (it == entries.end())
    BadValue(f, value,
             mode.empty() ? Format(MessageId::SetNotAChoice, language, {Join(entries, ", ")})
                          : Format(MessageId::SetNotAChoiceWith, language, {mode, Join(entries, ", ")}),
             language);
  return static_cast<int>(it - entries.begin());
}

bool OnOff(const FieldDef& f, const std::string& value, Language language) {
  if (value == "on") return true;
  if (value == "off") return false;
  BadValue(f, value, Format(MessageId::SetNotOnOff, language), language);
}

// Optional Features: set the controls named by `edits`, then OK.
void SetFeatures(RadioImage& image, const std::vector<std::pair<const FieldDef*, std::string>>& edits, Language language) {
  FeatureValues values = ReadFeatures(image, language);
  for (const auto& [f, value] : edits) {
    FieldValue& v = values[f->id];
    switch (f->codec) {
      case FieldCodec::CheckBit:
      case FieldCodec::StunCheck: v.checked = OnOff(*f, value, language); break;
      case FieldCodec::Code: {
        std::string bytes;
        const CodeCheck check = CodeForField(value, bytes);
        if (check != CodeCheck::Fits) BadValue(*f, value, CodeRefusal(check, bytes, language), language);
        v.text = bytes;
        break;
      }
      default: v.index = ListIndex(*f, FieldEntries(f->id, language), value, language); break;
    }
  }
  WriteFeatures(image, values);
}

// Scan Information: set the controls in the order a user meets them (the
// priority mode first, since it rebuilds the revert list and enables the
// other boxes), then OK.
void SetScan(RadioImage& image, const std::map<FieldId, std::pair<const FieldDef*, std::string>>& edits, Language language) {
  ScanValues v = ReadScanInfo(image);
  auto edit = [&edits](FieldId id) -> const std::pair<const FieldDef*, std::string>* {
    const auto it = edits.find(id);
    return it == edits.end() ? nullptr : &it->second;
  };
  if (const auto* e = edit(FieldId::Priority)) {
    const int priority = ListIndex(*e->first, PriorityEntries(language), e->second, language);
    // Choosing the entry already selected changes nothing.
    if (priority != v.priority) ChangePriority(v, priority);
  }
  const std::string mode =
      v.priority >= 0 ? PriorityEntries(language)[static_cast<std::size_t>(v.priority)] : Format(MessageId::SetNoPriority, language);
  auto requireEnabled = [&](const FieldDef& f, const std::string& value) {
    if (!ScanDetailsEnabled(v.priority))
      BadValue(f, value, Format(MessageId::SetBoxDisabled, language, {mode, PriorityEntries(language)[kPriorityFixed]}),
               language);
  };
  if (const auto* e = edit(FieldId::Revert))
    v.revert = ListIndex(*e->first, RevertEntries(v.priority, language), e->second, language, mode);
  if (const auto* e = edit(FieldId::PriorityChannel)) {
    requireEnabled(*e->first, e->second);
    // The box takes at most two characters.
    if (e->second.size() > 2) BadValue(*e->first, e->second, Format(MessageId::SetBoxTooLong, language), language);
    v.priorityChannel = e->second;
  }
  for (FieldId id : {FieldId::LookBackA, FieldId::LookBackB}) {
    const auto* e = edit(id);
    if (!e) continue;
    requireEnabled(*e->first, e->second);
    double x = 0;
    if (!ReadDecimalBox(e->second, x)) BadValue(*e->first, e->second, Format(MessageId::SetNotANumber, language, {NumberFormatMessage(false, language)}),
               language);
    (id == FieldId::LookBackA ? v.lookBackA : v.lookBackB) = LookBackLeave(x);
  }
  for (FieldId id : {FieldId::DropoutDelay, FieldId::TxDwell}) {
    const auto* e = edit(id);
    if (!e) continue;
    // The box takes digits only.
    const std::string& s = e->second;
    int n = 0;
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !ReadWholeBox(s, n))
      BadValue(*e->first, s, Format(MessageId::SetDigitsOnly, language), language);
    (id == FieldId::DropoutDelay ? v.dropoutDelay : v.txDwell) = DwellLeave(n);
  }
  if (!StoreScanInfo(image, v))
    throw CliError{Format(MessageId::SetPriorityChannel, language,
                          {Field(FieldId::PriorityChannel).key, vl614::Quoted(v.priorityChannel, language),
                           PriorityChannelMessage(language)})};
}

}  // namespace

int RunSet(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {});
  const auto& pos = args.Positionals();
  if (pos.size() < 2) UsageError("set");
  const std::string path = pos[0];

  std::vector<std::pair<const FieldDef*, std::string>> features;
  std::map<FieldId, std::pair<const FieldDef*, std::string>> scan;
  std::vector<std::string> seen;
  std::optional<std::string> band;
  for (std::size_t i = 1; i < pos.size(); ++i) {
    const std::string& a = pos[i];
    const auto eq = a.find('=');
    if (eq == std::string::npos || eq == 0)
      throw CliError{Quoted(a) + " is not KEY=VALUE; the keys are: " + Join(SettableKeys(), ", "), 2};
    const std::string key = a.substr(0, eq), value = a.substr(eq + 1);
    if (key == kBandKey) {
      if (band) throw CliError{key + " is given twice", 2};
      band = value;
      continue;
    }
    const FieldDef* f = FindField(key);
    if (!f) throw CliError{"unknown key " + Quoted(key) + "; the keys are: " + Join(SettableKeys(), ", "), 2};
    if (!Settable(*f))
      throw CliError{key + " has no control in the dialogs (it is only printed); the keys are: " +
                         Join(SettableKeys(), ", "),
                     2};
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
      throw CliError{key + " is given twice", 2};
    seen.push_back(key);
    if (f->group == FieldGroup::Features)
      features.emplace_back(f, value);
    else
      scan[f->id] = {f, value};
  }

  Document doc = OpenDocument(opts, path, /*touchRegistry=*/false);
  // Product Information's OK first: the band is part of what the Scan Info
  // command encodes below.
  const std::string bandNote = band ? ApplyBand(opts, doc, BandOption(opts, *band, doc.Band())) : std::string();
  if (!features.empty()) SetFeatures(doc.Image(), features, opts.language);
  if (!scan.empty()) {
    // The Scan Info command writes the channel table into the image first.
    doc.Encode();
    SetScan(doc.Image(), scan, opts.language);
  }
  // Opening and saving in the application: the band type and field go to the
  // registry store as they do there.
  doc.SyncBandTypeField(Registry(), AppName(opts));
  SaveDocument(opts, doc, path);
  if (!bandNote.empty()) std::fprintf(stderr, "vl614: %s\n", Printable(bandNote).c_str());
  return 0;
}

}  // namespace vl614::cli
