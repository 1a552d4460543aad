// Channel lists in CSV: the multi-radio layout's mapping and refusals, this
// program's own layout, and export.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "model/CellEdit.h"
#include "model/ChannelList.h"

using namespace vl614;

namespace {

using Fields = std::map<std::string, std::string>;

// Every multi-radio column; a later refusal shows the header has 21 of them.
const std::vector<std::string> kFull = ChirpColumns();
// Older files: no RxDtcsCode and CrossMode (19 columns).
const std::vector<std::string> k19 = {"Location", "Name",      "Frequency", "Duplex",   "Offset",
                                      "Tone",     "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity",
                                      "Mode",     "TStep",     "Skip",      "Power",    "Comment",
                                      "URCALL",   "RPT1CALL",  "RPT2CALL",  "DVCODE"};
// Files ending at Comment, without Power.
const std::vector<std::string> kNoPower = {"Location",  "Name",     "Frequency",    "Duplex",     "Offset",
                                           "Tone",      "rToneFreq", "cToneFreq",   "DtcsCode",   "DtcsPolarity",
                                           "RxDtcsCode", "CrossMode", "Mode",        "TStep",      "Skip",
                                           "Comment"};

// Values each generated row gets unless a case overrides them. Columns absent here come out empty,
// because Line reads them through map operator[], which inserts an empty string.
Fields Defaults() {
  return {{"Frequency", "146.520000"}, {"Offset", "0.000000"}, {"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},
          {"DtcsCode", "023"},         {"DtcsPolarity", "NN"},  {"RxDtcsCode", "023"}, {"CrossMode", "Tone->Tone"},
          {"Mode", "FM"},              {"TStep", "5.00"},       {"Power", "High"}};
}

// Builds one CRLF-ended row in the given column order. Location is set from the argument after the
// overrides, so a case cannot change it.
std::string Line(const std::vector<std::string>& columns, int location, const Fields& overrides) {
  Fields f = Defaults();
  for (const auto& [k, v] : overrides) f[k] = v;
  f["Location"] = std::to_string(location);
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "," : "") + f[columns[i]];
  return line + "\r\n";
}

std::string File(const std::vector<std::string>& columns, const std::vector<Fields>& rows, int firstLocation = 0) {
  std::string text;
  for (std::size_t i = 0; i < columns.size(); ++i) text += (i ? "," : "") + columns[i];
  text += "\r\n";
  for (std::size_t i = 0; i < rows.size(); ++i) text += Line(columns, firstLocation + static_cast<int>(i), rows[i]);
  return text;
}

// The import itself must succeed; rows it refuses are reported in result.refused, not through the
// return value. The current table defaults to empty, and the default band is used.
ChannelListImport Import(const std::string& text, const ChannelTable& current = {}, bool chinese = false) {
  ChannelListImport result;
  std::string error;
  EXPECT_TRUE(ImportChannelList(text, current, BandState{}, LanguageOf(chinese), result, error)) << error;
  return result;
}

std::string Row(const ChannelTable& t, int row) {
  std::string s;
  for (int c = 1; c <= kTableCols; ++c) s += (c > 1 ? "|" : "") + t.at(row, c);
  return s;
}

}  // namespace

