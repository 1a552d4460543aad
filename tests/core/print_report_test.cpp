// The printed report as a list of pages: what is on which page, where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/Features.h"
#include "model/FieldTable.h"
#include "model/RadioImage.h"
#include "print/Report.h"

using namespace vl614;
using namespace vl614::print;

namespace {

// An A4-like printable area: u = 166, header font 355 x 166, body 284 x 132;
// with the default metric L = 408 and L2 = 326.
constexpr PageArea kArea{11000, 16000};
constexpr int u = 166;
constexpr int L = 408;
constexpr int L2 = 326;

// A table with the given rows in use; every cell names its row and column
// so a misplaced cell shows which one it is.
ChannelTable TableWithRows(std::initializer_list<int> rows) {
  ChannelTable t;
  for (int r : rows)
    for (int c = 1; c <= kTableCols; ++c) t.at(r, c) = "r" + std::to_string(r) + "c" + std::to_string(c);
  return t;
}

ChannelTable TableWithFirstRows(int n) {
  ChannelTable t;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= kTableCols; ++c) t.at(r, c) = "r" + std::to_string(r) + "c" + std::to_string(c);
  return t;
}

struct Fixture {
  RadioImage image = NewRadioImage({0x12, 0x34, 0x56});
  ChannelTable table;
  Language language = Language::English;
  std::string owner = "ACME Radio";
  Report Build() const {
    ReportSource src{&image, &table, language, owner};
    return BuildReport(src, kArea, DefaultLineHeights(kArea));
  }
};

std::size_t At(FieldId id) { return Field(id).offset; }

const TextItem* Find(const Page& page, const std::string& text) {
  auto it = std::find_if(page.texts.begin(), page.texts.end(), [&](const TextItem& t) { return t.text == text; });
  return it == page.texts.end() ? nullptr : &*it;
}

// The text printed at (x, y), or "<none>".
std::string TextAt(const Page& page, int x, int y) {
  for (const TextItem& t : page.texts)
    if (t.x == x && t.y == y) return t.text;
  return "<none>";
}

// The row numbers of the "Channel %d:" blocks of a page, in block order,
// each checked to sit at its block's place.
std::vector<int> BlocksOf(const Page& page) {
  std::vector<int> rows;
  for (int j = 0; j < 7; ++j) {
    const int s = j * 57 * L2 / 10;
    const std::string head = TextAt(page, 4 * u, -4 * L2 - s);
    if (head == "<none>") break;
    int row = 0;
    if (std::sscanf(head.c_str(), "Channel %d:", &row) != 1) ADD_FAILURE() << "block head " << head;
    rows.push_back(row);
  }
  return rows;
}

TEST(PrintReport, FontsAndDefaultMetricFollowThePrintableArea) {
  EXPECT_EQ(HeaderFont(kArea), (FontRequest{"Times New Roman", 355, 166, 400, 48}));
  EXPECT_EQ(BodyFont(kArea), (FontRequest{"Times New Roman", 284, 132, 400, 48}));
  // Products of 0.8 are truncated separately: 11005 / 66 = 166 -> 132.
  EXPECT_EQ(BodyFont({11005, 16019}).width, 132);
  EXPECT_EQ(BodyFont({11005, 16019}).height, 284);  // 16019 / 45 = 355 -> 284
  EXPECT_EQ(DefaultLineHeights(kArea).header, L);
  EXPECT_EQ(DefaultLineHeights(kArea).body, L2);
}

TEST(PrintReport, PageCountAndChannelsPerPage) {
  const struct {
    int inUse;
    int pages;
    std::vector<std::vector<int>> blocks;  // rows of the channel pages
  } cases[] = {
      {0, 1, {}},
      {1, 2, {{1}}},
      {7, 2, {{1, 2, 3, 4, 5, 6, 7}}},
      {8, 3, {{1, 2, 3, 4, 5, 6, 7}, {8}}},
      {15, 4, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15}}},
      {16, 4, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inUse);
    Fixture f;
    f.table = TableWithFirstRows(c.inUse);
    EXPECT_EQ(CountChannelPages(f.table), c.pages - 1);
    const Report r = f.Build();
    ASSERT_EQ(static_cast<int>(r.pages.size()), c.pages);
    for (std::size_t p = 1; p < r.pages.size(); ++p) EXPECT_EQ(BlocksOf(r.pages[p]), c.blocks[p - 1]) << "page " << p + 1;
    // Page 1 is the features page, whatever the table holds.
    EXPECT_TRUE(Find(r.pages[0], "Option"));
    EXPECT_FALSE(Find(r.pages[0], "Channel"));
  }
}

