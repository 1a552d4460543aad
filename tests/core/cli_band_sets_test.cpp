// The band from the tool (new --band, set band=) and ready-made channel sets
// (new --channels), run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli_support.h"
#include "model/CellEdit.h"
#include "model/ChannelSets.h"
#include "model/Document.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "settings/RegistryStore.h"

namespace fs = std::filesystem;
using namespace vl614;

namespace {

using test::Slurp;

void Spit(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << s;
}

const char kHeader[] = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";

class CliBandSets : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The array must be writable, because mkdtemp replaces the XXXXXX in place and returns the
    // same buffer as the folder's name.
    char tmpl[] = "/tmp/vl614-sets-XXXXXX";
    dir = ::mkdtemp(tmpl);
    // Field1 lists the three bands the tool accepts, and the refusal messages checked below repeat
    // them in this order. The file is written in binary mode so that its CRLF line ends reach the
    // disk as they are.
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n"
         "Field1=136-174MHz|400-470MHz|350-390MHz\r\n[English]\r\nAppName=Programmer\r\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Points config, data and settings at this test's folder. Every run then reads and writes the
  // registry store and user channel sets made here, and no one else's.
  test::CliResult Run(const std::string& args) {
    return test::RunCli(dir,
                        "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' XDG_DATA_HOME='" + (dir / "data").string() +
                            "' VL614_INI='" + (dir / "Program.ini").string() + "'",
                        args);
  }
  // The user channel-set folder as the tool finds it under the XDG_DATA_HOME that Run sets. Spit
  // creates it on first write, and ListChannelSets is given it directly.
  fs::path UserSets() const { return dir / "data" / "vl614" / "channel-sets"; }
  // Reads a file the tool wrote into a RadioImage. A wrong size fails the test but still copies
  // the overlapping bytes, so the comparison that follows runs and shows what differs.
  RadioImage Image(const std::string& name) {
    const std::string s = Slurp(dir / name);
    RadioImage img{};
    EXPECT_EQ(s.size(), img.size()) << name;
    std::copy_n(s.begin(), std::min(s.size(), img.size()), img.begin());
    return img;
  }
  // File > New as the tool makes it (registry store of this test), decoded.
  Document NewDoc() {
    Document doc;
    doc.New(EncodePassword(""));
    RegistryStore store(dir / "cfg" / "vl614" / "registry.ini");
    // Takes the band type field from the same registry.ini the tool writes under cfg, so this
    // document starts from the same state as one made by the tool's new.
    doc.SyncBandTypeField(store, "VL614");
    doc.Decode(Language::English);
    return doc;
  }
  // The image of a new document on `low`-`high` with `rows` typed into the
  // grid cell by cell: {row, Rx, power, W/N, Scan Add}.
  struct Typed {
    int row;
    std::string rx, power, width, scan = "No";
  };
  // Builds the reference image by typing into the grid as a user would. The tool's output must
  // equal, byte for byte, what these cell edits produce. The band is set before any cell, so the
  // cells are typed on the band the tool used.
  RadioImage Expected(int low, int high, const std::vector<Typed>& rows) {
    Document doc = NewDoc();
    BandState band;
    band.SetEdges(low, high);
    doc.SetBand(band);
    for (const Typed& t : rows) {
      // CommitCell returns 0 when it takes the text. A refused cell would leave the reference
      // wrong without notice, so every commit is checked.
      EXPECT_EQ(doc.CommitCell(t.row, kColRx, t.rx, Language::English), 0) << t.rx;
      EXPECT_EQ(doc.CommitCell(t.row, kColPower, t.power, Language::English), 0);
      EXPECT_EQ(doc.CommitCell(t.row, kColWidth, t.width, Language::English), 0);
      EXPECT_EQ(doc.CommitCell(t.row, kColScanAdd, t.scan, Language::English), 0);
    }
    // Encode writes the decoded fields back into the bytes; without it, Image would not hold the
    // typed cells.
    doc.Encode();
    return doc.Image();
  }
};

}  // namespace