TEST(ChannelList, MultiRadioRowsMapToTheChannelCells) {
  struct Case {
    const char* what;
    std::vector<std::string> columns;
    Fields fields;
    const char* row;  // Rx|Tx|Dec|Enc|Power|Scan|Busy|W/N
  };
  const Case cases[] = {
      {"plain simplex", kFull, {}, "146.52000|146.52000|None|None|High|Yes|Off|Wide"},
      {"Duplex +", kFull, {{"Duplex", "+"}, {"Offset", "0.600000"}},
       "146.52000|147.12000|None|None|High|Yes|Off|Wide"},
      {"Duplex -", kFull, {{"Duplex", "-"}, {"Offset", "0.600000"}},
       "146.52000|145.92000|None|None|High|Yes|Off|Wide"},
      {"Duplex split: Offset is Tx", kFull, {{"Duplex", "split"}, {"Offset", "150.006250"}},
       "146.52000|150.00625|None|None|High|Yes|Off|Wide"},
      {"6.25 kHz step", kFull, {{"Frequency", "145.006250"}}, "145.00625|145.00625|None|None|High|Yes|Off|Wide"},
      {"Tone sends rToneFreq", kFull, {{"Tone", "Tone"}, {"rToneFreq", "100.0"}, {"cToneFreq", "67.0"}},
       "146.52000|146.52000|None|100.0|High|Yes|Off|Wide"},
      {"TSQL: cToneFreq both ways", kFull, {{"Tone", "TSQL"}, {"rToneFreq", "100.0"}, {"cToneFreq", "123.0"}},
       "146.52000|146.52000|123.0|123.0|High|Yes|Off|Wide"},
      {"DTCS NN", kFull, {{"Tone", "DTCS"}, {"DtcsCode", "023"}},
       "146.52000|146.52000|D023N|D023N|High|Yes|Off|Wide"},
      {"DTCS RN: first letter Tx", kFull, {{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"DtcsPolarity", "RN"}},
       "146.52000|146.52000|D754N|D754I|High|Yes|Off|Wide"},
      {"DTCS NR: second letter Rx", kFull, {{"Tone", "DTCS"}, {"DtcsCode", "411"}, {"DtcsPolarity", "NR"}},
       "146.52000|146.52000|D411I|D411N|High|Yes|Off|Wide"},
      {"Cross Tone->Tone", kFull,
       {{"Tone", "Cross"}, {"CrossMode", "Tone->Tone"}, {"rToneFreq", "100.0"}, {"cToneFreq", "123.0"}},
       "146.52000|146.52000|123.0|100.0|High|Yes|Off|Wide"},
      {"Cross Tone->DTCS", kFull,
       {{"Tone", "Cross"}, {"CrossMode", "Tone->DTCS"}, {"rToneFreq", "100.0"}, {"RxDtcsCode", "155"},
        {"DtcsPolarity", "NR"}},
       "146.52000|146.52000|D155I|100.0|High|Yes|Off|Wide"},
      {"Cross DTCS->Tone", kFull,
       {{"Tone", "Cross"}, {"CrossMode", "DTCS->Tone"}, {"DtcsCode", "023"}, {"DtcsPolarity", "RN"},
        {"cToneFreq", "88.5"}},
       "146.52000|146.52000|88.5|D023I|High|Yes|Off|Wide"},
      {"Cross DTCS->", kFull, {{"Tone", "Cross"}, {"CrossMode", "DTCS->"}, {"DtcsCode", "411"}},
       "146.52000|146.52000|None|D411N|High|Yes|Off|Wide"},
      {"Cross ->Tone", kFull, {{"Tone", "Cross"}, {"CrossMode", "->Tone"}, {"cToneFreq", "67.0"}},
       "146.52000|146.52000|67.0|None|High|Yes|Off|Wide"},
      {"Cross ->DTCS", kFull,
       {{"Tone", "Cross"}, {"CrossMode", "->DTCS"}, {"RxDtcsCode", "023"}, {"DtcsPolarity", "NR"}},
       "146.52000|146.52000|D023I|None|High|Yes|Off|Wide"},
      {"Cross DTCS->DTCS uses RxDtcsCode", kFull,
       {{"Tone", "Cross"}, {"CrossMode", "DTCS->DTCS"}, {"DtcsCode", "023"}, {"RxDtcsCode", "754"},
        {"DtcsPolarity", "NR"}},
       "146.52000|146.52000|D754I|D023N|High|Yes|Off|Wide"},
      {"19 columns: Cross without CrossMode is Tone->Tone", k19,
       {{"Tone", "Cross"}, {"rToneFreq", "100.0"}, {"cToneFreq", "123.0"}},
       "146.52000|146.52000|123.0|100.0|High|Yes|Off|Wide"},
      {"19 columns: DTCS", k19, {{"Tone", "DTCS"}, {"DtcsCode", "155"}, {"DtcsPolarity", "RR"}},
       "146.52000|146.52000|D155I|D155I|High|Yes|Off|Wide"},
      {"a DCS code written without leading zero", kFull, {{"Tone", "DTCS"}, {"DtcsCode", "23"}},
       "146.52000|146.52000|D023N|D023N|High|Yes|Off|Wide"},
      {"tone written with two decimals", kFull, {{"Tone", "Tone"}, {"rToneFreq", "88.50"}},
       "146.52000|146.52000|None|88.5|High|Yes|Off|Wide"},
      {"Mode NFM is Narrow", kFull, {{"Mode", "NFM"}}, "146.52000|146.52000|None|None|High|Yes|Off|Narrow"},
      {"Skip S is Scan Add No", kFull, {{"Skip", "S"}}, "146.52000|146.52000|None|None|High|No|Off|Wide"},
      {"Skip P is scanned", kFull, {{"Skip", "P"}}, "146.52000|146.52000|None|None|High|Yes|Off|Wide"},
      {"Power Low", kFull, {{"Power", "Low"}}, "146.52000|146.52000|None|None|Low|Yes|Off|Wide"},
      {"no Power column: High", kNoPower, {}, "146.52000|146.52000|None|None|High|Yes|Off|Wide"},
      {"the only wattage is the largest: High", kFull, {{"Power", "0.5W"}},
       "146.52000|146.52000|None|None|High|Yes|Off|Wide"},
  };
  // Channel 2 must stay empty, so the single row filled only its own channel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = Import(File(c.columns, {c.fields}));
    EXPECT_EQ(result.layout, ChannelListLayout::Chirp);
    EXPECT_TRUE(result.refused.empty()) << (result.refused.empty() ? "" : result.refused[0].reason);
    EXPECT_EQ(Row(result.table, 1), c.row);
    EXPECT_TRUE(result.table.RowEmpty(2));
  }
}

