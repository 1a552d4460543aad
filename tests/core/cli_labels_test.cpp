// vl614 labels, and channel labels through show, import and export, run as a
// user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_support.h"

namespace fs = std::filesystem;

namespace {

void Spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// The multi-radio header with LF line ends; ChirpRow fills the rest of each row.
const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// The name goes in as given, so a caller quotes one that holds a comma.
std::string ChirpRow(int location, const std::string& name, const std::string& mhz) {
  return std::to_string(location) + "," + name + "," + mhz +
         ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n";
}

// This program's own header, without a line end and without the Label column, so tests can add
// ",Label" or "\n" as they need.
const char* kOwnHeader = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N";

class CliLabels : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-clilabels-XXXXXX";
    dir = ::mkdtemp(tmpl);
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n[English]\r\nAppName=Programmer\r\n");
    // Every test starts from a new a.dat.
    ASSERT_EQ(Run("new a.dat").code, 0);
  }
  void TearDown() override { fs::remove_all(dir); }
  vl614::test::CliResult Run(const std::string& args) {
    return vl614::test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_INI='" +
                                        (dir / "Program.ini").string() + "'",
                               args);
  }
  std::string File(const std::string& name) { return vl614::test::Slurp(dir / name); }
};

TEST_F(CliLabels, SetShowAndClear) {
  const std::string image = File("a.dat");
  // A non-ASCII label is stored as UTF-8, and the spaces around '  Yard  ' are cut.
  auto r = Run("labels a.dat 5='Front desk' 6=门口 7='  Yard  '");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("a.dat.labels"), "5\tFront desk\n6\t门口\n7\tYard\n");
  EXPECT_EQ(File("a.dat"), image) << "the image stays as it was, 1024 bytes";

  r = Run("labels a.dat");
  ASSERT_EQ(r.code, 0) << r.err;
  // Each channel number is right-aligned in four characters, then two spaces and the label.
  EXPECT_EQ(r.out, "   5  Front desk\n   6  门口\n   7  Yard\n");
  r = Run("labels a.dat --json");
  // The JSON array always has 16 entries, with an empty string for each channel without a label.
  EXPECT_EQ(r.out, "[\"\",\"\",\"\",\"\",\"Front desk\",\"门口\",\"Yard\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]\n");

  r = Run("show a.dat");
  EXPECT_NE(r.out.find("\nChannel Labels\n   5  Front desk\n   6  门口\n   7  Yard\n"), std::string::npos) << r.out;
  r = Run("show a.dat --json");
  EXPECT_NE(r.out.find("\"labels\":[\"\",\"\",\"\",\"\",\"Front desk\",\"门口\",\"Yard\",\"\""), std::string::npos) << r.out;

  // An empty text clears that channel's label.
  ASSERT_EQ(Run("labels a.dat 6=").code, 0);
  EXPECT_EQ(File("a.dat.labels"), "5\tFront desk\n7\tYard\n");
  ASSERT_EQ(Run("labels a.dat 5= 7=").code, 0);
  // Clearing the last label removes the labels file.
  EXPECT_FALSE(fs::exists(dir / "a.dat.labels")) << "no labels, no labels file";
  EXPECT_EQ(Run("labels a.dat").out, "");
  EXPECT_EQ(File("a.dat"), image);
}

TEST_F(CliLabels, RefusedAssignmentsChangeNothing) {
  ASSERT_EQ(Run("labels a.dat 1=One").code, 0);
  struct Case {
    const char* args;
    const char* errPart;
  } cases[] = {
      {"17=x", "'17=x' is not N=TEXT with a channel number N of 1-16"},
      {"0=x", "'0=x' is not N=TEXT"},
      {"x=1", "'x=1' is not N=TEXT"},
      {"5", "'5' is not N=TEXT"},
      {"=x", "'=x' is not N=TEXT"},
      {"2=a 2=b", "channel 2 is given twice"},
      {"2=ok 3=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "channel 3: a label holds at most 32 characters, this one has 33"},
      {"2=\"$(printf 'a\\tb')\"", "channel 2: a label cannot hold a tab"},
      {"2=\"$(printf 'a\\nb')\"", "channel 2: a label cannot hold a tab, a line break"},
      {"2=\"$(printf '\\377')\"", "channel 2: the label is not UTF-8 text"},
      {"2=x --json", "usage: vl614 labels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto r = vl614::test::RunCli(dir, "VL614_INI='" + (dir / "Program.ini").string() + "'",
                                       std::string("labels a.dat ") + c.args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    // The file keeps its one line after each case; one bad assignment refuses the whole command,
    // even valid ones such as 2=ok.
    EXPECT_EQ(File("a.dat.labels"), "1\tOne\n");
  }
  EXPECT_EQ(Run("labels").code, 2);
  // A missing document exits 1 and creates no labels file for it.
  EXPECT_EQ(Run("labels missing.dat 1=x").code, 1);
  EXPECT_FALSE(fs::exists(dir / "missing.dat.labels"));
}

TEST_F(CliLabels, ABrokenLabelsFileIsReportedAndNotOverwritten) {
  Spit(dir / "a.dat.labels", "1\tOne\nno tab here\n");
  auto r = Run("labels a.dat");
  // A line without a tab is reported on stderr. The good lines still show, and the exit stays 0.
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "   1  One\n");
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  r = Run("labels a.dat 2=Two");
  // Changing labels while the file cannot be read is refused with exit 1, so the broken file is
  // not overwritten.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the labels were not changed"), std::string::npos) << r.err;
  // Other commands that save leave it alone.
  ASSERT_EQ(Run("set a.dat beep=off").code, 0);
  EXPECT_EQ(File("a.dat.labels"), "1\tOne\nno tab here\n");
  // A folder in its place: the document still opens, shows and saves.
  fs::remove(dir / "a.dat.labels");
  // A folder under the labels file's name: show warns about it, and set still saves the document
  // without touching the folder.
  fs::create_directory(dir / "a.dat.labels");
  r = Run("show a.dat");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("folder"), std::string::npos) << r.err;
  EXPECT_EQ(Run("set a.dat beep=on").code, 0);
  EXPECT_TRUE(fs::is_directory(dir / "a.dat.labels"));
}