TEST_F(CliBandSets, NewOnABand) {
  const struct {
    const char* band;
    int low, high;
  } cases[] = {{"400-470", 400, 470}, {"350-390MHz", 350, 390}, {"145-150", 145, 150}, {"400-400", 400, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.band);
    const test::CliResult r = Run(std::string("new a.dat --band ") + c.band);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Image("a.dat"), Expected(c.low, c.high, {}));
    // Removed so that each case starts with no a.dat.
    fs::remove(dir / "a.dat");
  }
}

TEST_F(CliBandSets, BadBandTextIsRefusedAndWritesNothing) {
  // Reversed edges, a range inside no listed band, a single number, a name, and an empty argument
  // (the shell passes '' as empty text) are all refused with exit 2.
  for (const char* band : {"470-400", "1000-1200", "400", "UHF", "''"}) {
    SCOPED_TRACE(band);
    const test::CliResult r = Run(std::string("new a.dat --band ") + band);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is no band"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("136-174MHz, 400-470MHz, 350-390MHz"), std::string::npos) << r.err;
    // The refusal comes before any file is made.
    EXPECT_FALSE(fs::exists(dir / "a.dat"));
  }
  ASSERT_EQ(Run("new a.dat").code, 0);
  const std::string before = Slurp(dir / "a.dat");
  // A bad band given to set is refused the same way, and the file stays byte for byte as it was.
  EXPECT_EQ(Run("set a.dat band=470-400").code, 2);
  EXPECT_EQ(Slurp(dir / "a.dat"), before);
}

TEST_F(CliBandSets, SetBandKeepsChannelsOutsideItAndSaysSo) {
  // The first plan also puts channel 5 at 446 MHz, so the whole import is refused with exit 1.
  Spit(dir / "plan.csv", std::string(kHeader) + "2,145.50000,,,,High,,,Wide\n5,446.00625,,,,Low,,,Narrow\n");
  ASSERT_EQ(Run("new a.dat --band 136-174").code, 0);
  ASSERT_EQ(Run("import a.dat plan.csv").code, 1);  // 446 MHz is outside 136-174
  // Rewritten with only channel 2, so the second import is taken.
  Spit(dir / "plan.csv", std::string(kHeader) + "2,145.50000,,,,High,,,Wide\n");
  ASSERT_EQ(Run("import a.dat plan.csv").code, 0);

  // Channel 2 now lies outside the band: it stays as it is, and is named.
  test::CliResult r = Run("set a.dat band=400-470");
  ASSERT_EQ(r.code, 0) << r.err;
  // The message names each channel outside the new band, and the band with its MHz suffix.
  EXPECT_NE(r.err.find("channels 2 lie outside 400-470MHz; they are kept as they are"), std::string::npos) << r.err;
  // The reference is built on 136-174 with only the band edges rewritten to 400-470. This shows
  // that set band changes the edges and leaves every channel byte alone.
  RadioImage expected = Expected(136, 174, {{2, "145.5", "High", "Wide"}});
  EncodeBandEdges(expected, 400, 470);
  EXPECT_EQ(Image("a.dat"), expected);

  // Back on a band that holds it: nothing to say.
  r = Run("set a.dat band=136-174MHz");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Back on 136-174, the file equals a new document on that band with the same channel typed, so
  // the trip through 400-470 lost nothing.
  EXPECT_EQ(Image("a.dat"), Expected(136, 174, {{2, "145.5", "High", "Wide"}}));
  // Giving band twice in one set is a usage error.
  EXPECT_EQ(Run("set a.dat band=400-470 band=136-174").code, 2);
}

