// The channel card's page: one line per knob position with its label and
// channel values in their columns, "(empty)" where there is no channel.
#include <gtest/gtest.h>

#include <map>

#include "model/CellEdit.h"
#include "print/Card.h"

using namespace vl614;
using namespace vl614::print;

namespace {

// The texts of the page by line (y), each line's texts by x.
std::map<int, std::map<int, std::string>, std::greater<int>> Lines(const Page& page) {
  // Descending y puts the top of the page first, since every text lies at y of 0 or below. Texts
  // that share a y form one line, and a second text at the same x and y would replace the first.
  std::map<int, std::map<int, std::string>, std::greater<int>> lines;
  for (const TextItem& t : page.texts) lines[t.y][t.x] = t.text;
  return lines;
}

}  // namespace

TEST(ChannelCard, OneLinePerKnobPosition) {
  BandState band;
  ChannelTable table;
  // CommitCell returns 0 when the cell is taken. Giving Rx alone also fills Tx with the same
  // frequency and Rx Tone, Power and W/N with None, High and Wide, as position 2's expected line
  // shows.
  ASSERT_EQ(CommitCell(table, 2, kColRx, "146.52", band, Language::English), 0);
  ASSERT_EQ(CommitCell(table, 2, kColEncode, "67.0", band, Language::English), 0);
  ASSERT_EQ(CommitCell(table, 16, kColRx, "150", band, Language::English), 0);
  ASSERT_EQ(CommitCell(table, 16, kColTx, "151", band, Language::English), 0);
  ChannelLabels labels{};
  labels[1] = "Gate";
  labels[2] = "Spare";                                          // a label on an empty position
  labels[15] = "A label far longer than the column";           // cut
  labels[0] = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD\xE4\xB8\x83\xE5\x85\xAB\xE4\xB9\x9D\xE5\x8D\x81";  // ten CJK characters: 20 columns

  CardSource source{&table, &labels, Language::English, "plan.dat", "2026-12-13"};
  const PageArea area{11000, 15000};
  const Report report = BuildCard(source, area, DefaultLineHeights(area));
  ASSERT_EQ(report.pages.size(), 1u);
  // 11000 / 66 = 166 in integer division, so the date starts at 49 × 166 = 8134 and the label
  // column at 830.
  const int u = area.width / 66;
  const auto lines = Lines(report.pages[0]);

  std::vector<std::map<int, std::string>> rows;
  for (const auto& [y, texts] : lines) rows.push_back(texts);
  ASSERT_EQ(rows.size(), 1u + 1u + 1u + 16u);  // title, name and date, column titles, 16 positions
  EXPECT_EQ(rows[0], (std::map<int, std::string>{{0, "Channel Card"}}));
  EXPECT_EQ(rows[1], (std::map<int, std::string>{{0, "Document: plan.dat"}, {49 * u, "Date: 2026-12-13"}}));
  EXPECT_EQ(rows[2].at(5 * u), "Label");
  EXPECT_EQ(rows[2].at(35 * u), "Rx Tone");
  const std::map<int, std::string> expected[] = {
      {{0, "1"}, {5 * u, "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE2\x80\xA6"}, {15 * u, "(empty)"}},
      {{0, "2"}, {5 * u, "Gate"}, {15 * u, "146.52000"}, {25 * u, "146.52000"}, {35 * u, "None"},
       {44 * u, "67.0"}, {53 * u, "High"}, {59 * u, "Wide"}},
      {{0, "3"}, {5 * u, "Spare"}, {15 * u, "(empty)"}},
  };
  // Position i + 1 is rows[3 + i]. A position without a channel has no Rx, Tx or tone texts, only
  // "(empty)" at 15 units.
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(rows[3 + i], expected[i]) << "position " << i + 1;
  for (int row = 4; row <= 15; ++row)
    EXPECT_EQ(rows[static_cast<std::size_t>(2 + row)],
              (std::map<int, std::string>{{0, std::to_string(row)}, {15 * u, "(empty)"}}));
  // rows[18] is position 16. Its long label is cut to fit before the Rx column, and its Tx of 151
  // prints with five decimals.
  EXPECT_EQ(rows[18].at(5 * u), "A label far\xE2\x80\xA6");
  EXPECT_EQ(rows[18].at(25 * u), "151.00000");

  // Everything lies on the page, each position below the one before.
  for (const TextItem& t : report.pages[0].texts) {
    EXPECT_GE(t.x, 0);
    EXPECT_LT(t.x, area.width);
    // y runs negative downward from the top edge, so a text on the page has 0 ≥ y > -height.
    EXPECT_LE(t.y, 0);
    EXPECT_GT(t.y, -area.height);
  }
}

TEST(ChannelCard, NoLabelsAndChinese) {
  ChannelTable table;
  // A null label list is accepted. With an empty table, the loop below finds the Chinese empty
  // marker once for each of the 16 positions.
  CardSource source{&table, nullptr, Language::Chinese, "x.dat", "2026-01-02"};
  const PageArea area{12000, 15000};
  const Report report = BuildCard(source, area, DefaultLineHeights(area));
  ASSERT_EQ(report.pages.size(), 1u);
  int empty = 0;
  bool title = false;
  for (const TextItem& t : report.pages[0].texts) {
    empty += t.text == "\xEF\xBC\x88\xE7\xA9\xBA\xEF\xBC\x89";  // （空）
    title = title || t.text == "\xE4\xBF\xA1\xE9\x81\x93\xE5\x8D\xA1";  // 信道卡
  }
  EXPECT_EQ(empty, 16);
  EXPECT_TRUE(title);
}

TEST(ChannelCard, Date) {
  // Only the length and the first two digits are checked. The local date at time 0 can fall on
  // either side of a year boundary, depending on the time zone.
  EXPECT_EQ(CardDate(0).size(), 10u);
  EXPECT_EQ(CardDate(0).substr(0, 2), "19");
}
