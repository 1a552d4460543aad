// vl614 import/export of multi-radio channel lists and vl614 diff, run as a
// user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_support.h"
#include "model/Band.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "model/RadioImage.h"

namespace fs = std::filesystem;
using namespace vl614;

namespace {

// The multi-radio header with CRLF line ends. The round trip below cuts out the CR to compare with
// what the tool writes.
const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// Unlike the helper in the band test, this creates no folders; every file here sits directly in
// dir.
void Spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

class CliLists : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-lists-XXXXXX";
    dir = ::mkdtemp(tmpl);
    // No band list in these settings, so the documents here use the band the tool picks for new;
    // the messages below show it as 136 - 174 MHz.
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n[English]\r\nAppName=Programmer\r\n");
  }
  void TearDown() override { fs::remove_all(dir); }
  test::CliResult Run(const std::string& args) {
    return test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_INI='" +
                                 (dir / "Program.ini").string() + "'",
                        args);
  }
  std::string File(const std::string& name) { return test::Slurp(dir / name); }
  // Writes the image's raw bytes, so diff can be given hand-made images.
  void WriteImage(const std::string& name, const RadioImage& img) { Spit(dir / name, std::string(img.begin(), img.end())); }
};

}  // namespace

TEST_F(CliLists, ImportsAMultiRadioListAndExportsItBack) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  // Location is counted from 0 here: rows 0, 1 and 2 land in channels 1, 2 and 3 of the export.
  Spit(dir / "plan.csv", std::string(kHeader) +
                             "0,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                             "1,Rpt,147.300000,-,0.600000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,5.00,S,5.0W,,,,,\r\n"
                             "2,Dcs,145.006250,+,0.600000,Cross,100.0,88.5,754,RN,155,DTCS->DTCS,FM,6.25,,1.0W,,,,,\r\n");
  const auto r = Run("import a.dat plan.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 3 channels, skipped 0 rows\n");
  const auto e = Run("export a.dat");
  ASSERT_EQ(e.code, 0) << e.err;
  // An empty Tone gives None both ways, FM gives Wide, an empty Skip gives Scan Add Yes, and Name
  // becomes the last column.
  EXPECT_NE(e.out.find("\n1,146.52000,146.52000,None,None,High,Yes,Off,Wide,Simplex\n"), std::string::npos) << e.out;
  // Duplex - with a 0.6 offset gives Tx 147.3-0.6=146.7. TSQL takes cToneFreq 123.0 for both ways,
  // NFM gives Narrow, Skip S gives Scan Add No, and 5.0W maps to High.
  EXPECT_NE(e.out.find("\n2,147.30000,146.70000,123.0,123.0,High,No,Off,Narrow,Rpt\n"), std::string::npos) << e.out;
  // Duplex + gives 145.00625+0.6=145.60625. Cross with DTCS->DTCS decodes RxDtcsCode 155 and
  // encodes DtcsCode 754. In the polarity RN, R marks the Tx code inverted (I) and N the Rx code
  // (N). 1.0W maps to Low.
  EXPECT_NE(e.out.find("\n3,145.00625,145.60625,D155N,D754I,Low,Yes,Off,Wide,Dcs\n"), std::string::npos) << e.out;
  // A channel no row filled stays empty in every cell.
  EXPECT_NE(e.out.find("\n4,,,,,,,,,\n"), std::string::npos) << e.out;

  // Written back in that layout and read again: the same document.
  ASSERT_EQ(Run("export a.dat --format chirp --csv back.csv").code, 0);
  std::string header = kHeader;
  // The header's CR sits one before its final LF, so erasing one character at size-2 leaves a
  // plain LF line end.
  header.erase(header.size() - 2, 1);  // LF line ends
  EXPECT_EQ(File("back.csv").substr(0, File("back.csv").find('\n') + 1), header);
  // On the way out, TSQL carries the one tone in rToneFreq as well, so 88.5 becomes 123.0, and the
  // power is written as High.
  EXPECT_NE(File("back.csv").find("\n2,Rpt,147.300000,-,0.600000,TSQL,123.0,123.0,023,NN,023,Tone->Tone,NFM,5.00,S,High,,,,,\n"),
            std::string::npos)
      << File("back.csv");
  // b.dat starts as a copy of a.dat, so importing the written list into it must give back a.dat
  // exactly.
  ASSERT_EQ(Run("resave a.dat b.dat").code, 0);
  const auto again = Run("import b.dat back.csv");
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(File("a.dat"), File("b.dat"));
  EXPECT_EQ(File("b.dat.labels"), "1\tSimplex\n2\tRpt\n3\tDcs\n");

  // An unknown format is a usage error.
  EXPECT_EQ(Run("export a.dat --format other").code, 2);
}

