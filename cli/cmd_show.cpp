// vl614 show FILE [--json]: band, channel table, optional features and scan
// settings exactly as the application shows them. Changes nothing.
#include <cstdio>
#include <optional>

#include "DocumentIo.h"
#include "model/Features.h"
#include "model/ScanInfo.h"

namespace vl614::cli {
namespace {

// Returns the entry at a list position, or nullopt for a negative or past-the-end index. A stored
// selection outside the list therefore shows as no selection instead of reading past the vector.
// For example, index 3 in a three-entry list gives nullopt.
std::optional<std::string> Entry(const std::vector<std::string>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[static_cast<std::size_t>(index)];
}

// One displayed setting, shared by the JSON and the human output. The kind decides which of text,
// flag or number is meaningful, and a Text item without text prints as null or as "(no
// selection)".
struct Shown {
  std::string key;    // JSON key
  std::string label;  // human label
  enum Kind { Text, Bool, Int } kind = Text;
  std::optional<std::string> text;
  bool flag = false;
  int number = 0;
};

// Every optional-features field, as the dialog shows it (the printed-only
// ones as the printed page does).
std::vector<Shown> FeatureItems(const RadioImage& image, Language language) {
  // The values are read once, in the chosen language. Each feature field's codec then picks the
  // representation: the two check codecs become booleans, and codes and printed-only values are
  // turned into text. Every other codec is taken as a list index and resolved against that field's
  // entries.
  const FeatureValues v = ReadFeatures(image, language);
  std::vector<Shown> items;
  for (const FieldDef& f : Fields()) {
    if (f.group != FieldGroup::Features) continue;
    const FieldValue& value = v[f.id];
    // Starts as Text with no value; the switch below sets the real kind and value.
    Shown s{f.key, f.label, Shown::Text, std::nullopt};
    switch (f.codec) {
      case FieldCodec::CheckBit:
      case FieldCodec::StunCheck:
        s.kind = Shown::Bool;
        s.flag = value.checked;
        break;
      case FieldCodec::Code: s.text = CodeText(value.text); break;
      case FieldCodec::PrintedOnly: s.text = IniText(value.text); break;
      // An index outside the field's entry list leaves the text empty, so the value is shown as no
      // selection.
      default: s.text = Entry(FieldEntries(f.id, language), value.index); break;
    }
    items.push_back(std::move(s));
  }
  return items;
}

std::vector<Shown> ScanItems(const RadioImage& image, Language language) {
  const ScanValues v = ReadScanInfo(image);
  // Takes key and label from the field table, so scan items are named and keyed the same way as
  // features.
  auto item = [](FieldId id, Shown::Kind kind, std::optional<std::string> text) {
    return Shown{Field(id).key, Field(id).label, kind, std::move(text)};
  };
  // The two delays are numbers. The lambda only fills in text, so the number is set after each
  // item is built.
  Shown dropout = item(FieldId::DropoutDelay, Shown::Int, std::nullopt);
  dropout.number = v.dropoutDelay;
  Shown dwell = item(FieldId::TxDwell, Shown::Int, std::nullopt);
  dwell.number = v.txDwell;
  // This order is the order of both outputs. Revert's entry list depends on the priority value, so
  // the same revert index can name a different entry under another priority.
  return {
      item(FieldId::Priority, Shown::Text, Entry(PriorityEntries(language), v.priority)),
      item(FieldId::PriorityChannel, Shown::Text, v.priorityChannel),
      item(FieldId::LookBackA, Shown::Text, FormatLookBack(v.lookBackA)),
      item(FieldId::LookBackB, Shown::Text, FormatLookBack(v.lookBackB)),
      item(FieldId::Revert, Shown::Text, Entry(RevertEntries(v.priority, language), v.revert)),
      dropout,
      dwell,
  };
}

// Booleans and integers are written unquoted. Text is quoted and escaped by JsonString, and absent
// text is written as null.
std::string JsonValue(const Shown& s) {
  switch (s.kind) {
    case Shown::Bool: return s.flag ? "true" : "false";
    case Shown::Int: return std::to_string(s.number);
    case Shown::Text: break;
  }
  return s.text ? JsonString(*s.text) : "null";
}

// Keys follow item order, separated by commas with no whitespace. An empty list gives "{}".
std::string JsonObject(const std::vector<Shown>& items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + JsonString(items[i].key) + ":" + JsonValue(items[i]);
  return out + "}";
}

// Booleans become a check box, integers plain digits, and text is quoted.
std::string HumanValue(const Shown& s) {
  switch (s.kind) {
    case Shown::Bool: return s.flag ? "[x]" : "[ ]";
    case Shown::Int: return std::to_string(s.number);
    case Shown::Text: break;
  }
  // Texts from the image (ID and Stun Codes) may hold any byte: control and
  // escape bytes are shown escaped, never sent to the terminal.
  return s.text ? "\"" + Printable(*s.text) + "\"" : "(no selection)";
}

// Display width of UTF-8 text: CJK characters take two columns.
std::size_t Width(const std::string& s) {
  // The lead byte alone sets how far to step. 3- and 4-byte sequences count two columns and
  // shorter ones one, so "A" followed by one 3-byte character measures 1 + 2 = 3.
  std::size_t w = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len >= 3 ? 2 : 1;
    i += len;
  }
  return w;
}

// Pads with spaces up to the width and never truncates. Text already that wide or wider comes back
// unchanged.
std::string Pad(const std::string& s, std::size_t width) {
  std::size_t w = Width(s);
  return s + std::string(w < width ? width - w : 0, ' ');
}

}  // namespace

