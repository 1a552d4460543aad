// The vl614 tool's document commands, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_support.h"
#include "model/ChannelCodec.h"
#include "model/CellEdit.h"
#include "model/MemoryMap.h"
#include "typed_frequencies.h"
#include "model/RadioImage.h"
#include "settings/RegistryStore.h"

namespace fs = std::filesystem;
using namespace vl614;

namespace {

// These are the English column titles joined by commas, used to build CSV files by hand.
std::string CsvHeader() { return ColumnTitleLine(Language::English, ","); }

using Result = test::CliResult;
using test::Slurp;

// Binary mode writes the bytes unchanged, with no newline translation.
void Spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// Run points XDG_CONFIG_HOME and VL614_INI into the temporary directory, so the tool neither reads
// nor changes the user's own settings.
class Cli : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-cli-XXXXXX";
    dir = ::mkdtemp(tmpl);
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n[English]\r\nAppName=Programmer\r\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  Result Run(const std::string& args) {
    return test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_INI='" +
                                 (dir / "Program.ini").string() + "'",
                        args);
  }
  // This is the registry file the tool keeps under the test's XDG_CONFIG_HOME.
  RegistryStore Store() { return RegistryStore(dir / "cfg" / "vl614" / "registry.ini"); }
  // A size mismatch is reported, but only the common length is copied, so the test goes on
  // comparing.
  RadioImage Image(const std::string& name) {
    std::string s = Slurp(dir / name);
    RadioImage img{};
    EXPECT_EQ(s.size(), img.size()) << name;
    std::copy_n(s.begin(), std::min(s.size(), img.size()), img.begin());
    return img;
  }
};

// A plan whose channels all pass validation on 136-174 MHz, plus oddities
// that must survive untouched: a DCS code not offered in the lists, a scan
// bit on an empty channel and bits no cell owns.
RadioImage SamplePlan() {
  RadioImage img = NewRadioImage({0x12, 0x34, 0x56});
  // Bytes 12 and 13 of every channel get the values that `new` writes, as
  // NewWritesWhatFileNewAndSaveWrite expects.
  for (int n = 1; n <= 16; ++n) img[map::ChannelOffset(n) + 12] = 0xF7, img[map::ChannelOffset(n) + 13] = 0xCF;
  // Channel n starts at byte 16*n, so ch1 goes to offset 16 and ch3 to offset 48. Channel 1
  // exports as the line checked in ExportImportRoundTripEqualsResave.
  const std::uint8_t ch1[] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14, 0x9E, 0x02, 0x13, 0x28, 0xE7, 0xDF, 0x12, 0x34};
  const std::uint8_t ch3[] = {0x50, 0x62, 0x00, 0x15, 0x00, 0x00, 0x60, 0x13, 0x1E, 0x28, 0xFF, 0xFF, 0x10, 0x20, 0xFF, 0xFF};
  std::copy(std::begin(ch1), std::end(ch1), img.begin() + 16);
  std::copy(std::begin(ch3), std::end(ch3), img.begin() + 48);
  img[map::kScanAddLow] = 0x01 | 0x80;  // channel 1 and the empty channel 8
  // A band type and field that differ from a new document's, so the round trip shows that they are
  // kept.
  img[map::kBandType] = 2;
  img[map::kBandField] = 5;
  return img;
}

void WriteImage(const fs::path& p, const RadioImage& img) {
  Spit(p, std::string(img.begin(), img.end()));
}

}  // namespace

// The band stored in the registry before `new` lands in the image: type 4, and only the low byte
// 0x02 of Field 0x102.
TEST_F(Cli, NewWritesWhatFileNewAndSaveWrite) {
  ASSERT_TRUE(Store().SetDword("Software\\VL614", "Type", 4));
  ASSERT_TRUE(Store().SetDword("Software\\VL614", "Field", 0x102));
  Result r = Run("new a.dat --password 1234");
  ASSERT_EQ(r.code, 0) << r.err;
  RadioImage img = Image("a.dat");
  // Password "1234" becomes the bytes 0x12 0x34 and the unused third byte is 0xFF, two digits per
  // byte.
  RadioImage expected = NewRadioImage({0x12, 0x34, 0xFF});
  for (int n = 1; n <= 16; ++n)
    expected[map::ChannelOffset(n) + 12] = 0xF7, expected[map::ChannelOffset(n) + 13] = 0xCF;
  expected[map::kBandType] = 4;
  expected[map::kBandField] = 0x02;
  EXPECT_EQ(img, expected);

  // A password with a non-digit is refused before any file is created.
  EXPECT_NE(Run("new b.dat --password 12a").code, 0);
  EXPECT_FALSE(fs::exists(dir / "b.dat"));
}