// Each reason is matched as a prefix of what the import reports. Traced: 146.52 + 40 = 186.52 lies
// above 174, and 146.52 - 0.601 = 145.919 is on neither step.
TEST(ChannelList, MultiRadioRefusalsNameTheLineAndReason) {
  struct Case {
    Fields fields;
    const char* reason;
  };
  const Case cases[] = {
      {{{"Frequency", "440.000000"}}, "Rx 440.00000 MHz is outside the band 136 - 174 MHz"},
      {{{"Frequency", "146.521000"}}, "Rx 146.52100 MHz is not on a 5 kHz or 6.25 kHz step"},
      {{{"Frequency", "146.5200001"}}, "Rx 146.5200001 MHz is not on a 5 kHz or 6.25 kHz step"},
      {{{"Frequency", "abc"}}, "Frequency 'abc' is not a number"},
      {{{"Frequency", ""}}, "no Frequency"},
      {{{"Duplex", "+"}, {"Offset", "40.000000"}}, "Tx 186.52000 MHz is outside the band 136 - 174 MHz"},
      {{{"Duplex", "-"}, {"Offset", "0.601000"}}, "Tx 145.91900 MHz is not on a 5 kHz or 6.25 kHz step"},
      {{{"Duplex", "split"}, {"Offset", "x"}}, "Offset 'x' is not a frequency"},
      {{{"Duplex", "off"}}, "Duplex off (receive only): every channel of this radio transmits"},
      {{{"Duplex", "minus"}}, "Duplex 'minus' is not '', +, -, split or off"},
      {{{"Mode", "AM"}}, "Mode 'AM': this radio has only FM and NFM"},
      {{{"Mode", "DV"}}, "Mode 'DV': this radio has only FM and NFM"},
      {{{"Mode", "WFM"}}, "Mode 'WFM': this radio has only FM and NFM"},
      {{{"Tone", "Tone"}, {"rToneFreq", "69.3"}}, "rToneFreq: this radio has no tone '69.3' Hz"},
      {{{"Tone", "TSQL"}, {"cToneFreq", "254.1"}}, "cToneFreq: this radio has no tone '254.1' Hz"},
      {{{"Tone", "DTCS"}, {"DtcsCode", "024"}}, "DtcsCode: this radio has no DCS code '024'"},
      {{{"Tone", "DTCS"}, {"DtcsCode", "999"}}, "DtcsCode: this radio has no DCS code '999'"},
      {{{"Tone", "Cross"}, {"CrossMode", "->DTCS"}, {"RxDtcsCode", "12"}},
       "RxDtcsCode: this radio has no DCS code '12'"},
      {{{"Tone", "DTCS"}, {"DtcsPolarity", "NX"}}, "DtcsPolarity 'NX' is not NN, NR, RN or RR"},
      {{{"Tone", "Tonal"}}, "Tone 'Tonal' is not '', Tone, TSQL, DTCS or Cross"},
      {{{"Tone", "Cross"}, {"CrossMode", "Tone->DTCS->Tone"}}, "CrossMode 'Tone->DTCS->Tone' is not one"},
      {{{"Tone", "Cross"}, {"CrossMode", "->"}}, "CrossMode '->' is not one"},
      {{{"Skip", "X"}}, "Skip 'X' is not '', S or P"},
      {{{"Power", "Mid"}}, "Power 'Mid' is neither High, Low nor a wattage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // A good row first: a refused row leaves its channel empty, the next good
    // row goes to the channel its Location names.
    const auto result = Import(File(kFull, {{}, c.fields, {{"Frequency", "147.000000"}}}));
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].line, 3);
    EXPECT_EQ(result.refused[0].reason.rfind(c.reason, 0), 0u) << result.refused[0].reason;
    EXPECT_EQ(result.taken, 2);
    EXPECT_TRUE(result.table.RowEmpty(2));
    EXPECT_EQ(result.table.at(3, kColRx), "147.00000");
  }
}

