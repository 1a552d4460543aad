#include "model/ChannelList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "model/CellEdit.h"
#include "model/Texts.h"
#include "platform/AtomicFile.h"

namespace vl614 {

namespace {

std::string T(bool chinese, const std::string& en, const std::string& zh) { return chinese ? zh : en; }

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Quoted(const std::string& s, bool chinese) { return chinese ? "“" + s + "”" : "'" + s + "'"; }

// A plain decimal number ("146.52", "-0.6", "+5") as an exact count of
// 10^-digits units. Digits beyond `digits` must be zeros, else `exact` is
// false (the count is then truncated). False when it is no number at all.
bool ParseUnits(const std::string& text, int digits, std::int64_t& count, bool& exact) {
  const std::string s = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t whole = 0, frac = 0;
  int wholeDigits = 0, fracDigits = 0;
  exact = true;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++wholeDigits) {
    if (wholeDigits >= 12) return false;
    whole = whole * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      if (fracDigits < digits) {
        frac = frac * 10 + (s[i] - '0');
        ++fracDigits;
      } else if (s[i] != '0') {
        exact = false;
      }
    }
  }
  if (i != s.size() || (wholeDigits == 0 && fracDigits == 0)) return false;
  for (; fracDigits < digits; ++fracDigits) frac *= 10;
  std::int64_t scale = 1;
  for (int d = 0; d < digits; ++d) scale *= 10;
  count = whole * scale + frac;
  if (negative) count = -count;
  return true;
}

// A whole cell that is a plain decimal number: digits with at most one dot,
// an optional sign in front. A batch import shows nothing before it is
// taken, so "146,525" or "146.525abc" must not pass as 146 or 146.525 the
// way the grid reads the number at the start of what is typed.
bool IsPlainNumber(const std::string& text) {
  std::int64_t count = 0;
  bool exact = true;
  return ParseUnits(text, 0, count, exact);
}

// 10 Hz units as MHz with `digits` decimals (5: "146.52000", 6: "146.520000").
std::string FormatMHz(std::int64_t count, int digits) {
  char buf[48];
  const long long whole = count / 100000, frac = count % 100000;
  if (digits == 6)
    std::snprintf(buf, sizeof buf, "%lld.%05lld0", whole, frac);
  else
    std::snprintf(buf, sizeof buf, "%lld.%05lld", whole, frac);
  return buf;
}

// The index of `text` among a list column's values in either language; -1
// when it is none of them.
int ListIndex(int col, const std::string& text) {
  for (bool zh : {false, true}) {
    const auto values = ColumnValues(col, zh);
    const auto it = std::find(values.begin(), values.end(), text);
    if (it != values.end()) return static_cast<int>(it - values.begin());
  }
  return -1;
}

std::string ListText(int col, int index, bool chinese) {
  return ColumnValues(col, chinese).at(static_cast<std::size_t>(index));
}

// ---- this program's layout ------------------------------------------------

bool IsOwnHeader(const std::vector<std::string>& header) {
  for (bool zh : {false, true}) {
    const auto& titles = ColumnTitles(zh);
    if (header.size() == titles.size() && std::equal(header.begin(), header.end(), titles.begin(),
                                                     [](const std::string& h, const char* t) { return Trim(h) == t; }))
      return true;
  }
  return false;
}

RefusedRow OwnRefusal(int line, int col, const std::string& what, bool chinese) {
  const std::string title = ColumnTitles(chinese)[static_cast<std::size_t>(col)];
  return {line, title + ": " + what, title};
}