TEST_F(Cli, ShowJsonOfANewDocument) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  // Removing the store before `show` lets the last check prove that `show` creates none.
  fs::remove_all(dir / "cfg");
  Result r = Run("show a.dat --json");
  ASSERT_EQ(r.code, 0) << r.err;
  // A new document has 16 channel rows of eight empty cells each, and 16 empty labels.
  std::string empty = "[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]";
  std::string rows;
  for (int i = 0; i < 16; ++i) rows += (i ? "," : "") + empty;
  EXPECT_EQ(r.out,
            "{\"band\":{\"low\":136,\"high\":174},\"title\":\"Programmer  [ Type:VL_614  Fre:136 - 174MHz ]\","
            "\"channels\":[" + rows + "],"
            "\"labels\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"],"
            "\"features\":{\"time_out_timer\":\"60\",\"tot_pre_alert\":\"8\",\"squelch_level\":\"4\","
            "\"voice_annunciation\":\"Chinese\",\"vox\":\"Off\",\"vox_gain_level\":\"5\",\"vox_delay_time\":\"1.0\","
            "\"ptt_id\":\"Off\",\"beep\":true,\"battery_saver\":true,\"remove_stun_code\":true,\"id_code\":\"\","
            "\"stun_code\":\"\",\"call_tone\":\"Off\",\"vox_function\":\"On\",\"scan_function\":\"On\"},"
            "\"scan\":{\"priority\":\"None\",\"priority_channel\":\"\",\"look_back_a\":\"0.9\",\"look_back_b\":\"1.5\","
            "\"revert\":null,\"dropout_delay\":48,\"tx_dwell\":48}}\n");
  // show changes nothing, not even the registry store.
  EXPECT_FALSE(fs::exists(dir / "cfg"));
}

// resaved.dat is the reference. Export followed by import must produce exactly the bytes of a
// plain open and save.
TEST_F(Cli, ExportImportRoundTripEqualsResave) {
  WriteImage(dir / "plan.dat", SamplePlan());
  ASSERT_EQ(Run("resave plan.dat resaved.dat").code, 0);
  Result e = Run("export plan.dat --csv plan.csv");
  ASSERT_EQ(e.code, 0) << e.err;
  std::string csv = Slurp(dir / "plan.csv");
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N");
  EXPECT_NE(csv.find("\n1,146.52500,146.52500,67.0,D023N,Low,Yes,Off,Wide\n"), std::string::npos) << csv;
  // Channel 8 is empty, yet its scan bit still exports as Yes while every other cell stays empty.
  EXPECT_NE(csv.find("\n8,,,,,,Yes,,\n"), std::string::npos) << csv;
  Result i = Run("import plan.dat plan.csv");
  ASSERT_EQ(i.code, 0) << i.err;
  EXPECT_EQ(Image("plan.dat"), Image("resaved.dat"));
  // Opening and saving hands the band type and field to the registry store.
  EXPECT_EQ(Store().GetDword("Software\\VL614", "Type").value_or(0), 2u);

  // In Chinese too.
  WriteImage(dir / "zh.dat", SamplePlan());
  // A Chinese export and a Chinese import give the same bytes as the English reference.
  ASSERT_EQ(Run("--lang zh export zh.dat --csv zh.csv").code, 0);
  EXPECT_NE(Slurp(dir / "zh.csv").find(",低,有,关,宽"), std::string::npos);
  ASSERT_EQ(Run("--lang zh import zh.dat zh.csv").code, 0);
  EXPECT_EQ(Image("zh.dat"), Image("resaved.dat"));
}