TEST_F(CliLists, RefusedRowsAreListedAndNothingChangesUnlessSkipped) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  const std::string before = File("a.dat");
  Spit(dir / "plan.csv", std::string(kHeader) +
                             "1,Ok,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                             "2,Uhf,446.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,\r\n"
                             "3,Am,146.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,,,,,\r\n"
                             "4,Ok2,147.000000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n");
  const auto r = Run("import a.dat plan.csv");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err,
            "line 3: Rx 446.00000 MHz is outside the band 136 - 174 MHz\n"
            "line 4: Mode 'AM': this radio has only FM and NFM\n"
            "vl614: 2 rows refused, nothing imported (--skip-bad imports the rest)\n");
  EXPECT_EQ(File("a.dat"), before);

  const auto s = Run("import a.dat plan.csv --skip-bad");
  ASSERT_EQ(s.code, 0) << s.err;
  // With --skip-bad the good rows are taken and the refused ones counted.
  EXPECT_EQ(s.out, "imported 2 channels, skipped 2 rows\n");
  const auto e = Run("export a.dat");
  // Each row in the channel its Location names; refused rows leave theirs empty.
  EXPECT_NE(e.out.find("\n4,147.00000,147.00000,None,100.0,High,Yes,Off,Wide,Ok2\n"), std::string::npos) << e.out;

  // Reasons in Chinese; --skip-bad means nothing for this program's own table.
  EXPECT_NE(Run("--lang zh import a.dat plan.csv").err.find("第 4 行：Mode “AM”：本机只有 FM 和 NFM\n"), std::string::npos);
  Spit(dir / "own.csv", "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n");
  // --skip-bad with this program's own layout is a usage error.
  EXPECT_EQ(Run("import a.dat own.csv --skip-bad").code, 2);
  // A header missing a needed column.
  Spit(dir / "bad.csv", "Location,Name,Frequency,Duplex\n0,x,146.52,\n");
  const auto bad = Run("import a.dat bad.csv");
  EXPECT_EQ(bad.code, 1);
  // The header reads up to Duplex, so the message names Offset, the first needed column it lacks.
  EXPECT_EQ(bad.err, "vl614: line 1: the header has no column Offset\n");
}