void ImportOwn(const CsvRecords& csv, const BandState& band, bool chinese, ChannelListImport& result) {
  std::array<bool, kTableRows + 1> seen{};
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const auto& rec = csv.rows[i];
    const int line = csv.lines[i];
    auto refuse = [&](int col, const std::string& what) { result.refused.push_back(OwnRefusal(line, col, what, chinese)); };
    if (rec.size() != kTableCols + 1) {
      const bool more = rec.size() > kTableCols + 1;
      result.refused.push_back(
          {line, T(chinese,
                   "expected 9 fields, found " + std::to_string(rec.size()) +
                       (more ? " (a frequency written with a decimal comma splits in two; the decimal separator "
                               "is a dot, as in 146.52500)"
                             : ""),
                   "应有 9 个字段，实有 " + std::to_string(rec.size()) + " 个" +
                       (more ? "（用逗号作小数点的频率会被分成两个字段；小数点应为“.”，如 146.52500）" : "")),
           {}});
      continue;
    }
    const std::string ch = Trim(rec[0]);
    int row = 0;
    if (!ch.empty() && ch.size() <= 2 && std::all_of(ch.begin(), ch.end(), [](char c) { return c >= '0' && c <= '9'; }))
      row = std::atoi(ch.c_str());
    if (row < 1 || row > kTableRows) {
      refuse(0, T(chinese, Quoted(rec[0], false) + " is not a channel number 1-16",
                  Quoted(rec[0], true) + "不是 1-16 的信道号"));
      continue;
    }
    if (seen[static_cast<std::size_t>(row)]) {
      refuse(0, T(chinese, "channel " + ch + " is given twice", "信道 " + ch + " 出现了两次"));
      continue;
    }
    seen[static_cast<std::size_t>(row)] = true;

    // The row's frequencies as whole numbers and its list cells in the
    // display language; anything else refuses the row.
    std::array<std::string, kTableCols + 1> value;
    bool bad = false;
    for (int col = 1; col <= kTableCols && !bad; ++col) {
      value[static_cast<std::size_t>(col)] = Trim(rec[static_cast<std::size_t>(col)]);
      std::string& v = value[static_cast<std::size_t>(col)];
      if (col < kColDecode) {
        if (!v.empty() && !IsPlainNumber(v)) {
          refuse(col, T(chinese,
                        Quoted(v, false) + " is not a frequency in MHz: expected a plain number such as 146.52500 "
                                           "(the decimal separator is a dot)",
                        Quoted(v, true) + "不是以 MHz 为单位的频率：应为 146.52500 这样的数字（小数点为“.”）"));
          bad = true;
        }
        continue;
      }
      if (v.empty() || v == result.table.at(row, col)) continue;
      const int index = ListIndex(col, v);
      if (index < 0) {
        refuse(col, T(chinese, Quoted(v, false) + " is not one of the values this column offers",
                      Quoted(v, true) + "不是此列可选的值"));
        bad = true;
      } else {
        v = ListText(col, index, chinese);
      }
    }
    if (bad) continue;
    if (value[kColRx].empty()) {
      // No Rx: the channel is not in use (deleted if it was). A channel not
      // in use is left as it is: its other cells (a Scan Add bit read from a
      // radio, say) are not this file's to clear.
      if (!result.table.at(row, kColRx).empty()) CommitCell(result.table, row, kColRx, "", band, chinese);
      ++result.taken;
      continue;
    }
    ChannelTable trial = result.table;
    for (int col = 1; col <= kTableCols && !bad; ++col) {
      const std::string& v = value[static_cast<std::size_t>(col)];
      if (v == trial.at(row, col)) continue;
      if (col >= kColDecode && v.empty()) continue;  // keeps its value (a new channel's default)
      if (const int msg = CommitCell(trial, row, col, v, band, chinese)) {
        refuse(col, Quoted(v, chinese) + ": " + StringText(msg, chinese));
        bad = true;
      }
    }
    if (bad) continue;
    result.table = trial;
    ++result.taken;
  }
}

// ---- the other program's layout --------------------------------------------