// Channel 2 gives only Rx, so Tx copies Rx and the remaining columns take the defaults checked
// below. CRLF line endings are accepted.
TEST_F(Cli, ImportTypesIntoTheTable) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  Spit(dir / "in.csv",
       "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\r\n"
       "2,150.0125,,,,,,,\r\n"                      // new channel: Tx follows, defaults
       "3,146.525,147.125,D754I,67.0,Low,Yes,Carrier,Narrow\r\n");
  Result r = Run("import a.dat in.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  Result s = Run("show a.dat --json");
  EXPECT_NE(s.out.find("[\"150.01250\",\"150.01250\",\"None\",\"None\",\"High\",\"No\",\"Off\",\"Wide\"]"),
            std::string::npos) << s.out;
  EXPECT_NE(s.out.find("[\"146.52500\",\"147.12500\",\"D754I\",\"67.0\",\"Low\",\"Yes\",\"Carrier\",\"Narrow\"]"),
            std::string::npos) << s.out;
}

TEST_F(Cli, BadImportLinesNameLineAndColumnAndWriteNothing) {
  const std::string header = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {"1,146.525,,,,,,,\n4,400,,,,,,,\n", "line 3, column Rx Frequency"},
      {"1,145.0251,,,,,,,\n", "line 2, column Rx Frequency"},
      {"1,146.525,100,,,,,,\n", "line 2, column Tx Frequency"},
      {"1,146.525,,None,None,Medium,No,Off,Wide\n", "line 2, column Power"},
      {"1,146.525,,None,None,High,No,Off,wide\n", "line 2, column W/N"},
      {"17,146.525,,,,,,,\n", "line 2, column CH"},
      {"1,146.525,,,,,,,\n1,150,,,,,,,\n", "line 3, column CH"},
      {"1,146.525\n", "line 2"},
      // A whole cell must be the number: no decimal comma, no trailing text,
      // no count beyond 32 bits wrapping into the band.
      {"1,\"146,52500\",,,,,,,\n", "line 2, column Rx Frequency: '146,52500' is not a frequency"},
      {"1,146.525abc,,,,,,,\n", "line 2, column Rx Frequency: '146.525abc'"},
      {"1,146.525,146.525 MHz,,,,,,\n", "line 2, column Tx Frequency"},
      {"1,146,52500,,,,,,,\n", "decimal separator is a dot"},
      {"1,1.46525e2,,,,,,,\n", "line 2, column Rx Frequency: '1.46525e2' is not a frequency"},
      {"1,43085.67296,,,,,,,\n", "line 2, column Rx Frequency: '43085.67296': Out of range,please input again."},
  };
  ASSERT_EQ(Run("new a.dat").code, 0);
  const std::string before = Slurp(dir / "a.dat");
  for (const auto& c : cases) {
    Spit(dir / "bad.csv", header + c.body);
    Result r = Run("import a.dat bad.csv");
    EXPECT_NE(r.code, 0) << c.body;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Exactly one newline means the error is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(Slurp(dir / "a.dat"), before) << c.body;
  }
}

// A frequency in a CSV file goes through the rules of a typed one, and must
// be a plain number besides (a batch import shows nothing to look at).
TEST_F(Cli, ImportedFrequenciesFollowTheTypingRules) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  // Only cases that are accepted when typed and are plain digits and dots must import; every other
  // case must fail with code 1. An imported value shows as c.text in both Rx and Tx, because Tx
  // follows Rx.
  for (const auto& c : test::kTypedFrequencies) {
    Spit(dir / "in.csv", CsvHeader() + "\n1," + c.typed + ",,,,,,,\n");
    Result r = Run("import a.dat in.csv");
    const bool plain = std::string(c.typed).find_first_not_of("0123456789.") == std::string::npos;
    if (c.result == test::Typed::Ok && plain) {
      ASSERT_EQ(r.code, 0) << c.typed << ": " << r.err;
      EXPECT_NE(Run("show a.dat --json").out.find(std::string("[\"") + c.text + "\",\"" + c.text + "\""),
                std::string::npos)
          << c.typed;
    } else {
      EXPECT_EQ(r.code, 1) << c.typed;
      EXPECT_NE(r.err.find("line 2, column Rx Frequency"), std::string::npos) << r.err;
    }
  }
}

