// The channel grid's clipboard and row commands against the table: copy,
// paste (a case table), fill, clear and swapping channels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/Messages.h"
#include "model/ChannelClipboard.h"
#include "model/MemoryMap.h"

using namespace vl614;

namespace {

const Language kEn = Language::English;
const Language kZh = Language::Chinese;

// Channels 1-3 in use, the rest empty.
ChannelTable Sample() {
  // Fills rows 1-3, columns 1-8 running from Rx to W/N; every other channel stays empty.
  ChannelTable t;
  const char* rows[3][8] = {
      {"146.52000", "146.52000", "None", "None", "High", "Yes", "Off", "Wide"},
      {"147.00000", "147.60000", "88.5", "88.5", "Low", "No", "Carrier", "Narrow"},
      {"150.00000", "150.00000", "D023N", "None", "High", "No", "Off", "Wide"},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 8; ++c) t.at(r + 1, c + 1) = rows[r][c];
  return t;
}

// Joins columns 1 to kTableCols with bars, so an empty channel reads as seven bars between eight
// empty cells.
std::string Row(const ChannelTable& t, int row) {
  std::string s;
  for (int c = 1; c <= kTableCols; ++c) s += (c > 1 ? "|" : "") + t.at(row, c);
  return s;
}

// Every cell of rows first to last, a whole-row selection.
std::vector<CellRef> Rows(int first, int last) {
  std::vector<CellRef> cells;
  for (int r = first; r <= last; ++r)
    for (int c = 1; c <= kTableCols; ++c) cells.push_back({r, c});
  return cells;
}

}  // namespace

// Copying whole rows adds a header line and a leading channel-number column. The Chinese header's
// first cell 信道 is six bytes of UTF-8, so the first seven bytes end at its tab.
TEST(ChannelClipboard, CopyOfWholeChannelsHasTheHeaderAndChannelNumbers) {
  const std::string text = CopyCells(Sample(), Rows(1, 2), kEn);
  EXPECT_EQ(text,
            "CH\tRx Frequency\tTx Frequency\tQT/DQT Dec\tQT/DQT Enc\tPower\tScan Add\tBusy Lock\tW/N\n"
            "1\t146.52000\t146.52000\tNone\tNone\tHigh\tYes\tOff\tWide\n"
            "2\t147.00000\t147.60000\t88.5\t88.5\tLow\tNo\tCarrier\tNarrow\n");
  EXPECT_EQ(CopyCells(Sample(), Rows(1, 1), kZh).substr(0, 7), "信道\t");
}

// A partial selection copies the rectangle spanning its cells, here 2 by 2 from {1,1} and {2,2},
// with no header and no channel numbers.
TEST(ChannelClipboard, CopyOfCellsIsTheirRectangleWithoutHeader) {
  EXPECT_EQ(CopyCells(Sample(), {{1, 1}, {2, 2}}, kEn), "146.52000\t146.52000\n147.00000\t147.60000\n");
  EXPECT_EQ(CopyCells(Sample(), {{2, 5}}, kEn), "Low\n");
}