TEST_F(CliBandSets, NewFromThePmr446Set) {
  const test::CliResult r = Run("new a.dat --channels pmr446");
  ASSERT_EQ(r.code, 0) << r.err;
  // The 16 channels 446.00625-446.19375 MHz, 12.5 kHz apart, typed into the
  // grid of a new document on 400-470 MHz: low power, narrow.
  std::vector<Typed> rows;
  for (int n = 1; n <= 16; ++n) {
    // Worked values: n=1 gives 44600625, printed as 446.00625. n=16 gives
    // 44600625+1250*15=44619375, printed as 446.19375. The step of 1250 ten-hertz units is 12.5
    // kHz.
    const long count = 44600625 + 1250L * (n - 1);  // 10 Hz units
    char rx[32];
    // %05ld keeps the leading zeros of the fraction; without it, 44600625 would print as 446.625.
    std::snprintf(rx, sizeof rx, "%ld.%05ld", count / 100000, count % 100000);
    rows.push_back({n, rx, "Low", "Narrow", "Yes"});
  }
  EXPECT_EQ(rows.back().rx, "446.19375");
  EXPECT_EQ(Image("a.dat"), Expected(400, 470, rows));
  // The set's labels beside it.
  std::string labels;
  // The labels file holds one line per labelled channel: its number, a tab, then the text, here
  // "PMR 1" to "PMR 16".
  for (int n = 1; n <= 16; ++n) labels += std::to_string(n) + "\tPMR " + std::to_string(n) + "\n";
  EXPECT_EQ(Slurp(dir / "a.dat.labels"), labels);

  // The set's band with it is fine; another band is refused.
  EXPECT_EQ(Run("new b.dat --channels PMR446 --band 400-470").code, 0);
  EXPECT_EQ(Slurp(dir / "b.dat"), Slurp(dir / "a.dat"));
  const test::CliResult other = Run("new c.dat --channels pmr446 --band 136-174");
  EXPECT_EQ(other.code, 2);
  // The message spells the set's own name, PMR446, even though it was typed in lower case.
  EXPECT_NE(other.err.find("channel set PMR446 is for the band 400-470MHz, not 136-174MHz"), std::string::npos)
      << other.err;
  EXPECT_FALSE(fs::exists(dir / "c.dat"));
}

TEST_F(CliBandSets, BlankSetsAndUnknownNames) {
  // A blank set, named in lower case, gives an empty new document on that set's band.
  ASSERT_EQ(Run("new a.dat --channels blank-350-390").code, 0);
  EXPECT_EQ(Image("a.dat"), Expected(350, 390, {}));
  const test::CliResult r = Run("new b.dat --channels nosuch");
  EXPECT_EQ(r.code, 2);
  // An unknown name is a usage error, and the message lists every known set.
  EXPECT_NE(r.err.find("there is no channel set 'nosuch'; the sets are: Blank-136-174, Blank-350-390, "
                       "Blank-400-470, PMR446"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(dir / "b.dat"));
}

TEST_F(CliBandSets, UserSetsAreFoundAndReplaceABuiltInOfTheSameName) {
  // The user set carries Description and Band lines, a free comment that is skipped, and a Label
  // column. Channel 7's label is empty.
  Spit(UserSets() / "Club.csv", std::string("# Description: the club's two\n# Band: 136-174\n# a comment\n") +
                                    "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N,Label\n"
                                    "3,145.50000,,,,High,,,Wide,Gate\n7,146.52500,,,,Low,,,Narrow,\n");
  test::CliResult r = Run("new a.dat --channels club");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Image("a.dat"), Expected(136, 174, {{3, "145.5", "High", "Wide"}, {7, "146.525", "Low", "Narrow"}}));
  // Only channel 3 gets a line; the empty label of channel 7 is left out of the file.
  EXPECT_EQ(Slurp(dir / "a.dat.labels"), "3\tGate\n");

  // A user file named pmr446.csv takes the place of the built-in PMR446, so b.dat holds only its
  // single channel.
  Spit(UserSets() / "pmr446.csv", std::string("# Band: 400-470\n") + kHeader + "1,446.10000,,,,High,,,Wide\n");
  r = Run("new b.dat --channels PMR446");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Image("b.dat"), Expected(400, 470, {{1, "446.1", "High", "Wide"}}));
  // No Label column means no labels, so no labels file is written beside b.dat.
  EXPECT_FALSE(fs::exists(dir / "b.dat.labels"));

  // The built-in sets come from channel-sets beside the tool's executable, and the user's folder
  // is given second. Five sets come back: three blanks, Club, and the user's pmr446 in place of
  // the built-in. The indices show that sorting ignores case.
  const std::vector<ChannelSet> sets =
      ListChannelSets({fs::path(test::CliPath()).parent_path() / "channel-sets", UserSets()}, Language::English);
  ASSERT_EQ(sets.size(), 5u);
  EXPECT_EQ(sets[3].name, "Club");
  EXPECT_EQ(sets[3].description, "the club's two");
  EXPECT_TRUE(sets[3].user);
  EXPECT_EQ(sets[4].name, "pmr446");
  EXPECT_TRUE(sets[4].user);
  EXPECT_EQ(sets[0].name, "Blank-136-174");
  EXPECT_FALSE(sets[0].user);
  EXPECT_EQ(sets[0].band.lowMHz, 136);
}