TEST(ChannelList, MultiRadioFileShapes) {
  // By column names: the same row in another column order.
  std::vector<std::string> shuffled = kFull;
  // Reversing puts Location last and DVCODE first; the swap brings Location back to the front.
  std::reverse(shuffled.begin(), shuffled.end());
  std::swap(shuffled[0], shuffled.back());  // Location stays first
  const Fields dtcs = {{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"DtcsPolarity", "RN"}, {"Mode", "NFM"}};
  EXPECT_EQ(Row(Import(File(shuffled, {dtcs})).table, 1), Row(Import(File(kFull, {dtcs})).table, 1));

  // Location from 0 or from 1, rows fill 1-16 in file order, the rest empty.
  ChannelTable full;
  // All 16 channels hold 150 MHz before the import, so rows 3-16 being empty afterwards shows the
  // import replaces the whole table.
  for (int r = 1; r <= kTableRows; ++r) CommitCell(full, r, kColRx, "150", BandState{}, Language::English);
  for (int first : {0, 1}) {
    const auto result = Import(File(kFull, {{{"Frequency", "145.000000"}}, {{"Frequency", "146.000000"}}}, first),
                               full);
    EXPECT_EQ(result.table.at(1, kColRx), "145.00000");
    EXPECT_EQ(result.table.at(2, kColRx), "146.00000");
    for (int r = 3; r <= kTableRows; ++r) EXPECT_TRUE(result.table.RowEmpty(r)) << r;
  }

  // Wattages: the largest in the file is High, every other Low.
  const auto watts = Import(File(kFull, {{{"Power", "5.0W"}}, {{"Power", "1.0W"}}, {{"Power", "0.5 W"}}}));
  // 5.0W is the largest wattage, so only it maps to High; 1.0W and "0.5 W", space included, map to
  // Low.
  EXPECT_EQ(watts.table.at(1, kColPower), "High");
  EXPECT_EQ(watts.table.at(2, kColPower), "Low");
  EXPECT_EQ(watts.table.at(3, kColPower), "Low");

  // More than 16 rows: rows 17 on are refused.
  std::vector<Fields> many(18);
  const auto over = Import(File(kFull, many));
  EXPECT_EQ(over.taken, 16);
  ASSERT_EQ(over.refused.size(), 2u);
  EXPECT_EQ(over.refused[0].line, 18);
  EXPECT_EQ(over.refused[0].reason, "more than 16 channels: this radio has 16");

  // A row with another number of fields than the header.
  const auto shortRow = Import(File(kFull, {}) + "0,,146.52,,0\r\n");
  // A row of 5 fields against the 21-column header is refused on its own.
  ASSERT_EQ(shortRow.refused.size(), 1u);
  EXPECT_EQ(shortRow.refused[0].reason, "has 5 fields, the header 21");

  // Reasons in Chinese.
  const auto zh = Import(File(kFull, {{{"Mode", "AM"}}, {}}), {}, true);
  // The Mode AM row at Location 0 is refused with a Chinese reason. The good row at Location 1
  // lands in channel 2, with Chinese list texts for W/N and Decode.
  ASSERT_EQ(zh.refused.size(), 1u);
  EXPECT_EQ(zh.refused[0].reason, "Mode “AM”：本机只有 FM 和 NFM");
  EXPECT_EQ(zh.table.at(2, kColWidth), "宽");  // the good row at Location 1
  EXPECT_EQ(zh.table.at(2, kColDecode), "无");
}