TEST(PrintReport, EmptyRowsLeaveNoGapsAndOnlyTheRxCellCounts) {
  Fixture f;
  // 15 rows in use with row 6 empty; row 16 is the 15th in use. Row 3 has a
  // Tx text but no Rx text: it is not in use.
  f.table = TableWithRows({1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  f.table.at(3, kColTx) = "146.52500";
  EXPECT_EQ(RowsInUse(f.table), (std::vector<int>{1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  f.table.at(6, kColRx) = "150.00000";  // now 15 in use with row 3 empty
  const Report r = f.Build();
  ASSERT_EQ(r.pages.size(), 4u);
  EXPECT_EQ(BlocksOf(r.pages[1]), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(BlocksOf(r.pages[2]), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(BlocksOf(r.pages[3]), (std::vector<int>{16}));
  EXPECT_EQ(TextAt(r.pages[3], 22 * u, -5 * L2), "r16c1");
}

TEST(PrintReport, ChannelBlockLayout) {
  Fixture f;
  f.table = TableWithRows({3, 9});
  f.table.at(9, kColDecode) = "D023N";
  f.table.at(9, kColPower) = "高";  // cell texts are printed as the table holds them
  const Page page = f.Build().pages.at(1);
  // Second block: s = 5.7 x 326 = 1858.2 -> 1858.
  const int s = 1858;
  const struct {
    int x, y;
    const char* text;
  } expected[] = {
      {6 * u, -L, "Channel"},
      {4 * u, -4 * L2 - s, "Channel 9:"},
      {5 * u, -5 * L2 - s, "Receive Frequency:"},      {22 * u, -5 * L2 - s, "r9c1"},
      {36 * u, -5 * L2 - s, "Transceive Frequency:"},  {55 * u, -5 * L2 - s, "r9c2"},
      {5 * u, -6 * L2 - s, "QT/DQT Decode:"},          {22 * u, -6 * L2 - s, "D023N"},
      {36 * u, -6 * L2 - s, "QT/DQT Encode:"},         {55 * u, -6 * L2 - s, "r9c4"},
      {5 * u, -7 * L2 - s, "Power:"},                  {22 * u, -7 * L2 - s, "高"},
      {36 * u, -7 * L2 - s, "Scan:"},                  {55 * u, -7 * L2 - s, "r9c6"},
      {5 * u, -8 * L2 - s, "Channel Lock:"},           {22 * u, -8 * L2 - s, "r9c7"},
      {36 * u, -8 * L2 - s, "W/N:"},                   {55 * u, -8 * L2 - s, "r9c8"},
  };
  for (const auto& e : expected) EXPECT_EQ(TextAt(page, e.x, e.y), e.text) << e.x << "," << e.y;
  // Headings in the header font, everything else in the body font.
  for (const TextItem& t : page.texts) EXPECT_EQ(t.font, t.text == "Channel" ? Font::Header : Font::Body) << t.text;
  // 2 blocks of 17 texts, the heading, 2 footer texts.
  EXPECT_EQ(page.texts.size(), 2u * 17u + 3u);
}

TEST(PrintReport, FrameAndFooterOnEveryPage) {
  Fixture f;
  f.table = TableWithFirstRows(8);
  const Report r = f.Build();
  ASSERT_EQ(r.pages.size(), 3u);
  for (std::size_t i = 0; i < r.pages.size(); ++i) {
    const Page& page = r.pages[i];
    SCOPED_TRACE(i);
    // -(36 L) + L / 2 = -14688 + 204.
    EXPECT_EQ(page.rules, (std::vector<Rule>{{5 * u, -866, 60 * u, -866},
                                             {5 * u, -936, 60 * u, -936},
                                             {5 * u, -14484, 60 * u, -14484}}));
    const std::string footer = "Page " + std::to_string(i + 1) + " of 3";
    const TextItem* number = Find(page, footer);
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, (TextItem{Font::Body, 45 * u, -36 * L, footer}));
    EXPECT_EQ(TextAt(page, 10 * u, -36 * L), "ACME Radio");
  }
  // One page only: page 1 of 1, also in Chinese (the page number is not
  // translated; the owner text comes as the settings give it).
  f.table = ChannelTable{};
  f.language = Language::Chinese;
  f.owner = "版权所有";
  const Report zh = f.Build();
  ASSERT_EQ(zh.pages.size(), 1u);
  EXPECT_EQ(TextAt(zh.pages[0], 45 * u, -36 * L), "Page 1 of 1");
  EXPECT_EQ(TextAt(zh.pages[0], 10 * u, -36 * L), "版权所有");
}

// The features page puts the printed features (their rules are the model's,
// tested there) one per line from line 5, label then value.
TEST(PrintReport, FeaturesPageLines) {
  for (const Language language : {Language::English, Language::Chinese}) {
    Fixture f;
    f.language = language;
    f.image[At(FieldId::TimeOutTimer)] = 0x7F;
    f.image[At(FieldId::VoiceAnnunciation)] = 0x02;
    f.image[At(FieldId::VoxFunction)] = 0x02;
    const Page page = f.Build().pages.at(0);
    const auto lines = PrintedFeatures(f.image, language);
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].label);
      const int line = 5 + int(i);
      EXPECT_EQ(TextAt(page, 9 * u, -line * L2), lines[i].label);
      EXPECT_EQ(TextAt(page, 35 * u, -line * L2), lines[i].value);
    }
    // Heading, "Function", eleven label/value pairs, two footer texts.
    EXPECT_EQ(page.texts.size(), 2u + 22u + 2u);
  }
  Fixture f;
  const Page page = f.Build().pages.at(0);
  EXPECT_EQ(page.texts.front(), (TextItem{Font::Header, 6 * u, -L, "Option"}));
  EXPECT_EQ(TextAt(page, 6 * u, -4 * L2), "Function");
  EXPECT_EQ(TextAt(page, 35 * u, -5 * L2), "60s");  // a new document's Time Out Timer
}

TEST(PrintReport, ChineseLabels) {
  Fixture f;
  f.language = Language::Chinese;
  f.table = TableWithRows({12});
  f.image[At(FieldId::VoiceAnnunciation)] = 0x03;
  const Report r = f.Build();
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(TextAt(r.pages[0], 6 * u, -L), "可选功能");
  EXPECT_EQ(TextAt(r.pages[0], 6 * u, -4 * L2), "功能");
  EXPECT_EQ(TextAt(r.pages[0], 9 * u, -13 * L2), "语音报号:");
  EXPECT_EQ(TextAt(r.pages[0], 35 * u, -13 * L2), "英文");
  EXPECT_EQ(TextAt(r.pages[1], 6 * u, -L), "信道");
  EXPECT_EQ(TextAt(r.pages[1], 4 * u, -4 * L2), "信道12:");
  EXPECT_EQ(TextAt(r.pages[1], 36 * u, -5 * L2), "发射频率:");
  EXPECT_EQ(TextAt(r.pages[1], 36 * u, -7 * L2), "扫描开关:");
  EXPECT_EQ(TextAt(r.pages[1], 36 * u, -8 * L2), "宽/窄:");
}

TEST(PrintReport, LineHeightsComeFromTheCaller) {
  // A device whose fonts are taller moves every line, not the x positions.
  Fixture f;
  f.table = TableWithRows({1, 2});
  ReportSource src{&f.image, &f.table, Language::English, ""};
  const Report r = BuildReport(src, kArea, {500, 400});
  EXPECT_EQ(r.lines.header, 500);
  EXPECT_EQ(TextAt(r.pages[1], 6 * u, -500), "Channel");
  EXPECT_EQ(TextAt(r.pages[1], 4 * u, -4 * 400 - 2280), "Channel 2:");  // 5.7 x 400
  EXPECT_EQ(TextAt(r.pages[1], 45 * u, -36 * 500), "Page 2 of 2");
  EXPECT_EQ(r.pages[1].rules.back().y1, -18000 + 250);
}

}  // namespace
