// Choosing a band by text (the tool's --band and band=) and the custom edge
// rules Product Information shares with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "messages/Messages.h"
#include "model/Band.h"
#include "settings/IniFile.h"

using namespace vl614;

namespace {

// The second entry carries a suffix after its edges; the table shows it can be chosen by its edges
// alone or by its full listed text.
const std::vector<std::string> kOffered = {"136-174MHz", "400-470MHz A", "350-390MHz"};

struct ChoiceCase {
  const char* text;
  BandRefusal refusal;
  int low, high;  // the band after the choice (the start band 136-174 when refused)
};

// Text is trimmed and MHz matches in any case. An edge of four digits is too long even with a
// leading zero, as "0400" shows, and every refusal leaves the band at the start band 136-174.
const ChoiceCase kChoices[] = {
    {"400-470", BandRefusal::None, 400, 470},
    {"400-470MHz", BandRefusal::None, 400, 470},
    {" 400-470mhz ", BandRefusal::None, 400, 470},
    {"400-470MHz A", BandRefusal::None, 400, 470},  // an offered entry as listed
    {"350-390", BandRefusal::None, 350, 390},
    {"145-150", BandRefusal::None, 145, 150},        // custom edges
    {"400-400", BandRefusal::None, 400, 400},        // equal edges are a band
    {"0-999", BandRefusal::None, 0, 999},
    {"470-400", BandRefusal::LowAboveHigh, 136, 174},
    {"1000-1200", BandRefusal::EdgeTooLong, 136, 174},
    {"0400-470", BandRefusal::EdgeTooLong, 136, 174},
    {"400", BandRefusal::NotEdges, 136, 174},
    {"400-", BandRefusal::NotEdges, 136, 174},
    {"-470", BandRefusal::NotEdges, 136, 174},
    {"4OO-470", BandRefusal::NotEdges, 136, 174},
    {"400.5-470", BandRefusal::NotEdges, 136, 174},
    {"400-470-500", BandRefusal::NotEdges, 136, 174},
    {"+400-470", BandRefusal::NotEdges, 136, 174},
    {"", BandRefusal::NotEdges, 136, 174},
    {"UHF", BandRefusal::NotEdges, 136, 174},
};

}  // namespace

// Each case starts from 136-174 so that a refusal can be seen leaving the band alone. The limits
// are the edges times 100000, so 400 gives 40000000.
TEST(BandChoice, Cases) {
  for (const ChoiceCase& c : kChoices) {
    BandState band;
    band.SetEdges(136, 174);
    EXPECT_EQ(ChooseBand(c.text, kOffered, band), c.refusal) << '"' << c.text << '"';
    EXPECT_EQ(band.lowMHz, c.low) << c.text;
    EXPECT_EQ(band.highMHz, c.high) << c.text;
    EXPECT_EQ(band.lowLimit, static_cast<std::uint32_t>(c.low) * 100000u) << c.text;
    EXPECT_EQ(band.highLimit, static_cast<std::uint32_t>(c.high) * 100000u) << c.text;
  }
}

// The English refusal quotes the text, gives the reason, then lists every offered entry followed
// by the LOW-HIGH form.
TEST(BandChoice, RefusalNamesTheTextTheReasonAndTheOfferedBands) {
  const std::string en = BandRefusalText(BandRefusal::LowAboveHigh, "470-400", kOffered, Language::English);
  EXPECT_EQ(en, "'470-400' is no band: the low edge is above the high edge (the bands offered: 136-174MHz, "
                "400-470MHz A, 350-390MHz; or any LOW-HIGH)");
  const std::string zh = BandRefusalText(BandRefusal::NotEdges, "x", kOffered, Language::Chinese);
  EXPECT_NE(zh.find("“x”"), std::string::npos) << zh;
  EXPECT_NE(zh.find("136-174MHz"), std::string::npos) << zh;
}

// An empty ini still yields one offered entry, the empty string. From a file only Field1 counts,
// split at each bar, and Field2 is ignored.
TEST(BandChoice, OfferedBandsAreTheFirstFieldListSplitAtBars) {
  CIniFile none(4);
  EXPECT_EQ(OfferedBands(none), std::vector<std::string>{""});
  const std::string path = ::testing::TempDir() + "band_choice_Program.ini";
  {
    std::ofstream out(path, std::ios::binary);
    out << "[Setup]\r\nField1=136-174MHz|400-470MHz|350-390MHz\r\nField2=1-2MHz\r\n";
  }
  CIniFile ini(4);
  ASSERT_TRUE(ini.LoadFile(path, false, true));
  EXPECT_EQ(OfferedBands(ini), (std::vector<std::string>{"136-174MHz", "400-470MHz", "350-390MHz"}));
  std::remove(path.c_str());
}

// An edge box accepts plain digits only, and four of them (1665) pass here although band text with
// a four-digit edge is refused. A leading space, a sign or ten digits fail. Equal edges pass
// CheckBandEdges.
TEST(BandChoice, LimitBoxEdges) {
  const struct {
    const char* text;
    bool ok;
    int mhz;
  } cases[] = {{"400", true, 400}, {"0", true, 0}, {"1665", true, 1665}, {"", false, 0},
               {"4a", false, 0},   {"-4", false, 0}, {" 4", false, 0},    {"1234567890", false, 0}};
  for (const auto& c : cases) {
    int mhz = -1;
    EXPECT_EQ(ReadBandEdge(c.text, mhz), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(mhz, c.mhz) << c.text;
    }
  }
  EXPECT_EQ(CheckBandEdges(400, 400), BandRefusal::None);
  EXPECT_EQ(CheckBandEdges(401, 400), BandRefusal::LowAboveHigh);
}