const std::vector<std::string>& ChirpColumnList() {
  static const std::vector<std::string> columns = {
    "Location", "Name",   "Frequency", "Duplex", "Offset", "Tone",    "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power",  "Comment",   "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};
  return columns;
}

// Columns a file of that layout must have; the others may be missing.
const char* const kChirpRequired[] = {"Frequency", "Duplex",   "Offset",       "Tone",
                                      "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "Mode"};

bool IsChirpHeader(const std::vector<std::string>& header) {
  return !header.empty() && Trim(header[0]) == "Location" &&
         std::any_of(header.begin(), header.end(), [](const std::string& h) { return Trim(h) == "Frequency"; });
}

// Why a row cannot be taken; empty when it can.
struct RowError {
  std::string reason;
  explicit operator bool() const { return !reason.empty(); }
};

class ChirpRow {
 public:
  ChirpRow(const std::map<std::string, std::size_t>& columns, const std::vector<std::string>& fields)
      : m_columns(columns), m_fields(fields) {}
  bool Has(const std::string& name) const { return m_columns.count(name) != 0; }
  std::string Get(const std::string& name) const {
    const auto it = m_columns.find(name);
    return it == m_columns.end() || it->second >= m_fields.size() ? std::string() : Trim(m_fields[it->second]);
  }

 private:
  const std::map<std::string, std::size_t>& m_columns;
  const std::vector<std::string>& m_fields;
};

// A CTCSS tone ("88.5", "100.0", "88.50") as the tone column shows it, if the
// radio has it.
RowError CtcssText(const std::string& field, const std::string& column, bool chinese, std::string& out) {
  std::int64_t tenths = 0;
  bool exact = true;
  if (ParseUnits(field, 1, tenths, exact) && exact && tenths > 0) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld.%lld", static_cast<long long>(tenths / 10),
                  static_cast<long long>(tenths % 10));
    const auto list = BuildToneList(false);
    if (std::find(list.begin() + 1, list.end(), std::string(buf)) != list.end()) {
      out = buf;
      return {};
    }
  }
  return {T(chinese, column + ": this radio has no tone " + Quoted(field, false) + " Hz",
            column + "：本机没有亚音 " + Quoted(field, true) + " Hz")};
}

// A DCS code ("023", "23") with its polarity letter (N normal, R inverted) as
// the tone column shows it ("D023N", "D023I"), if the radio has the code.
RowError DcsText(const std::string& field, char polarity, const std::string& column, bool chinese,
                 std::string& out) {
  const bool digits = !field.empty() && field.size() <= 3 &&
                      std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '7'; });
  const int code = digits ? std::atoi(field.c_str()) : 0;
  if (!digits || EncodeDcsLowByte(code) == 0)
    return {T(chinese, column + ": this radio has no DCS code " + Quoted(field, false),
              column + "：本机没有数字亚音 " + Quoted(field, true))};
  char buf[24];
  std::snprintf(buf, sizeof buf, "D%03d%c", code, polarity == 'N' ? 'N' : 'I');
  out = buf;
  return {};
}