TEST_F(CliLists, DiffListsEveryDifferenceWithExitCodes) {
  RadioImage a = NewRadioImage(EncodePassword("1234"));
  const std::uint8_t ch5[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                0x9E, 0x02, 0x13, 0x28, 0xF7, 0xFF, 0xFF, 0xFF};
  // Channel 5 gets the same 16 bytes in both images. b then differs from a in one byte of that
  // record and in the band edges.
  std::copy(std::begin(ch5), std::end(ch5), a.begin() + map::ChannelOffset(5));
  RadioImage b = a;
  b[map::ChannelOffset(5) + 5] = 0x30;  // Tx 146.53
  EncodeBandEdges(b, 400, 470);
  WriteImage("a.dat", a);
  WriteImage("b.dat", b);
  WriteImage("same.dat", a);

  const auto same = Run("diff a.dat same.dat");
  EXPECT_EQ(same.code, 0) << same.err;
  // Equal images exit 0 and print nothing.
  EXPECT_EQ(same.out, "");

  const auto d = Run("diff a.dat b.dat");
  EXPECT_EQ(d.code, 1) << d.err;
  // Differences exit 1. The band is listed first, then each channel field with its old and new
  // value.
  EXPECT_EQ(d.out, "Band: 136 - 174 MHz -> 400 - 470 MHz\nCH 5 Tx Frequency: 146.52500 -> 146.53000\n");

  const auto zh = Run("--lang zh diff a.dat b.dat");
  EXPECT_EQ(zh.code, 1);
  EXPECT_EQ(zh.out, "频段：136 - 174 MHz -> 400 - 470 MHz\n信道 5 发射频率：146.52500 -> 146.53000\n");

  const auto json = Run("diff a.dat b.dat --json");
  EXPECT_EQ(json.code, 1);
  EXPECT_EQ(json.out,
            "{\"equal\": false, \"differences\": [\n"
            "  {\"key\": \"band\", \"label\": \"Band\", \"first\": \"136 - 174 MHz\", \"second\": \"400 - 470 MHz\"},\n"
            "  {\"key\": \"channel.5.tx\", \"label\": \"CH 5 Tx Frequency\", \"first\": \"146.52500\", \"second\": "
            "\"146.53000\"}\n]}\n");
  // --json is taken before the command name as well as after it.
  EXPECT_EQ(Run("--json diff a.dat same.dat").out, "{\"equal\": true, \"differences\": []}\n");

  // A new channel shows its empty cells as such.
  RadioImage c = a;
  // The same record placed in channel 2, which is empty in a.
  std::copy(std::begin(ch5), std::end(ch5), c.begin() + map::ChannelOffset(2));
  WriteImage("c.dat", c);
  EXPECT_NE(Run("diff a.dat c.dat").out.find("CH 2 Rx Frequency: (empty) -> 146.52500\n"), std::string::npos);

  // Errors: exit 2.
  Spit(dir / "short.dat", "abc");
  // A missing file, a short file, a missing argument and an unknown option all exit 2. Each
  // message starts with "vl614: ".
  for (const char* args : {"diff a.dat missing.dat", "diff a.dat short.dat", "diff a.dat", "diff a.dat b.dat --bogus"}) {
    const auto r = Run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.err.rfind("vl614: ", 0), 0u) << args << r.err;
  }
}

// The multi-radio export of a document reads back into the same channels;
// what the layout cannot carry (Busy Lock) is named on export and import.
TEST_F(CliLists, MultiRadioExportImportKeepsChannelsAndBusyLock) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  // Busy Lock is set to Carrier, a value the multi-radio layout cannot carry.
  Spit(dir / "own.csv", "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n"
                        "5,146.525,,None,None,High,No,Carrier,Wide\n");
  ASSERT_EQ(Run("import a.dat own.csv").code, 0);
  const std::string before = Run("export a.dat").out;
  ASSERT_NE(before.find("\n5,146.52500,146.52500,None,None,High,No,Carrier,Wide\n"), std::string::npos) << before;

  const auto e = Run("export a.dat --format chirp --csv list.csv");
  ASSERT_EQ(e.code, 0) << e.err;
  // The export still succeeds, and it names on stderr the channel whose Busy Lock is left out.
  EXPECT_EQ(e.err, "vl614: note: the multi-radio layout has no Busy Lock; the Busy Lock of channel 5 is not in the file\n");
  const auto i = Run("import a.dat list.csv");
  ASSERT_EQ(i.code, 0) << i.err;
  // The import leaves channel 5's Busy Lock as it was in the document, so the final export equals
  // the first.
  EXPECT_EQ(i.out, "imported 1 channel, skipped 0 rows\n"
                   "the multi-radio layout has no Busy Lock: channel 5 keeps the document's own\n");
  EXPECT_EQ(Run("export a.dat").out, before);
}
