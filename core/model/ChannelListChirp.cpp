// Channel lists in the layout of the common multi-radio programmer
// (Location,Name,Frequency,Duplex,Offset,Tone,...), recognised by its
// column names.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "model/CellEdit.h"
#include "model/ChannelListLayouts.h"
#include "model/Decimal.h"
#include "model/Frequency.h"
#include "model/Texts.h"

namespace vl614 {

// The vector is built once on first use. Its order is the column order of the header and of every
// exported row.
const std::vector<std::string>& ChirpColumns() {
  static const std::vector<std::string> columns = {
    "Location", "Name",   "Frequency", "Duplex", "Offset", "Tone",    "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power",  "Comment",   "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};
  return columns;
}

namespace list_detail {

// Columns a file of that layout must have; the others may be missing.
const char* const kChirpRequired[] = {"Frequency", "Duplex",   "Offset",       "Tone",
                                      "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "Mode"};

// Only Location first and a Frequency column anywhere are needed to recognise the layout. The
// other required columns are checked in ImportChirp, so a header without Mode is recognised here
// and then refused there as missing a column.
bool IsChirpHeader(const std::vector<std::string>& header) {
  return !header.empty() && Trim(header[0]) == "Location" &&
         std::any_of(header.begin(), header.end(), [](const std::string& h) { return Trim(h) == "Frequency"; });
}

// Why a row cannot be taken; empty when it can.
struct RowError {
  std::string reason;
  // Lets callers write `if (RowError e = ...) return e;`, and `return {}` (an empty reason) means
  // success.
  explicit operator bool() const { return !reason.empty(); }
};

// Keeps references to the column map and the record fields, so a ChirpRow must not outlive them.
// Every use here is a short-lived object within one import.
class ChirpRow {
 public:
  ChirpRow(const std::map<std::string, std::size_t>& columns, const std::vector<std::string>& fields)
      : m_columns(columns), m_fields(fields) {}
  // Tells whether the header has the column, whatever the row holds in it.
  bool Has(const std::string& name) const { return m_columns.count(name) != 0; }
  std::string Get(const std::string& name) const {
    const auto it = m_columns.find(name);
    // A missing column or a row shorter than the header both read as "", which callers treat like
    // an empty field.
    return it == m_columns.end() || it->second >= m_fields.size() ? std::string() : Trim(m_fields[it->second]);
  }

 private:
  const std::map<std::string, std::size_t>& m_columns;
  const std::vector<std::string>& m_fields;
};

// A CTCSS tone ("88.5", "100.0", "88.50") as the tone column shows it, if the
// radio has it.
RowError CtcssText(const std::string& field, const std::string& column, Language language, std::string& out) {
  std::int64_t tenths = 0;
  bool exact = true;
  // The value is parsed to tenths and must be exact and above zero. "88.50" gives 885 and "100.0"
  // gives 1000.
  if (ParsePlainDecimal(field, 1, tenths, exact) && exact && tenths > 0) {
    char buf[48];
    // Rebuilds the text the tone list uses, with one decimal: 885 becomes "88.5" and 1000 becomes
    // "100.0".
    std::snprintf(buf, sizeof buf, "%lld.%lld", static_cast<long long>(tenths / 10),
                  static_cast<long long>(tenths % 10));
    const auto list = BuildToneList(Language::English);
    // Skipping the list's first entry leaves out the "None" text, so only a real CTCSS tone
    // matches.
    if (std::find(list.begin() + 1, list.end(), std::string(buf)) != list.end()) {
      out = buf;
      return {};
    }
  }
  return {Format(MessageId::ListNoTone, language, {column, Quoted(field, language)})};
}

// A DCS code ("023", "23") with its polarity letter (N normal, R inverted) as
// the tone column shows it ("D023N", "D023I"), if the radio has the code.
RowError DcsText(const std::string& field, char polarity, const std::string& column, Language language,
                 std::string& out) {
  // At most three octal digits are accepted. atoi then reads them as decimal, so "023" gives 23,
  // which is the form EncodeDcsLowByte takes.
  const bool digits = !field.empty() && field.size() <= 3 &&
                      std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '7'; });
  const int code = digits ? std::atoi(field.c_str()) : 0;
  // EncodeDcsLowByte returns 0 for a code the radio lacks, so an octal code that is not on the
  // radio is refused here too.
  if (!digits || EncodeDcsLowByte(code) == 0)
    return {Format(MessageId::ListNoDcsCode, language, {column, Quoted(field, language)})};
  char buf[24];
  // Pads to three digits ("23" becomes "D023") and writes R, or any letter other than N, as the
  // grid's I.
  std::snprintf(buf, sizeof buf, "D%03d%c", code, polarity == 'N' ? 'N' : 'I');
  out = buf;
  return {};
}

RowError ChirpTones(const ChirpRow& r, Language language, std::string& decode, std::string& encode) {
  // Both tone cells start as the new-channel decode text, so any side the Tone mode does not set
  // stays at that value.
  const std::string none = NewChannelDefault(kColDecode, language);
  decode = encode = none;
  const std::string tone = r.Get("Tone");
  const std::string pol = r.Get("DtcsPolarity");
  auto polarity = [&](std::size_t which, char& letter) -> RowError {
    // DtcsPolarity is two letters, the Tx one first and the Rx one second. It is only checked when
    // a DCS side is used, so a bad value does no harm in CTCSS rows.
    if (pol.size() == 2 && (pol[0] == 'N' || pol[0] == 'R') && (pol[1] == 'N' || pol[1] == 'R')) {
      letter = pol[which];
      return {};
    }
    return {Format(MessageId::ListBadPolarity, language, {Quoted(pol, language)})};
  };
  // Tx is the encode column, Rx the decode column.
  auto txTone = [&] { return CtcssText(r.Get("rToneFreq"), "rToneFreq", language, encode); };
  auto rxTone = [&] { return CtcssText(r.Get("cToneFreq"), "cToneFreq", language, decode); };
  auto txDcs = [&]() -> RowError {
    char p = 'N';
    if (RowError e = polarity(0, p)) return e;
    return DcsText(r.Get("DtcsCode"), p, "DtcsCode", language, encode);
  };
  auto rxDcs = [&](const char* column) -> RowError {
    char p = 'N';
    if (RowError e = polarity(1, p)) return e;
    return DcsText(r.Get(column), p, column, language, decode);
  };
  // An empty Tone field means no tone on either side.
  if (tone.empty()) return {};
  if (tone == "Tone") return txTone();
  if (tone == "TSQL") {
    // TSQL takes cToneFreq for both sides and ignores rToneFreq, so an error names cToneFreq.
    if (RowError e = CtcssText(r.Get("cToneFreq"), "cToneFreq", language, encode)) return e;
    decode = encode;
    return {};
  }
  // DTCS uses the same DtcsCode on both sides, each with its own polarity letter.
  if (tone == "DTCS") {
    if (RowError e = txDcs()) return e;
    return rxDcs("DtcsCode");
  }
  if (tone == "Cross") {
    // Files without the CrossMode column come from before cross modes, when
    // Cross meant a Tx tone and a different Rx tone.
    const std::string mode = r.Has("CrossMode") ? r.Get("CrossMode") : "Tone->Tone";
    // Without an RxDtcsCode column, the Rx side of a DCS cross mode reads DtcsCode.
    const char* rxCode = r.Has("RxDtcsCode") ? "RxDtcsCode" : "DtcsCode";
    const auto arrow = mode.find("->");
    const std::string tx = arrow == std::string::npos ? std::string() : mode.substr(0, arrow);
    const std::string rx = arrow == std::string::npos ? std::string() : mode.substr(arrow + 2);
    // Each side of the arrow must be empty, Tone or DTCS, and not both empty. "Tone->DTCS" sets
    // encode from rToneFreq and decode from the Rx DCS code; "->Tone" sets decode only.
    const bool known = arrow != std::string::npos && (tx.empty() || tx == "Tone" || tx == "DTCS") &&
                       (rx.empty() || rx == "Tone" || rx == "DTCS") && !(tx.empty() && rx.empty());
    if (!known)
      return {Format(MessageId::ListBadCrossMode, language, {Quoted(mode, language)})};
    if (tx == "Tone") {
      if (RowError e = txTone()) return e;
    } else if (tx == "DTCS") {
      if (RowError e = txDcs()) return e;
    }
    if (rx == "Tone") return rxTone();
    if (rx == "DTCS") return rxDcs(rxCode);
    return {};
  }
  // Any other Tone value, such as a mode this radio has no cells for, refuses the row.
  return {Format(MessageId::ListBadTone, language, {Quoted(tone, language)})};
}

// A power column's wattage ("5.0W", "0.5 W", "4"), or -1.
double Wattage(const std::string& text) {
  // A trailing W or w and the spaces around it are dropped, then the text is parsed to
  // thousandths: "5.0W" gives 5000, which is 5.0. A parse failure or a negative value gives -1.
  std::string s = Trim(text);
  if (!s.empty() && (s.back() == 'W' || s.back() == 'w')) s = Trim(s.substr(0, s.size() - 1));
  std::int64_t milli = 0;
  bool exact = true;
  if (!ParsePlainDecimal(s, 3, milli, exact) || milli < 0) return -1;
  return static_cast<double>(milli) / 1000.0;
}

RowError FrequencyError(const std::string& which, const std::string& shown, int message, const BandState& band,
                        Language language) {
  const std::string bandText = std::to_string(band.lowMHz) + " - " + std::to_string(band.highMHz) + " MHz";
  // Any CommitCell message other than out of range is reported as off step.
  if (message == kMsgOutOfRange)
    return {Format(MessageId::ListOutsideBand, language, {which, shown, bandText})};
  return {Format(MessageId::ListOffStep, language, {which, shown})};
}

// One row into channel `row` of `table` (which is empty there), with the
// Busy Lock the layout does not carry.
RowError ChirpChannel(const ChirpRow& r, double highWatts, const BandState& band, Language language,
                      ChannelTable& table, int row, const std::string& busyLock) {
  const std::string rxName(Text(MessageId::ListRx, language)), txName(Text(MessageId::ListTx, language));
  std::int64_t rx = 0, offset = 0;
  bool exact = true;
  const std::string freq = r.Get("Frequency");
  // An empty frequency refuses the row before any other field is read.
  if (freq.empty()) return {Format(MessageId::ListNoFrequency, language)};
  if (const auto f = Frequency::FromPlain(freq, exact))
    rx = f->Units();
  else
    return {Format(MessageId::ListFrequencyNotNumber, language, {Quoted(freq, language)})};
  // A frequency finer than the unit step cannot be stored exactly, so it is reported as off step.
  if (!exact) return FrequencyError(rxName, freq, kMsgOffStep, band, language);

  const std::string duplex = r.Get("Duplex");
  std::int64_t tx = rx;
  // "+" and "-" add the offset to Rx or subtract it, and "split" makes the offset the Tx frequency
  // itself. Example: Rx 146.520 with "-" and offset 0.600 gives Tx 145.920.
  if (duplex == "+" || duplex == "-" || duplex == "split") {
    const std::string off = r.Get("Offset");
    const auto o = Frequency::FromPlain(off, exact);
    if (o) offset = o->Units();
    // A negative offset is refused; the direction comes from the Duplex sign alone.
    if (!o || offset < 0)
      return {Format(MessageId::ListOffsetNotFrequency, language, {Quoted(off, language)})};
    if (!exact) return FrequencyError(txName, off, kMsgOffStep, band, language);
    tx = duplex == "+" ? rx + offset : duplex == "-" ? rx - offset : offset;
  } else if (duplex == "off") {
    // A row with Duplex off is refused. An empty Duplex leaves Tx equal to Rx.
    return {Format(MessageId::ListDuplexOff, language)};
  } else if (!duplex.empty()) {
    return {Format(MessageId::ListBadDuplex, language, {Quoted(duplex, language)})};
  }

  const std::string mode = r.Get("Mode");
  int width = -1;
  // FM maps to width index 0 and NFM to index 1. Every other Mode, including an empty one, refuses
  // the row.
  if (mode == "FM") width = 0;        // Wide
  else if (mode == "NFM") width = 1;  // Narrow
  else
    return {Format(MessageId::ListBadMode, language, {Quoted(mode, language)})};

  std::string decode, encode;
  if (RowError e = ChirpTones(r, language, decode, encode)) return e;

  const std::string skip = r.Get("Skip");
  // "P" is accepted and written like an empty Skip, because only "S" changes the Scan Add cell.
  if (!skip.empty() && skip != "S" && skip != "P")
    return {Format(MessageId::ListBadSkip, language, {Quoted(skip, language)})};

  const std::string powerText = r.Get("Power");
  int power = 0;  // High
  // With a wattage, the largest wattage in the file is High and every smaller one is Low. Example:
  // 5.0W and 1.0W in a file give High and Low.
  if (powerText.empty() || powerText == "High") power = 0;
  else if (powerText == "Low") power = 1;
  else if (const double w = Wattage(powerText); w >= 0) power = w >= highWatts ? 0 : 1;
  else
    return {Format(MessageId::ListBadPower, language, {Quoted(powerText, language)})};

  // The frequencies go in as typed into the grid: the same range and step rules.
  if (rx <= 0) return FrequencyError(rxName, freq, kMsgOutOfRange, band, language);
  // Each frequency goes through CommitCell, so the same band and step rules apply as when typing
  // into the grid.
  if (int msg = CommitCell(table, row, kColRx, Frequency(rx).Text(), band, language))
    return FrequencyError(rxName, Frequency(rx).Text(), msg, band, language);
  // A "-" offset larger than Rx gives Tx at or below zero. The Rx just committed is cleared again,
  // so no half-filled row is left.
  if (tx <= 0) {
    table.ClearRow(row);
    return FrequencyError(txName, Frequency(0).Text(), kMsgOutOfRange, band, language);
  }
  if (int msg = CommitCell(table, row, kColTx, Frequency(tx).Text(), band, language)) {
    table.ClearRow(row);
    return FrequencyError(txName, Frequency(tx).Text(), msg, band, language);
  }
  // The remaining cells are set only after both frequencies have been committed, so these values
  // are the ones the row keeps.
  table.at(row, kColDecode) = decode;
  table.at(row, kColEncode) = encode;
  table.at(row, kColPower) = ListText(kColPower, power, language);
  table.at(row, kColScanAdd) = ListText(kColScanAdd, skip == "S" ? 1 : 0, language);
  table.at(row, kColBusyLock) = busyLock;
  table.at(row, kColWidth) = ListText(kColWidth, width, language);
  return {};
}

bool ImportChirp(const CsvRecords& csv, const BandState& band, Language language, ChannelListImport& result,
                 std::string& error) {
  std::map<std::string, std::size_t> columns;
  const auto& header = csv.rows[0];
  // Header names are trimmed. emplace keeps the first column of a name that appears twice.
  for (std::size_t i = 0; i < header.size(); ++i) columns.emplace(Trim(header[i]), i);
  for (const char* name : kChirpRequired)
    if (!columns.count(name)) {
      error = Format(MessageId::ListHeaderMissing, language, {name});
      return false;
    }

  // Wattages: the largest in the file is High, any other Low.
  double highWatts = -1;
  // Wattages are gathered from every data row, including rows refused later, so High means the
  // largest wattage anywhere in the file.
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const std::string p = ChirpRow(columns, csv.rows[i]).Get("Power");
    if (p != "High" && p != "Low") highWatts = std::max(highWatts, Wattage(p));
  }

  // Locations: a row names its channel, counted from 0 when any row says 0
  // (as files numbered from 0 do), else from 1. Rows without one take the
  // lowest channels no row names, in file order.
  const std::size_t count = csv.rows.size();
  // Index 0 is the header record, so indexes match csv.rows and csv.lines.
  std::vector<long> location(count, -1);  // -1: none, -2: not a number
  bool fromZero = false;
  for (std::size_t i = 1; i < count; ++i) {
    const std::string text = ChirpRow(columns, csv.rows[i]).Get("Location");
    // Rows with the wrong field count are skipped here, so they neither set fromZero nor claim a
    // channel. The main loop refuses them.
    if (text.empty() || csv.rows[i].size() != header.size()) continue;
    // At most six digits keeps atol well inside a long. Anything else, such as "1e3" or "-1", is
    // marked -2.
    const bool digits = text.size() <= 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    location[i] = digits ? std::atol(text.c_str()) : -2;
    if (location[i] == 0) fromZero = true;
  }
  // Indexes are channel numbers; index 0 and the spare indexes at the top are never set.
  std::array<bool, kTableRows + 2> named{}, used{};
  auto channelOf = [&](long loc) { return fromZero ? loc + 1 : loc; };
  // Marks the channels that rows name, so rows without a Location skip them. From zero, Locations
  // 0-15 name channels 1-16.
  for (std::size_t i = 1; i < count; ++i)
    if (const long ch = channelOf(location[i]); location[i] >= 0 && ch >= 1 && ch <= kTableRows)
      named[static_cast<std::size_t>(ch)] = true;

  // The current table is kept only for its Busy Lock cells; the import builds on an empty table
  // because this layout replaces every channel.
  const ChannelTable current = result.table;
  result.table = ChannelTable{};
  // With a Name column the file names every channel: those it does not
  // fill lose their labels as they lose their frequencies.
  const bool hasNames = columns.count("Name") != 0;
  // Every label becomes an explicit "", so LabelsAfterImport clears the label of each channel the
  // file does not fill.
  if (hasNames) result.labels.fill(std::string());
  for (std::size_t i = 1; i < count; ++i) {
    const auto& fields = csv.rows[i];
    const int line = csv.lines[i];
    auto refuse = [&](const std::string& reason) { result.refused.push_back({line, reason, {}}); };
    if (fields.size() != header.size()) {
      refuse(Format(MessageId::ListRowFieldCount, language, {std::to_string(fields.size()), std::to_string(header.size())}));
      continue;
    }
    int row = 0;
    if (location[i] == -2) {
      const std::string text = ChirpRow(columns, fields).Get("Location");
      refuse(Format(MessageId::ListLocationNotChannel, language, {Quoted(text, language)}));
      continue;
    }
    if (location[i] >= 0) {
      const long ch = channelOf(location[i]);
      // A Location outside the table maps to the sentinel kTableRows + 1, which is refused as too
      // many channels. Example: Location 20 in a file counted from 1.
      row = ch >= 1 && ch <= kTableRows ? static_cast<int>(ch) : kTableRows + 1;
    } else {
      // Takes the lowest channel that no row names and no earlier row has taken. When none is
      // left, row ends at kTableRows + 1 and is refused.
      for (row = 1; row <= kTableRows && (named[static_cast<std::size_t>(row)] || used[static_cast<std::size_t>(row)]); ++row) {
      }
    }
    if (row > kTableRows) {
      refuse(Format(MessageId::ListTooManyChannels, language));
      continue;
    }
    // The later of two rows that name the same channel is refused, with the Location as the file
    // gives it.
    if (used[static_cast<std::size_t>(row)]) {
      refuse(Format(MessageId::ListLocationTwice, language, {std::to_string(location[i])}));
      continue;
    }
    used[static_cast<std::size_t>(row)] = true;
    std::string label = hasNames ? ChirpRow(columns, fields).Get("Name") : std::string(), why;
    if (!NormaliseLabel(label, why, language)) {
      refuse("Name: " + why);
      continue;
    }
    // A channel in use keeps its Busy Lock; an empty channel, or one with an empty Busy Lock cell,
    // gets the first value of the list.
    const std::string busy = current.RowEmpty(row) || current.at(row, kColBusyLock).empty()
                                 ? ListText(kColBusyLock, 0, language)
                                 : current.at(row, kColBusyLock);
    // Working on a copy means a row that fails partway leaves result.table exactly as it was.
    ChannelTable trial = result.table;
    if (RowError e = ChirpChannel(ChirpRow(columns, fields), highWatts, band, language, trial, row, busy)) {
      refuse(e.reason);
      continue;
    }
    result.table = trial;
    // Only a row that is taken sets its label. A refused row's channel keeps the "" set above, so
    // with a Name column its old label is cleared.
    if (hasNames) result.labels[static_cast<std::size_t>(row - 1)] = label;
    ++result.taken;
  }
  // Worked out over the final table, so it lists only channels that were taken and still hold a
  // Busy Lock value other than the first.
  result.busyLockKept = ChannelsWithBusyLock(result.table);
  return true;
}

// A tone cell as the other layout writes it.
struct ToneCell {
  enum Kind { None, Ctcss, Dcs } kind = None;
  std::string value;  // "88.5" or "023"
  char polarity = 'N';
};

ToneCell ReadToneCell(const std::string& text) {
  ToneCell t;
  // An empty cell or the list's "None" entry, in either language, means no tone.
  if (text.empty() || ListIndex(kColDecode, text) == 0) return t;
  // A five-character cell starting with D is DCS: "D023I" gives code "023" and polarity R. Every
  // other text is taken as a CTCSS value as it stands.
  if (text.size() == 5 && text[0] == 'D') {
    t.kind = ToneCell::Dcs;
    t.value = text.substr(1, 3);
    t.polarity = text[4] == 'I' ? 'R' : 'N';
    return t;
  }
  t.kind = ToneCell::Ctcss;
  t.value = text;
  return t;
}

std::vector<std::string> ChirpRowOf(const ChannelTable& table, const ChannelLabels& labels, int row, int location) {
  // These defaults fill the tone columns a row does not use, so every column has a value. Columns
  // set nowhere, such as URCALL, come out "" through operator[].
  std::map<std::string, std::string> f = {{"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},  {"DtcsCode", "023"},
                                          {"RxDtcsCode", "023"}, {"DtcsPolarity", "NN"}, {"CrossMode", "Tone->Tone"}};
  f["Location"] = std::to_string(location);
  f["Name"] = labels[static_cast<std::size_t>(row - 1)];
  std::int64_t rx = 0, tx = 0;
  bool exact = true;
  // An Rx cell that does not read as a frequency is written as frequency 0.
  if (const auto r = Frequency::FromPlain(table.at(row, kColRx), exact)) rx = r->Units();
  f["Frequency"] = Frequency(rx).Text(6);
  const auto txRead = Frequency::FromPlain(table.at(row, kColTx), exact);
  if (txRead) tx = txRead->Units();
  // An empty or unreadable Tx cell is written as Duplex off with a zero offset.
  if (table.at(row, kColTx).empty() || !txRead) {
    f["Duplex"] = "off";
    f["Offset"] = Frequency(0).Text(6);
  } else {
    // The offset is always the distance between Tx and Rx, with its direction in Duplex. Example:
    // Rx 146.52 and Tx 145.92 give "-" with an offset of 0.6.
    f["Duplex"] = tx == rx ? "" : tx > rx ? "+" : "-";
    f["Offset"] = Frequency(tx > rx ? tx - rx : rx - tx).Text(6);
  }
  f["TStep"] = Frequency(rx).OnFiveKilohertzStep() ? "5.00" : "6.25";

  const ToneCell enc = ReadToneCell(table.at(row, kColEncode)), dec = ReadToneCell(table.at(row, kColDecode));
  if (enc.kind == ToneCell::Ctcss) f["rToneFreq"] = enc.value;
  if (dec.kind == ToneCell::Ctcss) f["cToneFreq"] = dec.value;
  if (enc.kind == ToneCell::Dcs) f["DtcsCode"] = enc.value;
  // A DCS decode with the same code as a DCS encode goes into DtcsCode, which the DTCS mode reads.
  // Otherwise it goes into RxDtcsCode for a cross mode.
  if (dec.kind == ToneCell::Dcs) f[enc.kind == ToneCell::Dcs && enc.value == dec.value ? "DtcsCode" : "RxDtcsCode"] = dec.value;
  // Both letters are always written; a side without DCS keeps the default N.
  f["DtcsPolarity"] = std::string(1, enc.polarity) + dec.polarity;
  std::string tone;
  if (enc.kind == ToneCell::None && dec.kind == ToneCell::None) tone = "";
  else if (enc.kind == ToneCell::Ctcss && dec.kind == ToneCell::None) tone = "Tone";
  else if (enc.kind == ToneCell::Ctcss && dec.kind == ToneCell::Ctcss && enc.value == dec.value) tone = "TSQL";
  else if (enc.kind == ToneCell::Dcs && dec.kind == ToneCell::Dcs && enc.value == dec.value) tone = "DTCS";
  else {
    // Every other pair becomes Cross, for example no encode with a CTCSS decode ("->Tone"), or two
    // different CTCSS tones ("Tone->Tone"). ChirpTones reads each of these back the same way.
    tone = "Cross";
    auto name = [](const ToneCell& t) { return t.kind == ToneCell::Ctcss ? "Tone" : t.kind == ToneCell::Dcs ? "DTCS" : ""; };
    f["CrossMode"] = std::string(name(enc)) + "->" + name(dec);
  }
  f["Tone"] = tone;
  f["Mode"] = ListIndex(kColWidth, table.at(row, kColWidth)) == 1 ? "NFM" : "FM";
  f["Skip"] = ListIndex(kColScanAdd, table.at(row, kColScanAdd)) == 0 ? "" : "S";
  f["Power"] = ListIndex(kColPower, table.at(row, kColPower)) == 1 ? "Low" : "High";
  std::vector<std::string> out;
  // Values come out in ChirpColumns order, matching the header that ExportChirp writes.
  for (const auto& c : ChirpColumns()) out.push_back(f[c]);
  return out;
}


std::string ExportChirp(const ChannelTable& table, const ChannelLabels& labels) {
  std::string out;
  for (const auto& c : ChirpColumns()) out += (out.empty() ? "" : ",") + c;
  out += "\n";
  for (int row = 1; row <= kTableRows; ++row) {
    // Only channels with an Rx cell are written, and Location is the row number 1-16, so a file
    // read back counts from 1.
    if (table.at(row, kColRx).empty()) continue;
    std::string line;
    for (const auto& field : ChirpRowOf(table, labels, row, row)) line += (line.empty() ? "" : ",") + CsvField(field);
    out += line + "\n";
  }
  return out;
}

}  // namespace list_detail
}  // namespace vl614