RowError ChirpTones(const ChirpRow& r, bool chinese, std::string& decode, std::string& encode) {
  const std::string none = NewChannelDefault(kColDecode, chinese);
  decode = encode = none;
  const std::string tone = r.Get("Tone");
  const std::string pol = r.Get("DtcsPolarity");
  auto polarity = [&](std::size_t which, char& letter) -> RowError {
    if (pol.size() == 2 && (pol[0] == 'N' || pol[0] == 'R') && (pol[1] == 'N' || pol[1] == 'R')) {
      letter = pol[which];
      return {};
    }
    return {T(chinese, "DtcsPolarity " + Quoted(pol, false) + " is not NN, NR, RN or RR",
              "DtcsPolarity " + Quoted(pol, true) + " 不是 NN、NR、RN 或 RR")};
  };
  // Tx is the encode column, Rx the decode column.
  auto txTone = [&] { return CtcssText(r.Get("rToneFreq"), "rToneFreq", chinese, encode); };
  auto rxTone = [&] { return CtcssText(r.Get("cToneFreq"), "cToneFreq", chinese, decode); };
  auto txDcs = [&]() -> RowError {
    char p = 'N';
    if (RowError e = polarity(0, p)) return e;
    return DcsText(r.Get("DtcsCode"), p, "DtcsCode", chinese, encode);
  };
  auto rxDcs = [&](const char* column) -> RowError {
    char p = 'N';
    if (RowError e = polarity(1, p)) return e;
    return DcsText(r.Get(column), p, column, chinese, decode);
  };
  if (tone.empty()) return {};
  if (tone == "Tone") return txTone();
  if (tone == "TSQL") {
    if (RowError e = CtcssText(r.Get("cToneFreq"), "cToneFreq", chinese, encode)) return e;
    decode = encode;
    return {};
  }
  if (tone == "DTCS") {
    if (RowError e = txDcs()) return e;
    return rxDcs("DtcsCode");
  }
  if (tone == "Cross") {
    // Files without the CrossMode column come from before cross modes, when
    // Cross meant a Tx tone and a different Rx tone.
    const std::string mode = r.Has("CrossMode") ? r.Get("CrossMode") : "Tone->Tone";
    const char* rxCode = r.Has("RxDtcsCode") ? "RxDtcsCode" : "DtcsCode";
    const auto arrow = mode.find("->");
    const std::string tx = arrow == std::string::npos ? std::string() : mode.substr(0, arrow);
    const std::string rx = arrow == std::string::npos ? std::string() : mode.substr(arrow + 2);
    const bool known = arrow != std::string::npos && (tx.empty() || tx == "Tone" || tx == "DTCS") &&
                       (rx.empty() || rx == "Tone" || rx == "DTCS") && !(tx.empty() && rx.empty());
    if (!known)
      return {T(chinese, "CrossMode " + Quoted(mode, false) + " is not one this program knows",
                "CrossMode " + Quoted(mode, true) + " 无法识别")};
    if (tx == "Tone") {
      if (RowError e = txTone()) return e;
    } else if (tx == "DTCS") {
      if (RowError e = txDcs()) return e;
    }
    if (rx == "Tone") return rxTone();
    if (rx == "DTCS") return rxDcs(rxCode);
    return {};
  }
  return {T(chinese, "Tone " + Quoted(tone, false) + " is not '', Tone, TSQL, DTCS or Cross",
            "Tone " + Quoted(tone, true) + " 不是空、Tone、TSQL、DTCS 或 Cross")};
}

// A power column's wattage ("5.0W", "0.5 W", "4"), or -1.
double Wattage(const std::string& text) {
  std::string s = Trim(text);
  if (!s.empty() && (s.back() == 'W' || s.back() == 'w')) s = Trim(s.substr(0, s.size() - 1));
  std::int64_t milli = 0;
  bool exact = true;
  if (!ParseUnits(s, 3, milli, exact) || milli < 0) return -1;
  return static_cast<double>(milli) / 1000.0;
}

RowError FrequencyError(const std::string& which, const std::string& shown, int message, const BandState& band,
                        bool chinese) {
  const std::string bandText = std::to_string(band.lowMHz) + " - " + std::to_string(band.highMHz) + " MHz";
  if (message == kMsgOutOfRange)
    return {T(chinese, which + " " + shown + " MHz is outside the band " + bandText,
              which + " " + shown + " MHz 超出频段 " + bandText)};
  return {T(chinese, which + " " + shown + " MHz is not on a 5 kHz or 6.25 kHz step",
            which + " " + shown + " MHz 不在 5 kHz 或 6.25 kHz 步进上")};
}