// What a paste does: the text, the selection it goes into, and either the
// rows it leaves (channel: Rx|Tx|...) or the words its refusal must hold.
TEST(ChannelClipboard, PasteCases) {
  const std::string copied = CopyCells(Sample(), Rows(1, 3), kEn);
  const std::string copiedZh = CopyCells(Sample(), Rows(1, 3), kZh);
  const std::string noHeader = copied.substr(copied.find('\n') + 1);
  struct Case {
    const char* what;
    std::string text;
    std::vector<CellRef> at;
    std::vector<std::pair<int, std::string>> rows;  // expected rows after the paste
    std::vector<std::string> refusal;               // words of the error; empty: the paste succeeds
  };
  const std::string ch5 = "146.52000|146.52000|None|None|High|Yes|Off|Wide";
  const std::string ch7 = "150.00000|150.00000|D023N|None|High|No|Off|Wide";
  const Case cases[] = {
      {"tab text with header, into rows 5-7", copied, Rows(5, 7), {{5, ch5}, {7, ch7}}, {}},
      {"tab text with header, from one cell of CH 5", copied, {{5, 3}}, {{5, ch5}, {7, ch7}}, {}},
      {"Chinese header", copiedZh, Rows(5, 5), {{5, ch5}, {7, ch7}}, {}},
      {"no header, CH column left out", noHeader, Rows(5, 5), {{5, ch5}, {7, ch7}}, {}},
      {"comma text with header and CRLF",
       "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\r\n"
       "9,\"146.52000\",146.52000,None,None,High,Yes,Off,Wide\r\n",
       {{5, 1}},
       {{5, ch5}, {6, "|||||||"}},
       {}},
      {"header naming a few columns in another order", "Power\tRx Frequency\nLow\t150.00000\n", {{5, 1}},
       {{5, "150.00000|150.00000|None|None|Low|No|Off|Wide"}}, {}},
      {"cells without header from the selection's top-left", "Low\tYes\n", {{2, 5}, {3, 6}},
       {{2, "147.00000|147.60000|88.5|88.5|Low|Yes|Carrier|Narrow"}}, {}},
      {"Chinese list values into an English table", "低\t有\n", {{1, 5}},
       {{1, "146.52000|146.52000|None|None|Low|Yes|Off|Wide"}}, {}},
      {"one value fills a larger selection", "Narrow", {{1, 8}, {2, 8}, {3, 8}},
       {{1, "146.52000|146.52000|None|None|High|Yes|Off|Narrow"}, {3, "150.00000|150.00000|D023N|None|High|No|Off|Narrow"}},
       {}},
      {"blank cells at a line's end are no columns", "Low\t\t\t\t\n", {{1, 5}},
       {{1, "146.52000|146.52000|None|None|Low|Yes|Off|Wide"}}, {}},
      {"list value into an empty channel does nothing, as typing", "Low", {{9, 5}}, {{9, "|||||||"}}, {}},
      {"one refused cell: nothing changes", "146.52000\tHigh\n999.00000\tLow\n", {{5, 1}}, {},
       {"Nothing was changed", "CH 6 Rx Frequency", "Out of range"}},
      {"a value no column offers", "Loud", {{1, 5}}, {{1, "146.52000|146.52000|None|None|High|Yes|Off|Wide"}},
       {"CH 1 Power", "'Loud'"}},
      {"a number that is not plain", "146.525abc", {{1, 1}}, {}, {"CH 1 Rx Frequency", "plain number"}},
      {"a decimal comma splits into two columns", "146,525", {{1, 1}}, {}, {"CH 1 Tx Frequency", "Out of range"}},
      {"off the 5 / 6.25 kHz steps", "146.52100", {{1, 1}}, {}, {"CH 1 Rx Frequency", "step"}},
      {"more rows than fit below CH 16", copied, Rows(15, 15), {}, {"3 rows", "CH 15"}},
      {"more columns than fit", "Low\tYes\tOff\tWide\n", {{1, 6}}, {}, {"4 columns", "Scan Add"}},
      {"every cell refused: the first twelve listed, then how many more", [] {
         std::string t;
         for (int i = 0; i < kTableRows; ++i) t += "x\tx\tx\tx\tx\tx\tx\tx\n";
         return t;
       }(), {{1, 1}}, {}, {"CH 2 QT/DQT Enc", "and 116 more cells"}},
      {"empty text", "", {{1, 1}}, {}, {"no text"}},
      {"blank lines only", "\n\r\n\n", {{1, 1}}, {}, {"no text"}},
      {"a header alone", "CH\tRx Frequency\n", {{1, 1}}, {}, {"no text"}},
      {"unclosed quote", "\"146.52000\tHigh\n", {{1, 1}}, {}, {"not closed"}},
      {"binary data", std::string("\x01\x00\xff\t\xfe", 5), {{1, 1}}, {}, {"CH 1 Rx Frequency"}},
      {"huge clipboard", std::string(kMaxPasteBytes + 1, '1'), {{1, 1}}, {}, {"1024 KiB"}},
      {"many rows under the size limit", [] {
         std::string t;
         while (t.size() < kMaxPasteBytes - 2) t += "1\n";
         return t;
       }(), {{1, 1}}, {}, {"524287 rows"}},
      {"a very long line", std::string(kMaxPasteBytes / 2, '\t') + "x", {{1, 1}}, {}, {"columns"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChannelTable before = Sample();
    PasteResult result;
    std::string error;
    // A fresh Sample() is the table pasted into, with the default band. Results come back through
    // result and error.
    const bool ok = PasteText(c.text, before, c.at, BandState{}, kEn, result, error);
    if (c.refusal.empty()) {
      ASSERT_TRUE(ok) << error;
      for (const auto& [row, expected] : c.rows) EXPECT_EQ(Row(result.table, row), expected) << "CH " << row;
    } else {
      ASSERT_FALSE(ok);
      for (const std::string& word : c.refusal) EXPECT_NE(error.find(word), std::string::npos) << error;
    }
  }
}

// The refusal names every bad cell by its Chinese channel and column names and holds no English
// summary.
TEST(ChannelClipboard, ARefusalListsEveryRefusedCellInTheDisplayLanguage) {
  PasteResult result;
  std::string error;
  ASSERT_FALSE(PasteText("999\tLoud\n", Sample(), {{1, 1}}, BandState{}, kZh, result, error));
  EXPECT_NE(error.find("信道 1 接收频率"), std::string::npos) << error;
  EXPECT_NE(error.find("信道 1 发射频率"), std::string::npos) << error;
  EXPECT_EQ(error.find("Nothing"), std::string::npos) << error;
}

// The reported range covers the three copied rows from row 5 and all eight columns.
TEST(ChannelClipboard, PasteTellsWhereTheValuesWent) {
  PasteResult result;
  std::string error;
  ASSERT_TRUE(PasteText(CopyCells(Sample(), Rows(1, 3), kEn), Sample(), Rows(5, 5), BandState{}, kEn, result, error));
  EXPECT_EQ(result.firstRow, 5);
  EXPECT_EQ(result.lastRow, 7);
  EXPECT_EQ(result.firstCol, 1);
  EXPECT_EQ(result.lastCol, 8);
}

// A frequency filled into empty channels completes each row with defaults once the band is
// 400-470. With the default band, whose refusals elsewhere name 136 - 174 MHz, both cells are
// refused and both are named.
TEST(ChannelClipboard, FillTypesOneValueIntoEveryCell) {
  PasteResult result;
  std::string error;
  BandState uhf;
  uhf.SetEdges(400, 470);
  ASSERT_TRUE(FillCells("446.00625", ChannelTable{}, {{4, 1}, {5, 1}}, uhf, kEn, result, error)) << error;
  EXPECT_EQ(Row(result.table, 4), "446.00625|446.00625|None|None|High|No|Off|Wide");
  EXPECT_EQ(Row(result.table, 5), "446.00625|446.00625|None|None|High|No|Off|Wide");
  ASSERT_FALSE(FillCells("446.00625", Sample(), {{1, 1}, {2, 1}}, BandState{}, kEn, result, error));
  EXPECT_NE(error.find("CH 1 Rx Frequency"), std::string::npos) << error;
  EXPECT_NE(error.find("CH 2 Rx Frequency"), std::string::npos) << error;
}

// Only the listed channel numbers are emptied; channel 2 keeps its row.
TEST(ChannelClipboard, ClearEmptiesTheChannels) {
  ChannelTable t = Sample();
  ClearChannels(t, {1, 3}, BandState{}, kEn);
  EXPECT_EQ(Row(t, 1), "|||||||");
  EXPECT_EQ(Row(t, 2), Row(Sample(), 2));
  EXPECT_EQ(Row(t, 3), "|||||||");
}

// Each channel's record is the 16 image bytes from map::ChannelOffset. The 0x10+i and 0x20+i
// patterns show which record sits where after the swap.
TEST(ChannelClipboard, SwapMovesTheWholeRecordWithTheRow) {
  ChannelTable t = Sample();
  RadioImage image{};
  for (std::size_t i = 0; i < 16; ++i) {
    image[map::ChannelOffset(1) + i] = static_cast<std::uint8_t>(0x10 + i);
    image[map::ChannelOffset(2) + i] = static_cast<std::uint8_t>(0x20 + i);
  }
  SwapChannels(t, image, 1, 2);
  EXPECT_EQ(Row(t, 1), Row(Sample(), 2));
  EXPECT_EQ(Row(t, 2), Row(Sample(), 1));
  // Bytes 14 and 15 and the flag bits outside the columns go with the channel.
  EXPECT_EQ(image[map::ChannelOffset(1) + 15], 0x2F);
  EXPECT_EQ(image[map::ChannelOffset(2) + 14], 0x1E);
  SwapChannels(t, image, 16, 17);  // no channel 17: nothing happens
  EXPECT_EQ(Row(t, 16), "|||||||");
}

// An empty selection is not whole rows. SelectedRows returns each row once, in ascending order.
TEST(ChannelClipboard, WholeRowsAndSelectedRows) {
  EXPECT_TRUE(WholeRows(Rows(2, 4)));
  EXPECT_FALSE(WholeRows({{2, 1}, {2, 2}}));
  EXPECT_FALSE(WholeRows({}));
  EXPECT_EQ(SelectedRows({{5, 1}, {2, 3}, {5, 2}}), (std::vector<int>{2, 5}));
}