TEST_F(CliLabels, NoCommandWritesOverTheLabelsFileItReads) {
  ASSERT_EQ(Run("labels a.dat 3=Three").code, 0);
  // Writing the CSV onto the labels file, resaving onto it, and the same path spelled with ./ are
  // each refused with exit 2.
  for (const char* args : {"export a.dat --csv a.dat.labels", "resave a.dat a.dat.labels",
                           "export a.dat --csv ./a.dat.labels --format chirp"}) {
    SCOPED_TRACE(args);
    const auto r = Run(args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(File("a.dat.labels"), "3\tThree\n");
  }
}

TEST_F(CliLabels, ResaveCopiesThem) {
  ASSERT_EQ(Run("labels a.dat 3=Three").code, 0);
  ASSERT_EQ(Run("resave a.dat b.dat").code, 0);
  EXPECT_EQ(File("b.dat.labels"), "3\tThree\n");
  // Labels live beside the image; the image keeps its 1024 bytes.
  EXPECT_EQ(fs::file_size(dir / "b.dat"), 1024u);
}

TEST_F(CliLabels, ImportAndExport) {
  // The multi-radio layout's Name column.
  Spit(dir / "chirp.csv", std::string(kChirpHeader) + ChirpRow(1, "Gate", "146.520000") +
                              ChirpRow(2, "\"Front, desk\"", "146.540000") + ChirpRow(5, "", "146.560000"));
  // Channel 9's label is gone after the import, because the list replaces every channel.
  ASSERT_EQ(Run("labels a.dat 9=Old").code, 0);
  auto r = Run("import a.dat chirp.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("a.dat.labels"), "1\tGate\n2\tFront, desk\n") << "the list replaces every channel, labels too";

  r = Run("export a.dat --format chirp");
  EXPECT_NE(r.out.find("\n1,Gate,146.520000,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n2,\"Front, desk\",146.540000,"), std::string::npos) << r.out;
  r = Run("export a.dat");
  // When any label exists, the export adds a Label column to the header.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), std::string(kOwnHeader) + ",Label");
  EXPECT_NE(r.out.find("\n1,146.52000,146.52000,None,None,High,Yes,Off,Wide,Gate\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n2,146.54000,146.54000,None,None,High,Yes,Off,Wide,\"Front, desk\"\n"), std::string::npos);
  // An empty channel has ten empty fields, the last one for Label.
  EXPECT_NE(r.out.find("\n16,,,,,,,,,\n"), std::string::npos) << r.out;

  // Our own layout's Label column, back into another document.
  Spit(dir / "own.csv", r.out);
  ASSERT_EQ(Run("new b.dat").code, 0);
  r = Run("import b.dat own.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("b.dat.labels"), File("a.dat.labels"));
  EXPECT_EQ(File("b.dat"), File("a.dat"));

  // A file written before labels existed leaves them as they are.
  Spit(dir / "old.csv", std::string(kOwnHeader) + "\n3,146.60000,146.60000,None,None,High,Yes,Off,Wide\n");
  r = Run("import b.dat old.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("b.dat.labels"), "1\tGate\n2\tFront, desk\n");
  // Without labels the export is the layout earlier versions read.
  ASSERT_EQ(Run("new c.dat").code, 0);
  r = Run("export c.dat");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), kOwnHeader);
  // Without labels, the header and rows have nine fields, as before the Label column.
  EXPECT_NE(r.out.find("\n16,,,,,,,,\n"), std::string::npos) << r.out;
}

TEST_F(CliLabels, ALabelTooLongRefusesItsRow) {
  // One character over the 32 that a label may hold.
  const std::string tooLong(33, 'x');
  Spit(dir / "chirp.csv",
       std::string(kChirpHeader) + ChirpRow(1, "Ok", "146.520000") + ChirpRow(2, tooLong, "146.540000"));
  auto r = Run("import a.dat chirp.csv");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("line 3: Name: a label holds at most 32 characters, this one has 33"), std::string::npos)
      << r.err;
  // The refused row stops the whole import, so not even channel 1's label is written.
  EXPECT_FALSE(fs::exists(dir / "a.dat.labels"));
  r = Run("import a.dat chirp.csv --skip-bad");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("a.dat.labels"), "1\tOk\n");

  Spit(dir / "own.csv", std::string(kOwnHeader) + ",Label\n4,146.60000,146.60000,None,None,High,Yes,Off,Wide," +
                            tooLong + "\n");
  const std::string before = File("a.dat");
  r = Run("import a.dat own.csv");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("line 2, column Label: a label holds at most 32 characters"), std::string::npos) << r.err;
  EXPECT_EQ(File("a.dat"), before);
  // The refused own-layout import changes neither the image nor the labels.
  EXPECT_EQ(File("a.dat.labels"), "1\tOk\n");
}

}  // namespace