// One row into channel `row` of `table` (which is empty there), with the
// Busy Lock the layout does not carry.
RowError ChirpChannel(const ChirpRow& r, double highWatts, const BandState& band, bool chinese, ChannelTable& table,
                      int row, const std::string& busyLock) {
  const std::string rxName = T(chinese, "Rx", "接收频率"), txName = T(chinese, "Tx", "发射频率");
  std::int64_t rx = 0, offset = 0;
  bool exact = true;
  const std::string freq = r.Get("Frequency");
  if (freq.empty()) return {T(chinese, "no Frequency", "没有频率")};
  if (!ParseUnits(freq, 5, rx, exact))
    return {T(chinese, "Frequency " + Quoted(freq, false) + " is not a number", "频率 " + Quoted(freq, true) + " 不是数字")};
  if (!exact) return FrequencyError(rxName, freq, kMsgOffStep, band, chinese);

  const std::string duplex = r.Get("Duplex");
  std::int64_t tx = rx;
  if (duplex == "+" || duplex == "-" || duplex == "split") {
    const std::string off = r.Get("Offset");
    if (!ParseUnits(off, 5, offset, exact) || offset < 0)
      return {T(chinese, "Offset " + Quoted(off, false) + " is not a frequency", "Offset " + Quoted(off, true) + " 不是频率")};
    if (!exact) return FrequencyError(txName, off, kMsgOffStep, band, chinese);
    tx = duplex == "+" ? rx + offset : duplex == "-" ? rx - offset : offset;
  } else if (duplex == "off") {
    return {T(chinese, "Duplex off (receive only): every channel of this radio transmits",
              "Duplex off（仅接收）：本机每个信道都要发射")};
  } else if (!duplex.empty()) {
    return {T(chinese, "Duplex " + Quoted(duplex, false) + " is not '', +, -, split or off",
              "Duplex " + Quoted(duplex, true) + " 不是空、+、-、split 或 off")};
  }

  const std::string mode = r.Get("Mode");
  int width = -1;
  if (mode == "FM") width = 0;        // Wide
  else if (mode == "NFM") width = 1;  // Narrow
  else
    return {T(chinese, "Mode " + Quoted(mode, false) + ": this radio has only FM and NFM",
              "Mode " + Quoted(mode, true) + "：本机只有 FM 和 NFM")};

  std::string decode, encode;
  if (RowError e = ChirpTones(r, chinese, decode, encode)) return e;

  const std::string skip = r.Get("Skip");
  if (!skip.empty() && skip != "S" && skip != "P")
    return {T(chinese, "Skip " + Quoted(skip, false) + " is not '', S or P", "Skip " + Quoted(skip, true) + " 不是空、S 或 P")};

  const std::string powerText = r.Get("Power");
  int power = 0;  // High
  if (powerText.empty() || powerText == "High") power = 0;
  else if (powerText == "Low") power = 1;
  else if (const double w = Wattage(powerText); w >= 0) power = w >= highWatts ? 0 : 1;
  else
    return {T(chinese, "Power " + Quoted(powerText, false) + " is neither High, Low nor a wattage",
              "Power " + Quoted(powerText, true) + " 不是 High、Low 或瓦数")};

  // The frequencies go in as typed into the grid: the same range and step rules.
  if (rx <= 0) return FrequencyError(rxName, freq, kMsgOutOfRange, band, chinese);
  if (int msg = CommitCell(table, row, kColRx, FormatMHz(rx, 5), band, chinese))
    return FrequencyError(rxName, FormatMHz(rx, 5), msg, band, chinese);
  if (tx <= 0) {
    table.ClearRow(row);
    return FrequencyError(txName, FormatMHz(0, 5), kMsgOutOfRange, band, chinese);
  }
  if (int msg = CommitCell(table, row, kColTx, FormatMHz(tx, 5), band, chinese)) {
    table.ClearRow(row);
    return FrequencyError(txName, FormatMHz(tx, 5), msg, band, chinese);
  }
  table.at(row, kColDecode) = decode;
  table.at(row, kColEncode) = encode;
  table.at(row, kColPower) = ListText(kColPower, power, chinese);
  table.at(row, kColScanAdd) = ListText(kColScanAdd, skip == "S" ? 1 : 0, chinese);
  table.at(row, kColBusyLock) = busyLock;
  table.at(row, kColWidth) = ListText(kColWidth, width, chinese);
  return {};
}