TEST(ChannelList, UnusableFilesTakeNothing) {
  struct Case {
    std::string text;
    const char* error;
  };
  std::string noMode;
  for (const auto& c : kFull)
    if (c != "Mode") noMode += (noMode.empty() ? "" : ",") + c;
  const Case cases[] = {
      {"", "line 1: the header is neither"},
      {"Channel,Freq\n1,146.52\n", "line 1: the header is neither"},
      {noMode + "\n", "line 1: the header has no column Mode"},
      {File(kFull, {}) + "0,\"open", "line 2: a quoted field is not closed"},
  };
  for (const Case& c : cases) {
    ChannelListImport result;
    std::string error;
    EXPECT_FALSE(ImportChannelList(c.text, {}, BandState{}, Language::English, result, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(ChannelList, OwnLayoutTypesIntoNamedChannelsAndListsBadRows) {
  ChannelTable current;
  CommitCell(current, 3, kColRx, "150", BandState{}, Language::English);
  const std::string text =
      "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n"
      "5,146.52,,D023N,67.0,低,Yes,,Narrow\n"  // either language's list texts
      "3,,,,,,,,\n"                              // deletes channel 3
      "7,440,,,,,,,\n"                           // out of the band
      "8,146.52,,Maybe,,,,,\n"                   // not a list value
      "5,146.52,,,,,,,\n"                        // twice
      "17,146.52,,,,,,,\n"
      "9,146.52\n";
  const auto result = Import(text, current);
  EXPECT_EQ(result.layout, ChannelListLayout::Own);
  EXPECT_EQ(Row(result.table, 5), "146.52000|146.52000|D023N|67.0|Low|Yes|Off|Narrow");
  EXPECT_TRUE(result.table.RowEmpty(3));
  EXPECT_EQ(result.taken, 2);
  std::string refused;
  for (const auto& r : result.refused) refused += std::to_string(r.line) + " " + r.reason + "\n";
  EXPECT_EQ(refused,
            "4 Rx Frequency: '440': Out of range,please input again.\n"
            "5 QT/DQT Dec: 'Maybe' is not one of the values this column offers\n"
            "6 CH: channel 5 is given twice\n"
            "7 CH: '17' is not a channel number 1-16\n"
            "8 expected 9 fields, found 2\n");
}

// Nine channels, each pairing decode and encode differently, are exported in both layouts and must
// read back to the same table.
TEST(ChannelList, ExportsReadBackToTheSameTable) {
  ChannelTable table;
  const BandState band;
  auto put = [&](int row, const char* rx, const char* tx, const char* dec, const char* enc, const char* power,
                 const char* scan, const char* width) {
    CommitCell(table, row, kColRx, rx, band, Language::English);
    CommitCell(table, row, kColTx, tx, band, Language::English);
    for (auto [col, v] : {std::pair{kColDecode, dec}, {kColEncode, enc}, {kColPower, power}, {kColScanAdd, scan},
                          {kColWidth, width}})
      CommitCell(table, row, col, v, band, Language::English);
  };
  put(1, "146.52", "146.52", "None", "None", "High", "Yes", "Wide");
  put(2, "145.5", "146.1", "None", "100.0", "Low", "No", "Narrow");
  put(3, "147.3", "146.7", "123.0", "123.0", "High", "Yes", "Wide");
  put(4, "150.00625", "150.00625", "D754I", "D754N", "High", "Yes", "Wide");
  put(5, "151", "151", "D023N", "100.0", "High", "Yes", "Wide");
  put(6, "152", "152", "67.0", "None", "High", "Yes", "Wide");
  put(7, "153", "153", "D155I", "D023N", "High", "Yes", "Wide");
  put(8, "154", "154", "100.0", "123.0", "High", "Yes", "Wide");
  put(9, "155", "155", "None", "D411N", "High", "Yes", "Wide");

  const std::string chirp = ExportChannelList(table, ChannelListLayout::Chirp);
  EXPECT_EQ(chirp.substr(0, chirp.find('\n')),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
            "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
  // Traced: row 2, Rx 145.5 and Tx 146.1, becomes Duplex + with Offset 0.6, Tone with rToneFreq
  // 100.0, NFM for Narrow, Skip S for Scan Add No and Power Low. Row 4's D754I decode and D754N
  // encode give DTCS 754 with polarity NR at TStep 6.25. Row 7's D155I decode and D023N encode
  // need Cross DTCS->DTCS with DtcsCode 023 and RxDtcsCode 155. Unused tone fields carry 88.5 and
  // 023.
  EXPECT_NE(chirp.find("\n2,,145.500000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,\n"),
            std::string::npos)
      << chirp;
  EXPECT_NE(chirp.find("\n4,,150.006250,,0.000000,DTCS,88.5,88.5,754,NR,023,Tone->Tone,FM,6.25,,High,,,,,\n"),
            std::string::npos)
      << chirp;
  EXPECT_NE(chirp.find("\n7,,153.000000,,0.000000,Cross,88.5,88.5,023,NR,155,DTCS->DTCS,FM,5.00,,High,,,,,\n"),
            std::string::npos)
      << chirp;
  const auto back = Import(chirp);
  EXPECT_TRUE(back.refused.empty());
  EXPECT_EQ(back.table, table);

  const auto own = Import(ExportChannelList(table, ChannelListLayout::Own));
  EXPECT_EQ(own.layout, ChannelListLayout::Own);
  EXPECT_EQ(own.table, table);
}

// This program's layout, as both the tool and the desktop read it: a
// frequency cell must be one whole plain number.
TEST(ChannelList, OwnLayoutFrequencyCellsAreWholePlainNumbers) {
  const std::string header = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";
  struct Case {
    const char* row;
    const char* rx;      // channel 1's Rx after the import, when taken
    const char* reason;  // the refusal's start, when refused
  } cases[] = {
      {"1,146.525,,None,None,High,No,Off,Wide", "146.52500", nullptr},
      {"1,+146.525,146.525,None,None,High,No,Off,Wide", "146.52500", nullptr},
      {"1, 146.52500 ,,,,,,,", "146.52500", nullptr},
      {"1,\"146,52500\",\"146,52500\",None,None,High,No,Off,Wide", nullptr,
       "Rx Frequency: '146,52500' is not a frequency in MHz"},
      {"1,146.525abc,146.525abc,None,None,High,No,Off,Wide", nullptr,
       "Rx Frequency: '146.525abc' is not a frequency in MHz"},
      {"1,1.46525e2,1.46525e2,None,None,High,No,Off,Wide", nullptr,
       "Rx Frequency: '1.46525e2' is not a frequency in MHz"},
      {"1,146.525,146.525 MHz,,,,,,", nullptr, "Tx Frequency: '146.525 MHz' is not a frequency in MHz"},
      {"1,146..5,,,,,,,", nullptr, "Rx Frequency: '146..5' is not a frequency"},
      {"1,.,,,,,,,", nullptr, "Rx Frequency: '.' is not a frequency"},
      {"1,146,52500,,,,,,,", nullptr, "expected 9 fields, found 10 (a frequency written with a decimal comma"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto result = Import(header + c.row + "\n");
    if (c.rx) {
      EXPECT_TRUE(result.refused.empty()) << result.refused[0].reason;
      EXPECT_EQ(result.table.at(1, kColRx), c.rx);
    } else {
      ASSERT_EQ(result.refused.size(), 1u);
      EXPECT_EQ(result.refused[0].line, 2);
      EXPECT_EQ(result.refused[0].reason.rfind(c.reason, 0), 0u) << result.refused[0].reason;
      EXPECT_TRUE(result.table.RowEmpty(1));
    }
  }
}

// A multi-radio list names its channels by Location; Busy Lock, which it
// cannot carry, stays as the table has it.
TEST(ChannelList, MultiRadioRowsGoToTheirLocation) {
  struct Case {
    const char* name;
    std::vector<std::string> locations;  // one row each, frequencies 145, 146, ... MHz
    std::vector<int> channels;           // where each row lands; 0 when refused
  } cases[] = {
      {"from 1", {"5", "1"}, {5, 1}},
      {"from 0", {"4", "0"}, {5, 1}},
      {"none: fill from 1", {"", ""}, {1, 2}},
      {"none: fill around the named ones", {"", "1", ""}, {2, 1, 3}},
      {"given twice", {"3", "3"}, {3, 0}},
      {"beyond 16", {"17", "2"}, {0, 2}},
      {"not a number", {"x", "2"}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (std::size_t i = 0; i < kFull.size(); ++i) text += (i ? "," : "") + kFull[i];
    text += "\n";
    for (std::size_t i = 0; i < c.locations.size(); ++i) {
      std::string line = Line(kFull, 0, {{"Frequency", std::to_string(145 + i) + ".000000"}});
      // Line wrote Location 0 as the single character "0", so replacing the first character puts
      // in this case's Location, blank included.
      line.replace(0, 1, c.locations[i]);
      text += line;
    }
    const auto result = Import(text);
    int refused = 0;
    for (std::size_t i = 0; i < c.channels.size(); ++i) {
      if (c.channels[i] == 0) {
        ++refused;
        continue;
      }
      // Row i carries 145 + i MHz, which shows where it landed.
      EXPECT_EQ(result.table.at(c.channels[i], kColRx), std::to_string(145 + i) + ".00000") << "row " << i;
    }
    EXPECT_EQ(static_cast<int>(result.refused.size()), refused);
    EXPECT_EQ(result.taken, static_cast<int>(c.channels.size()) - refused);
  }
}

// Busy Lock has no column in the multi-radio layout. Channels 5 and 9 hold a value other than Off,
// while 12 keeps Off, so only 5 and 9 are listed.
TEST(ChannelList, MultiRadioExportReadsBackIntoItsChannelsAndKeepsBusyLock) {
  const BandState band;
  ChannelTable table;
  CommitCell(table, 5, kColRx, "146.52", band, Language::English);
  CommitCell(table, 5, kColBusyLock, "Carrier", band, Language::English);
  CommitCell(table, 9, kColRx, "147", band, Language::English);
  CommitCell(table, 9, kColBusyLock, "QT/DQT", band, Language::English);
  CommitCell(table, 12, kColRx, "148", band, Language::English);
  EXPECT_EQ(ChannelsWithBusyLock(table), (std::vector<int>{5, 9}));
  const std::string chirp = ExportChannelList(table, ChannelListLayout::Chirp);

  // Into the same table: nothing changes; the kept Busy Locks are listed.
  const auto same = Import(chirp, table);
  // Importing into the same table keeps its Busy Locks unchanged and reports which channels kept
  // one.
  EXPECT_TRUE(same.refused.empty());
  EXPECT_EQ(same.table, table);
  EXPECT_EQ(same.busyLockKept, (std::vector<int>{5, 9}));

  // Into an empty table: the same channels, Busy Lock Off (the file has none).
  const auto fresh = Import(chirp);
  // Into an empty table the channels come back, but Busy Lock is Off and none is reported kept.
  EXPECT_EQ(fresh.table.at(5, kColRx), "146.52000");
  EXPECT_EQ(fresh.table.at(5, kColBusyLock), "Off");
  EXPECT_TRUE(fresh.table.RowEmpty(4));
  EXPECT_TRUE(fresh.busyLockKept.empty());
}

TEST(ChannelList, ListFilesLargerThanTheLimitAreRefusedUnread) {
  // The process id in the name keeps this directory apart from other runs.
  const auto dir = std::filesystem::temp_directory_path() / ("vl614-list-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (std::uintmax_t size : {std::uintmax_t{kMaxChannelListBytes}, std::uintmax_t{kMaxChannelListBytes} + 1,
                              std::uintmax_t{256} << 20}) {
    const auto file = dir / "big.csv";
    { std::ofstream(file, std::ios::binary) << "CH"; }
    std::filesystem::resize_file(file, size);  // sparse: no data written
    std::string text, error;
    const bool ok = ReadChannelListFile(file, text, error, Language::English);
    // Exactly kMaxChannelListBytes is read. One byte more, and 256 MiB, are refused with the text
    // left empty and an error naming the limit and the file.
    EXPECT_EQ(ok, size <= kMaxChannelListBytes) << size;
    if (!ok) {
      EXPECT_TRUE(text.empty());
      EXPECT_NE(error.find("is larger than 1 MiB"), std::string::npos) << error;
      EXPECT_NE(error.find("big.csv"), std::string::npos) << error;
    }
  }
  std::filesystem::remove_all(dir);
}