TEST_F(Cli, ErrorsAreOneLineAndNonZero) {
  // A 100-byte file is too short to be an image, and "." is a directory.
  Spit(dir / "short.dat", std::string(100, '\0'));
  for (const char* args : {"show missing.dat", "show short.dat", "show .", "export missing.dat", "resave missing.dat x.dat",
                           "frobnicate", "show", "show a.dat --bogus"}) {
    Result r = Run(args);
    EXPECT_NE(r.code, 0) << args;
    EXPECT_EQ(r.err.rfind("vl614: ", 0), 0u) << args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  // A failed resave leaves no output file behind.
  EXPECT_FALSE(fs::exists(dir / "x.dat"));
}

// A CSV exported in either display language imports in either.
TEST_F(Cli, ImportAcceptsListTextsOfEitherLanguage) {
  WriteImage(dir / "plan.dat", SamplePlan());
  ASSERT_EQ(Run("--lang zh export plan.dat --csv zh.csv").code, 0);
  ASSERT_NE(Slurp(dir / "zh.csv").find("低"), std::string::npos);  // the case needs Chinese list texts
  ASSERT_EQ(Run("export plan.dat --csv en.csv").code, 0);
  WriteImage(dir / "a.dat", SamplePlan());
  WriteImage(dir / "b.dat", SamplePlan());
  // a.dat reads the Chinese CSV in English and b.dat reads the English CSV in Chinese. Their
  // English exports must match.
  Result r = Run("import a.dat zh.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  r = Run("--lang zh import b.dat en.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Run("export a.dat --csv a.csv").code, 0);
  ASSERT_EQ(Run("export b.dat --csv b.csv").code, 0);
  EXPECT_EQ(Slurp(dir / "a.csv"), Slurp(dir / "b.csv"));
  EXPECT_NE(Slurp(dir / "a.csv").find("Low"), std::string::npos);
}

// A CSV over the limit (1 MiB) is refused whole; nothing of it is imported.
TEST_F(Cli, OversizedCsvIsRefusedWhole) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  const std::string before = Slurp(dir / "a.dat");
  std::string csv = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n"
                    "1,146.525,,,,,,,\n";
  // The padding is blank lines, so everything before the limit is valid and the refusal comes from
  // size alone.
  csv.resize((1u << 20) + 10, '\n');  // blank lines beyond the limit
  Spit(dir / "big.csv", csv);
  Result r = Run("import a.dat big.csv");
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("larger than 1 MiB"), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(dir / "a.dat"), before);
}