// Opens the document without touching the registry and builds the feature and scan items once. It
// then renders everything either as one JSON line or as text, and writes the result with a single
// fwrite. Returns 0; failures surface as exceptions from the calls.
int RunShow(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {"--json"});
  args.ExpectPositionals(1, "show");
  const Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/false);
  const Language language = opts.language;
  const std::string title = DecodedTitle(opts, doc.Band());
  const auto features = FeatureItems(doc.Image(), language);
  const auto scan = ScanItems(doc.Image(), language);
  std::string out;
  // Either the global --json or this command's own flag selects JSON.
  if (opts.json || args.Has("--json")) {
    out = "{\"band\":{\"low\":" + std::to_string(doc.Band().lowMHz) + ",\"high\":" +
          std::to_string(doc.Band().highMHz) + "},\"title\":" + JsonString(title) + ",\"channels\":[";
    // The table accessor is 1-based for both rows and columns. Each row becomes a JSON array of
    // strings.
    for (int r = 1; r <= kTableRows; ++r) {
      out += r > 1 ? ",[" : "[";
      for (int c = 1; c <= kTableCols; ++c) out += (c > 1 ? "," : "") + JsonString(doc.Table().at(r, c));
      out += "]";
    }
    out += "],\"labels\":[";
    for (std::size_t i = 0; i < doc.Labels().size(); ++i) out += (i ? "," : "") + JsonString(doc.Labels()[i]);
    out += "],\"features\":" + JsonObject(features) + ",\"scan\":" + JsonObject(scan) + "}\n";
  } else {
    out += "Band: " + std::to_string(doc.Band().lowMHz) + " - " + std::to_string(doc.Band().highMHz) + " MHz\n";
    out += "Title: " + Printable(title) + "\n\n";
    const auto& titles = ColumnTitles(language);
    // Entry 0 is the row-number column, headed by titles[0]. Entry c is table column c. Each
    // starts at its title's width and grows to the widest cell.
    std::array<std::size_t, 9> width{};
    for (std::size_t c = 0; c < width.size(); ++c) width[c] = Width(titles[c]);
    for (int r = 1; r <= kTableRows; ++r)
      for (int c = 1; c <= kTableCols; ++c)
        width[std::size_t(c)] = std::max(width[std::size_t(c)], Width(doc.Table().at(r, c)));
    std::string head;
    // Every column gets its width plus two spaces as a gap. Trailing spaces are then trimmed, so
    // lines end at the last visible text.
    for (std::size_t c = 0; c < width.size(); ++c) head += Pad(titles[c], width[c] + 2);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    out += head + "\n";
    for (int r = 1; r <= kTableRows; ++r) {
      char label[8];
      // Row numbers are right-aligned in two characters, e.g. " 7" and "12".
      std::snprintf(label, sizeof label, "%2d", r);
      std::string line = Pad(label, width[0] + 2);
      for (int c = 1; c <= kTableCols; ++c) line += Pad(doc.Table().at(r, c), width[std::size_t(c)] + 2);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
    if (HasLabels(doc.Labels())) {
      out += "\nChannel Labels\n";
      out += LabelLines(doc.Labels());
    }
    out += "\nOptional Features\n";
    // The label and colon are padded to 22 columns so values line up. A longer label pushes its
    // value right instead of being cut.
    for (const auto& f : features) out += "  " + Pad(f.label + ":", 22) + HumanValue(f) + "\n";
    out += "\nScan Information\n";
    for (const auto& s : scan) out += "  " + Pad(s.label + ":", 22) + HumanValue(s) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace vl614::cli