TEST_F(CliBandSets, BrokenUserSetsAreRefusedWithTheirReasons) {
  // Line 5 is outside the band, line 6 offers no such power.
  Spit(UserSets() / "bad.csv", std::string("# Band: 400-470\n# Description: x\n") + kHeader +
                                   "1,446.00625,,,,Low,,,Narrow\n2,146.52500,,,,Low,,,Narrow\n3,446.5,,,,Loud,,,Wide\n");
  test::CliResult r = Run("new a.dat --channels bad");
  // A set that exists but is broken exits 1, where an unknown name exits 2.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("channel set bad ("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 5, column Rx Frequency: '146.52500': "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 6, column Power: 'Loud' is not one of the values"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "a.dat"));

  // Each case is a set file's name, its text, and a piece of the reason the tool must give for
  // refusing it.
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } broken[] = {
      {"noband", std::string("# Description: x\n") + kHeader, "it names no band"},
      {"badband", std::string("# Band: 470-400\n") + kHeader, "the low edge is above the high edge"},
      {"chirp", "# Band: 136-174\nLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                "Mode,TStep,Skip,Comment\n",
       "not in this program's own layout"},
      {"noheader", "# Band: 136-174\n1,146.52500\n", "the header is neither"},
      {"badlabel",
       "# Band: 136-174\nCH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N,Label\n"
       "1,146.52500,,,,,,,," + std::string(40, 'x') + "\n",
       "line 3, column Label: "},
  };
  // The broken files pile up in the user folder. Each run must still name its own set and reason,
  // so other broken sets beside it do not get in the way.
  for (const auto& b : broken) {
    SCOPED_TRACE(b.name);
    Spit(UserSets() / (std::string(b.name) + ".csv"), b.text);
    r = Run(std::string("new a.dat --channels ") + b.name);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::string("channel set ") + b.name), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(b.why), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "a.dat"));
  }
}

TEST_F(CliBandSets, WhatIsNoSetIsNotListed) {
  // A folder, a FIFO and a file of another kind in the user's folder: none
  // is a set, and listing does not wait on the FIFO.
  fs::create_directories(UserSets() / "folder.csv");
  ASSERT_EQ(::mkfifo((UserSets() / "fifo.csv").c_str(), 0600), 0);
  Spit(UserSets() / "notes.txt", "# Band: 136-174\n");
  // A link to an endless device under a .csv name; reading it as a set would never end.
  fs::create_symlink("/dev/zero", UserSets() / "zero.csv");
  const std::vector<ChannelSet> sets = ListChannelSets({UserSets()}, Language::English);
  // On failure, ChannelSetNames prints whatever was wrongly listed.
  EXPECT_TRUE(sets.empty()) << ChannelSetNames(sets);
  const test::CliResult r = Run("new a.dat --channels fifo");
  // The FIFO is no set, so asking for it is an unknown name (exit 2) and not a read that waits.
  EXPECT_EQ(r.code, 2);
}

TEST_F(CliBandSets, TheSetsFileIsNoOutput) {
  Spit(UserSets() / "Club.csv", std::string("# Band: 136-174\n") + kHeader);
  const std::string before = Slurp(UserSets() / "Club.csv");
  // The output path is the very file the set is read from. The run is refused with exit 2 and the
  // file is left untouched.
  const test::CliResult r = Run("new '" + (UserSets() / "Club.csv").string() + "' --channels club");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(Slurp(UserSets() / "Club.csv"), before);
}