// Error messages and shown texts never carry raw control bytes, NUL or
// bytes that are not UTF-8: they are escaped.
TEST_F(Cli, MessagesAndShownTextsEscapeRawBytes) {
  ASSERT_EQ(Run("new a.dat").code, 0);
  const std::string header = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";
  // The literal holds a NUL, so the string is built with an explicit length. Only the terminating
  // NUL is dropped.
  static const char kLine[] = "1,146.525,,None,None,Hi\0gh\x1b[2J\xB8\xDF,No,Off,Wide\n";
  Spit(dir / "bad.csv", header + std::string(kLine, sizeof kLine - 1));
  Result r = Run("import a.dat bad.csv");
  EXPECT_NE(r.code, 0);
  // NUL and ESC show as \x00 and \x1B, and the two bytes that are not UTF-8 show as uppercase hex.
  EXPECT_NE(r.err.find("Hi\\x00gh\\x1B[2J\\xB8\\xDF"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  // These are the id code bytes: ESC, BEL, DEL and 0x9B mixed with plain letters.
  const std::uint8_t id[] = {0x1B, 'c', 0x07, 'A', 0x7F, 0x9B};
  std::copy(std::begin(id), std::end(id), img.begin() + 0x3B0);
  WriteImage(dir / "esc.dat", img);
  for (const char* args : {"show esc.dat", "show esc.dat --json"}) {
    r = Run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    // Newline is the only control byte allowed in the output, and DEL is refused as well.
    for (char c : r.out)
      EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) << args << ": " << int(c);
  }
  EXPECT_NE(Run("show esc.dat").out.find("\\x1Bc\\x07A\\x7F"), std::string::npos);
}

// No command writes its output over a file it reads, however the file is
// named: itself, another spelling, a symbolic or a hard link, or the
// settings file.
TEST_F(Cli, OutputThatIsAnInputIsRefused) {
  WriteImage(dir / "plan.dat", SamplePlan());
  // plan.dat can be reached under three names: itself, a symbolic link and a hard link.
  fs::create_symlink("plan.dat", dir / "link.dat");
  fs::create_hard_link(dir / "plan.dat", dir / "hard.dat");
  const std::string plan = Slurp(dir / "plan.dat");
  const std::string ini = Slurp(dir / "Program.ini");
  for (const char* args : {"export plan.dat --csv plan.dat", "export plan.dat --csv ./plan.dat",
                           "export plan.dat --csv link.dat", "export link.dat --csv hard.dat",
                           "export plan.dat --csv Program.ini", "print plan.dat --pdf hard.dat",
                           "resave plan.dat Program.ini", "new Program.ini"}) {
    const Result r = Run(args);
    // Every spelling is refused with code 2 and the same message.
    EXPECT_EQ(r.code, 2) << args << ": " << r.err;
    EXPECT_NE(r.err.find("would replace"), std::string::npos) << args << ": " << r.err;
  }
  EXPECT_EQ(Slurp(dir / "plan.dat"), plan);
  EXPECT_EQ(Slurp(dir / "Program.ini"), ini);
  // The symbolic link must still be a link, not replaced by a regular file.
  EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
  // A document saved over itself is File > Save.
  EXPECT_EQ(Run("resave plan.dat plan.dat").code, 0);
}

// The settings file found without --ini or VL614_INI (the one beside the
// program) is an input too.
TEST_F(Cli, OutputOverTheSettingsBesideTheProgramIsRefused) {
  fs::create_directory(dir / "bin");
  // The tool is copied into bin with a Program.ini beside it. env -u removes VL614_INI so the tool
  // finds that file by itself.
  fs::copy_file(test::CliPath(), dir / "bin" / "vl614");
  fs::copy_file(dir / "Program.ini", dir / "bin" / "Program.ini");
  WriteImage(dir / "plan.dat", SamplePlan());
  const std::string ini = Slurp(dir / "bin" / "Program.ini");
  const std::string cmd = "cd '" + dir.string() + "' && env -u VL614_INI XDG_CONFIG_HOME='" + (dir / "cfg").string() +
                          "' bin/vl614 export plan.dat --csv bin/Program.ini </dev/null >out.txt 2>err.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << Slurp(dir / "err.txt");
  EXPECT_NE(Slurp(dir / "err.txt").find("would replace"), std::string::npos);
  EXPECT_EQ(Slurp(dir / "bin" / "Program.ini"), ini);
}

// With --lang zh a file that is refused is refused in Chinese, whichever
// command reads or writes it.
TEST_F(Cli, RefusedFilesAreNamedInTheChosenLanguage) {
  WriteImage(dir / "plan.dat", SamplePlan());
  fs::create_directory(dir / "folder");
  // /dev/zero is not a regular file and "folder" is a directory. Either Chinese message is
  // accepted.
  for (const char* args : {"--lang zh export plan.dat --csv /dev/zero", "--lang zh show /dev/zero",
                           "--lang zh new folder", "--lang zh resave plan.dat folder"}) {
    const Result r = Run(args);
    EXPECT_NE(r.code, 0) << args;
    EXPECT_TRUE(r.err.find("不是普通文件") != std::string::npos || r.err.find("是文件夹") != std::string::npos)
        << args << ": " << r.err;
  }
}

// A typed frequency whose count does not fit 32 bits is out of range; it
// does not wrap into the band.
TEST(CellEditRange, CountsBeyond32BitsAreOutOfRange) {
  BandState band;  // 136-174
  // None of these counts fits 32 bits, so none may wrap to a value inside 136-174.
  for (const char* typed : {"43085.67296", "42949.67296", "85899.3459", "1e10"}) {
    EXPECT_EQ(ParseFrequency(typed, band).check, FreqCheck::OutOfRange) << typed;
  }
  EXPECT_EQ(ParseFrequency("42949.67295", band).check, FreqCheck::OutOfRange);  // largest count: above the band
  ChannelTable table;
  // The table path agrees: CommitCell returns the out-of-range message and leaves the cell empty.
  EXPECT_EQ(CommitCell(table, 1, kColRx, "43085.67296", band, Language::English), kMsgOutOfRange);
  EXPECT_TRUE(table.at(1, kColRx).empty());
}
