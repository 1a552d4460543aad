// vl614 show FILE [--json]: band, channel table, optional features and scan
// settings exactly as the application shows them. Changes nothing.
#include <cstdio>
#include <optional>

#include "Document.h"
#include "model/Features.h"
#include "model/ScanInfo.h"

namespace vl614::cli {
namespace {

std::optional<std::string> Entry(const std::vector<std::string>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[static_cast<std::size_t>(index)];
}

struct Shown {
  std::string key;    // JSON key
  std::string label;  // human label
  enum Kind { Text, Bool, Int } kind = Text;
  std::optional<std::string> text;
  bool flag = false;
  int number = 0;
};

std::vector<Shown> FeatureItems(const RadioImage& image, bool zh) {
  const FeatureValues v = ReadFeatures(image);
  auto list = [&](const char* key, const char* label, FeatureList l) {
    return Shown{key, label, Shown::Text, Entry(FeatureEntries(l, zh), v.index(l))};
  };
  auto check = [](const char* key, const char* label, bool on) {
    Shown s{key, label, Shown::Bool, std::nullopt};
    s.flag = on;
    return s;
  };
  auto text = [](const char* key, const char* label, const std::string& t) {
    return Shown{key, label, Shown::Text, IniText(t)};
  };
  return {
      list("time_out_timer", "Time-Out Timer", FeatureList::TimeOutTimer),
      list("tot_pre_alert", "TOT Pre-Alert", FeatureList::TotPreAlert),
      list("squelch_level", "Squelch Level", FeatureList::SquelchLevel),
      list("voice_annunciation", "Voice Annunciation", FeatureList::VoiceAnnunciation),
      list("vox", "Vox", FeatureList::Vox),
      list("vox_gain_level", "Vox Gain Level", FeatureList::VoxGainLevel),
      list("vox_delay_time", "Vox Delay Time", FeatureList::VoxDelayTime),
      list("ptt_id", "PTT ID", FeatureList::PttId),
      check("beep", "Beep", v.beep),
      check("battery_saver", "Battery Saver", v.batterySaver),
      check("remove_stun_code", "Remove Stun Code", v.removeStunCode),
      text("id_code", "ID Code", v.idCode),
      text("stun_code", "Stun Code", v.stunCode),
      text("call_tone", "Call Tone", CallToneText(image, zh)),
      text("vox_function", "VOX Function", VoxFunctionText(image, zh)),
      text("scan_function", "Scan Function", ScanFunctionText(image, zh)),
  };
}

std::vector<Shown> ScanItems(const RadioImage& image, bool zh) {
  const ScanValues v = ReadScanInfo(image);
  auto num = [](const char* key, const char* label, int n) {
    Shown s{key, label, Shown::Int, std::nullopt};
    s.number = n;
    return s;
  };
  return {
      Shown{"priority", "Priority", Shown::Text, Entry(PriorityEntries(zh), v.priority)},
      Shown{"priority_channel", "Priority Channel", Shown::Text, v.priorityChannel},
      Shown{"look_back_a", "Look Back Time A", Shown::Text, FormatLookBack(v.lookBackA)},
      Shown{"look_back_b", "Look Back Time B", Shown::Text, FormatLookBack(v.lookBackB)},
      Shown{"revert", "Revert Channel", Shown::Text, Entry(RevertEntries(v.priority, zh), v.revert)},
      num("dropout_delay", "Dropout Delay Time", v.dropoutDelay),
      num("tx_dwell", "Tx Dwell Time", v.txDwell),
  };
}

std::string JsonValue(const Shown& s) {
  switch (s.kind) {
    case Shown::Bool: return s.flag ? "true" : "false";
    case Shown::Int: return std::to_string(s.number);
    case Shown::Text: break;
  }
  return s.text ? JsonString(*s.text) : "null";
}

std::string JsonObject(const std::vector<Shown>& items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + JsonString(items[i].key) + ":" + JsonValue(items[i]);
  return out + "}";
}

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
  std::size_t w = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len >= 3 ? 2 : 1;
    i += len;
  }
  return w;
}

std::string Pad(const std::string& s, std::size_t width) {
  std::size_t w = Width(s);
  return s + std::string(w < width ? width - w : 0, ' ');
}

int RunShow(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {}, {"--json"});
  args.ExpectPositionals(1, "show FILE [--json]");
  const Document doc = OpenDocument(opts, args.Positionals()[0], /*touchRegistry=*/false);
  const bool zh = opts.chinese;
  const std::string title = DecodedTitle(opts, doc.band);
  const auto features = FeatureItems(doc.image, zh);
  const auto scan = ScanItems(doc.image, zh);
  std::string out;
  if (opts.json || args.Has("--json")) {
    out = "{\"band\":{\"low\":" + std::to_string(doc.band.lowMHz) + ",\"high\":" +
          std::to_string(doc.band.highMHz) + "},\"title\":" + JsonString(title) + ",\"channels\":[";
    for (int r = 1; r <= kTableRows; ++r) {
      out += r > 1 ? ",[" : "[";
      for (int c = 1; c <= kTableCols; ++c) out += (c > 1 ? "," : "") + JsonString(doc.table.at(r, c));
      out += "]";
    }
    out += "],\"features\":" + JsonObject(features) + ",\"scan\":" + JsonObject(scan) + "}\n";
  } else {
    out += "Band: " + std::to_string(doc.band.lowMHz) + " - " + std::to_string(doc.band.highMHz) + " MHz\n";
    out += "Title: " + Printable(title) + "\n\n";
    const auto& titles = ColumnTitles(zh);
    std::array<std::size_t, 9> width{};
    for (int c = 0; c <= kTableCols; ++c) width[c] = Width(titles[c]);
    for (int r = 1; r <= kTableRows; ++r)
      for (int c = 1; c <= kTableCols; ++c) width[c] = std::max(width[c], Width(doc.table.at(r, c)));
    std::string head;
    for (int c = 0; c <= kTableCols; ++c) head += Pad(titles[c], width[c] + 2);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    out += head + "\n";
    for (int r = 1; r <= kTableRows; ++r) {
      char label[8];
      std::snprintf(label, sizeof label, "%2d", r);
      std::string line = Pad(label, width[0] + 2);
      for (int c = 1; c <= kTableCols; ++c) line += Pad(doc.table.at(r, c), width[c] + 2);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
    out += "\nOptional Features\n";
    for (const auto& f : features) out += "  " + Pad(f.label + ":", 22) + HumanValue(f) + "\n";
    out += "\nScan Information\n";
    for (const auto& s : scan) out += "  " + Pad(s.label + ":", 22) + HumanValue(s) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

Registration reg({"show", "show FILE [--json]",
                  "show band, channels, optional features and scan settings", RunShow});

}  // namespace
}  // namespace vl614::cli