bool ImportChirp(const CsvRecords& csv, const BandState& band, bool chinese, ChannelListImport& result,
                 std::string& error) {
  std::map<std::string, std::size_t> columns;
  const auto& header = csv.rows[0];
  for (std::size_t i = 0; i < header.size(); ++i) columns.emplace(Trim(header[i]), i);
  for (const char* name : kChirpRequired)
    if (!columns.count(name)) {
      error = T(chinese, std::string("line 1: the header has no column ") + name,
                std::string("第 1 行：表头缺少列 ") + name);
      return false;
    }

  // Wattages: the largest in the file is High, any other Low.
  double highWatts = -1;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    const std::string p = ChirpRow(columns, csv.rows[i]).Get("Power");
    if (p != "High" && p != "Low") highWatts = std::max(highWatts, Wattage(p));
  }

  // Locations: a row names its channel, counted from 0 when any row says 0
  // (as files numbered from 0 do), else from 1. Rows without one take the
  // lowest channels no row names, in file order.
  const std::size_t count = csv.rows.size();
  std::vector<long> location(count, -1);  // -1: none, -2: not a number
  bool fromZero = false;
  for (std::size_t i = 1; i < count; ++i) {
    const std::string text = ChirpRow(columns, csv.rows[i]).Get("Location");
    if (text.empty() || csv.rows[i].size() != header.size()) continue;
    const bool digits = text.size() <= 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    location[i] = digits ? std::atol(text.c_str()) : -2;
    if (location[i] == 0) fromZero = true;
  }
  std::array<bool, kTableRows + 2> named{}, used{};
  auto channelOf = [&](long loc) { return fromZero ? loc + 1 : loc; };
  for (std::size_t i = 1; i < count; ++i)
    if (const long ch = channelOf(location[i]); location[i] >= 0 && ch >= 1 && ch <= kTableRows)
      named[static_cast<std::size_t>(ch)] = true;

  const ChannelTable current = result.table;
  result.table = ChannelTable{};
  for (std::size_t i = 1; i < count; ++i) {
    const auto& fields = csv.rows[i];
    const int line = csv.lines[i];
    auto refuse = [&](const std::string& reason) { result.refused.push_back({line, reason, {}}); };
    if (fields.size() != header.size()) {
      refuse(T(chinese, "has " + std::to_string(fields.size()) + " fields, the header " + std::to_string(header.size()),
               "有 " + std::to_string(fields.size()) + " 个字段，表头有 " + std::to_string(header.size()) + " 个"));
      continue;
    }
    int row = 0;
    if (location[i] == -2) {
      const std::string text = ChirpRow(columns, fields).Get("Location");
      refuse(T(chinese, "Location " + Quoted(text, false) + " is not a channel number",
               "Location " + Quoted(text, true) + " 不是信道号"));
      continue;
    }
    if (location[i] >= 0) {
      const long ch = channelOf(location[i]);
      row = ch >= 1 && ch <= kTableRows ? static_cast<int>(ch) : kTableRows + 1;
    } else {
      for (row = 1; row <= kTableRows && (named[static_cast<std::size_t>(row)] || used[static_cast<std::size_t>(row)]); ++row) {
      }
    }
    if (row > kTableRows) {
      refuse(T(chinese, "more than 16 channels: this radio has 16", "超过 16 个信道：本机只有 16 个信道"));
      continue;
    }
    if (used[static_cast<std::size_t>(row)]) {
      refuse(T(chinese, "Location " + std::to_string(location[i]) + " is given twice",
               "Location " + std::to_string(location[i]) + " 出现了两次"));
      continue;
    }
    used[static_cast<std::size_t>(row)] = true;
    const std::string busy = current.RowEmpty(row) || current.at(row, kColBusyLock).empty()
                                 ? ListText(kColBusyLock, 0, chinese)
                                 : current.at(row, kColBusyLock);
    ChannelTable trial = result.table;
    if (RowError e = ChirpChannel(ChirpRow(columns, fields), highWatts, band, chinese, trial, row, busy)) {
      refuse(e.reason);
      continue;
    }
    result.table = trial;
    ++result.taken;
  }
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
  if (text.empty() || ListIndex(kColDecode, text) == 0) return t;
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

std::vector<std::string> ChirpRowOf(const ChannelTable& table, int row, int location) {
  std::map<std::string, std::string> f = {{"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},  {"DtcsCode", "023"},
                                          {"RxDtcsCode", "023"}, {"DtcsPolarity", "NN"}, {"CrossMode", "Tone->Tone"}};
  f["Location"] = std::to_string(location);
  std::int64_t rx = 0, tx = 0;
  bool exact = true;
  ParseUnits(table.at(row, kColRx), 5, rx, exact);
  f["Frequency"] = FormatMHz(rx, 6);
  if (table.at(row, kColTx).empty() || !ParseUnits(table.at(row, kColTx), 5, tx, exact)) {
    f["Duplex"] = "off";
    f["Offset"] = FormatMHz(0, 6);
  } else {
    f["Duplex"] = tx == rx ? "" : tx > rx ? "+" : "-";
    f["Offset"] = FormatMHz(tx > rx ? tx - rx : rx - tx, 6);
  }
  f["TStep"] = rx % 500 == 0 ? "5.00" : "6.25";

  const ToneCell enc = ReadToneCell(table.at(row, kColEncode)), dec = ReadToneCell(table.at(row, kColDecode));
  if (enc.kind == ToneCell::Ctcss) f["rToneFreq"] = enc.value;
  if (dec.kind == ToneCell::Ctcss) f["cToneFreq"] = dec.value;
  if (enc.kind == ToneCell::Dcs) f["DtcsCode"] = enc.value;
  if (dec.kind == ToneCell::Dcs) f[enc.kind == ToneCell::Dcs && enc.value == dec.value ? "DtcsCode" : "RxDtcsCode"] = dec.value;
  f["DtcsPolarity"] = std::string(1, enc.polarity) + dec.polarity;
  std::string tone;
  if (enc.kind == ToneCell::None && dec.kind == ToneCell::None) tone = "";
  else if (enc.kind == ToneCell::Ctcss && dec.kind == ToneCell::None) tone = "Tone";
  else if (enc.kind == ToneCell::Ctcss && dec.kind == ToneCell::Ctcss && enc.value == dec.value) tone = "TSQL";
  else if (enc.kind == ToneCell::Dcs && dec.kind == ToneCell::Dcs && enc.value == dec.value) tone = "DTCS";
  else {
    tone = "Cross";
    auto name = [](const ToneCell& t) { return t.kind == ToneCell::Ctcss ? "Tone" : t.kind == ToneCell::Dcs ? "DTCS" : ""; };
    f["CrossMode"] = std::string(name(enc)) + "->" + name(dec);
  }
  f["Tone"] = tone;
  f["Mode"] = ListIndex(kColWidth, table.at(row, kColWidth)) == 1 ? "NFM" : "FM";
  f["Skip"] = ListIndex(kColScanAdd, table.at(row, kColScanAdd)) == 0 ? "" : "S";
  f["Power"] = ListIndex(kColPower, table.at(row, kColPower)) == 1 ? "Low" : "High";
  std::vector<std::string> out;
  for (const auto& c : ChirpColumnList()) out.push_back(f[c]);
  return out;
}

}  // namespace

std::string CsvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

bool SplitCsv(const std::string& input, CsvRecords& out, std::string& error, bool chinese) {
  std::string_view text = input;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  out = CsvRecords{};
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  int line = 1, recordLine = 1;
  auto endRecord = [&] {
    record.push_back(field);
    if (!(record.size() == 1 && record[0].empty() && !fieldStarted)) {  // a blank line is no record
      out.rows.push_back(record);
      out.lines.push_back(recordLine);
    }
    record.clear();
    field.clear();
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // ends with the '\n'
    } else if (c == '\n' || c == '\r') {
      endRecord();
      recordLine = ++line;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) {
    error = T(chinese, "line " + std::to_string(recordLine) + ": a quoted field is not closed",
              "第 " + std::to_string(recordLine) + " 行：引号内的字段没有结束");
    return false;
  }
  if (!field.empty() || !record.empty() || fieldStarted) endRecord();
  return true;
}

std::optional<ChannelListLayout> DetectLayout(const std::vector<std::string>& header) {
  if (IsOwnHeader(header)) return ChannelListLayout::Own;
  if (IsChirpHeader(header)) return ChannelListLayout::Chirp;
  return std::nullopt;
}

bool ImportChannelList(const std::string& csvText, const ChannelTable& current, const BandState& band, bool chinese,
                       ChannelListImport& result, std::string& error) {
  result = ChannelListImport{};
  result.table = current;
  CsvRecords csv;
  if (!SplitCsv(csvText, csv, error, chinese)) return false;
  const auto layout = csv.rows.empty() ? std::nullopt : DetectLayout(csv.rows[0]);
  if (!layout) {
    error = T(chinese,
              "line 1: the header is neither this program's (" + ColumnTitleLine(false, ",") +
                  ") nor the multi-radio layout (Location,Name,Frequency,Duplex,Offset,Tone,...)",
              "第 1 行：表头既不是本程序的格式（" + ColumnTitleLine(true, ",") +
                  "），也不是多机型格式（Location,Name,Frequency,Duplex,Offset,Tone,...）");
    return false;
  }
  result.layout = *layout;
  if (*layout == ChannelListLayout::Chirp) return ImportChirp(csv, band, chinese, result, error);
  ImportOwn(csv, band, chinese, result);
  return true;
}

std::string ExportChannelList(const ChannelTable& table, ChannelListLayout layout) {
  std::string out;
  if (layout == ChannelListLayout::Own) {
    out = ColumnTitleLine(false, ",") + "\n";
    for (int row = 1; row <= kTableRows; ++row) {
      out += std::to_string(row);
      for (int col = 1; col <= kTableCols; ++col) out += "," + CsvField(table.at(row, col));
      out += "\n";
    }
    return out;
  }
  for (const auto& c : ChirpColumnList()) out += (out.empty() ? "" : ",") + c;
  out += "\n";
  for (int row = 1; row <= kTableRows; ++row) {
    if (table.at(row, kColRx).empty()) continue;
    std::string line;
    for (const auto& field : ChirpRowOf(table, row, row)) line += (line.empty() ? "" : ",") + CsvField(field);
    out += line + "\n";
  }
  return out;
}

const std::vector<std::string>& ChirpColumns() { return ChirpColumnList(); }

std::vector<int> ChannelsWithBusyLock(const ChannelTable& table) {
  std::vector<int> rows;
  for (int row = 1; row <= kTableRows; ++row)
    if (!table.at(row, kColRx).empty() && ListIndex(kColBusyLock, table.at(row, kColBusyLock)) > 0) rows.push_back(row);
  return rows;
}

std::string ChannelNumberList(const std::vector<int>& rows) {
  std::string out;
  for (int row : rows) out += (out.empty() ? "" : ", ") + std::to_string(row);
  return out;
}

bool ReadChannelListFile(const std::filesystem::path& path, std::string& text, std::string& error, bool chinese) {
  return ReadWholeFile(path, kMaxChannelListBytes, text, error, chinese);
}

}  // namespace vl614
