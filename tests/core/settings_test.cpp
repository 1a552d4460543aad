/*
 * Tests CIniFile and IniText. CIniFile loads an ini-style settings file into an in-memory table of
 * sections and keys, answers lookups from that table, and writes the table back with CR LF line
 * ends, but only after a change. IniText turns GBK or UTF-8 bytes into UTF-8. The fixture gives
 * each test a fresh temporary folder holding Program.ini, plus helpers that write, read and get
 * the inode of that file as raw bytes. Most tests call LoadFile, then GetString and SetString,
 * then WriteBack or let the object be destroyed, and compare the exact bytes on disk. Failure
 * paths use a lowered file size limit, a path below a regular file, and a folder swapped for a
 * plain file.
 */
#include "platform/ProgramDir.h"
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using vl614::CIniFile;
using vl614::IniText;

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vl614-ini-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "Program.ini").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Write(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    // Reads the whole file as raw bytes, so CR LF and GBK bytes compare exactly.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The same inode and the same content after a test show that the file was not replaced.
  ino_t Inode() const {
    struct stat st {};
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_EQ(::stat(path_.c_str(), &st), 0);
    return st.st_ino;
  }

  fs::path dir_;
  std::string path_;
};

// Describes one lookup: the file content, whether names match without case, the section, key and
// default passed to GetString, and the value GetString should return.
struct LookupCase {
  const char* what;
  std::string content;
  bool ignoreCase;
  std::string section;
  std::string key;
  std::string defaultValue;
  std::string expected;
};

TEST_F(IniFileTest, LookupsFollowTheFileRules) {
  const std::string setup = "[Setup]\r\nCompany=ACME\r\n";
  const std::string gbkKey = "[S]\r\n\x81\x41=gbk\r\n";  // trail byte looks like 'A'
  const std::vector<LookupCase> cases = {
      {"ignore case on", setup, true, "setup", "company", "-", "ACME"},
      {"ignore case off", setup, false, "Setup", "company", "-", "-"},
      {"exact case with ignore case off", setup, false, "Setup", "Company", "-", "ACME"},
      {"GBK trail byte is not folded", gbkKey, true, "S", "\x81\x61", "-", "-"},
      {"GBK key matches itself", gbkKey, true, "S", "\x81\x41", "-", "gbk"},
      {"split at first =", "[S]\nA=b=c\n", true, "S", "A", "-", "b=c"},
      {"address cut at //", "[S]\nUrl=http://example.com\n", true, "S", "Url", "-", "http:"},
      {"spaces before // kept", "[S]\nV=abc  // note\n", true, "S", "V", "-", "abc  "},
      {"; without tab kept", "[S]\nV=a;b ; c\n", true, "S", "V", "-", "a;b ; c"},
      {"tab ; removed with the tab", "[S]\nV=abc\t; note\n", true, "S", "V", "-", "abc"},
      {"/* removed", "[S]\nV=abc /* c */\n", true, "S", "V", "-", "abc "},
      {"cut order: // before /*", "[S]\nV=a/*b//c\n", true, "S", "V", "-", "a"},
      {"blank space trimmed", " \t[S] \v\r\n\f Key \t=\v Value \t\r\n", true, "S", "Key", "-",
       "Value"},
      {"bare LF lines", "[S]\nA=1\nB=2", true, "S", "B", "-", "2"},
      {"line without = has empty value", "[S]\nBare\n", true, "S", "Bare", "-", ""},
      {"spaces inside brackets: not found", "[ Setup ]\nL=E\n", true, "Setup", "L", "-", "-"},
      {"spaces inside brackets: part of name", "[ Setup ]\nL=E\n", true, " Setup ", "L", "-",
       "E"},
      {"first of repeated sections", "[Setup]\nA=1\n[X]\n[Setup]\nA=2\nB=3\n", true, "Setup",
       "A", "-", "1"},
      {"keys of a later repeat unreachable", "[Setup]\nA=1\n[Setup]\nB=3\n", true, "Setup", "B",
       "-", "-"},
      {"last of repeated keys", "[S]\nK=1\nK=2\n", true, "S", "K", "-", "2"},
      {"missing section: default unchanged", "[S]\nK=1\n", true, "T", "K", "  d ", "  d "},
      {"missing key: default trimmed", "[S]\nK=1\n", true, "S", "J", " \td \r\n", "d"},
      {"unnamed section", "Top=1\n[S]\nTop=2\n", true, "", "Top", "-", "1"},
      {"comment line ;", "[S]\n;A=1\n", true, "S", ";A", "-", "-"},
      {"comment line /", "[S]\n//A=1\n", true, "S", "//A", "-", "-"},
      {"comment line \\", "[S]\n\\A=1\n", true, "S", "\\A", "-", "-"},
      {"comment line *", "[S]\n*A=1\n", true, "S", "*A", "-", "-"},
      {"line starting with = ignored", "[S]\n=1\n", true, "S", "", "-", "-"},
  };
  // Each case rewrites the same file and loads it into a fresh object.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.content);
    CIniFile ini;
    // false turns off write-back on destruction, so the lookups leave the file as written.
    ASSERT_TRUE(ini.LoadFile(path_, false, c.ignoreCase));
    EXPECT_EQ(ini.GetString(c.section, c.key, c.defaultValue), c.expected);
  }
}

struct WriteCase {
  const char* what;
  std::string content;
  std::vector<std::vector<std::string>> sets;  // section, key, value
  std::string expected;
};

TEST_F(IniFileTest, WriteBackRewritesTheTableInPlace) {
  // Write-back gives one line per section header and per key=value, each with CR LF. Comment lines
  // and blank lines are dropped, a bare key is written as Bare=, and inline tails such as // c are
  // kept. New keys go at the end of their section and new sections at the end of the file, with
  // names and values written untrimmed. Setting a repeated key changes the last copy.
  const std::vector<WriteCase> cases = {
      {"empty file", "", {{"Setup", "Language", "Chinese"}}, "[Setup]\r\nLanguage=Chinese\r\n"},
      {"repeated sections keep their places",
       "[Setup]\r\nA=1\r\n[Other]\r\nX=1\r\n[Setup]\r\nA=2\r\n",
       {{"Setup", "A", "9"}, {"Setup", "B", "3"}},
       "[Setup]\r\nA=9\r\nB=3\r\n[Other]\r\nX=1\r\n[Setup]\r\nA=2\r\n"},
      {"later repeated key is the one set", "[S]\nK=1\nK=2\n", {{"S", "K", "3"}},
       "[S]\r\nK=1\r\nK=3\r\n"},
      {"comments and blanks lost, tails and unnamed part kept",
       "; head\r\nTop = 1\r\n\r\n[S]\r\n// c\r\nBare\r\nV=x // c\r\n",
       {{"S", "New", " n "}},
       "Top=1\r\n[S]\r\nBare=\r\nV=x // c\r\nNew= n \r\n"},
      {"new section appended, nothing trimmed", "[A]\nK=1\n", {{" B", "K ", "v"}},
       "[A]\r\nK=1\r\n[ B]\r\nK =v\r\n"},
      {"new key in unnamed part", "[A]\nK=1\n", {{"", "Top", "t"}},
       "Top=t\r\n[A]\r\nK=1\r\n"},
      {"GBK bytes unchanged", "[S]\r\nName=\xD6\xD0\xCE\xC4\r\n", {{"S", "N2", "\xCE\xC4"}},
       "[S]\r\nName=\xD6\xD0\xCE\xC4\r\nN2=\xCE\xC4\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.content);
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFile(path_, false, true));
    for (const auto& s : c.sets) ini.SetString(s[0], s[1], s[2]);
    // Every case sets a value that differs from what the file holds, so each one counts as a
    // change.
    EXPECT_TRUE(ini.IsChanged());
    EXPECT_TRUE(ini.WriteBack());
    EXPECT_EQ(Read(), c.expected);
  }
}

TEST_F(IniFileTest, TablesGrowPastTheGrowthStep) {
  // A growth step of 1 or 4 makes the section table grow several times while nine sections load
  // and two more are added; the output must keep the file's order.
  for (int step : {1, 4}) {
    SCOPED_TRACE(step);
    std::string content;
    std::string expected;
    for (int i = 0; i < 9; ++i) {
      content += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\n";
      expected += "[S" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    }
    Write(content);
    CIniFile ini(step);
    ASSERT_TRUE(ini.LoadFile(path_, false, true));
    EXPECT_EQ(ini.GetString("S8", "K", "-"), "8");
    for (int i = 9; i < 11; ++i) ini.SetString("S" + std::to_string(i), "K", std::to_string(i));
    expected += "[S9]\r\nK=9\r\n[S10]\r\nK=10\r\n";
    ASSERT_TRUE(ini.WriteBack());
    EXPECT_EQ(Read(), expected);
  }
}

TEST_F(IniFileTest, UnchangedFileIsNeverRewritten) {
  const std::string content = "; comment\r\n[Setup]\r\nLanguage=english\r\n\r\n";
  Write(content);
  const ino_t inode = Inode();
  {
    CIniFile ini;
    // true asks for write-back on destruction. The inode and byte checks after the block show that
    // neither the explicit WriteBack nor destruction touched the file.
    ASSERT_TRUE(ini.LoadFile(path_, true, true));
    EXPECT_EQ(ini.GetString("Setup", "Language", "-"), "english");
    // A change of letter case only is taken into the table but, with ignore
    // case on, does not count as a change.
    ini.SetString("Setup", "Language", "ENGLISH");
    EXPECT_EQ(ini.GetString("Setup", "Language", "-"), "ENGLISH");
    EXPECT_FALSE(ini.IsChanged());
    EXPECT_TRUE(ini.WriteBack());
  }
  EXPECT_EQ(Inode(), inode);
  EXPECT_EQ(Read(), content);
}

TEST_F(IniFileTest, CaseOnlyChangeCountsWhenCaseMatters) {
  Write("[Setup]\r\nLanguage=english\r\n");
  {
    CIniFile ini;
    // The third argument turns ignore case off, so the same case-only change counts, and
    // destruction writes it back because the second argument is true.
    ASSERT_TRUE(ini.LoadFile(path_, true, false));
    ini.SetString("Setup", "Language", "ENGLISH");
    EXPECT_TRUE(ini.IsChanged());
  }
  EXPECT_EQ(Read(), "[Setup]\r\nLanguage=ENGLISH\r\n");
}

TEST_F(IniFileTest, DestructionWritesBackOnlyWhenAskedTo) {
  for (bool writeBack : {false, true}) {
    SCOPED_TRACE(writeBack);
    Write("[Setup]\r\n");
    {
      CIniFile ini;
      // Only the second argument decides whether the pending change reaches the file when ini goes
      // out of scope.
      ASSERT_TRUE(ini.LoadFile(path_, writeBack, true));
      ini.SetString("Setup", "Language", "Chinese");
    }
    EXPECT_EQ(Read(), writeBack ? "[Setup]\r\nLanguage=Chinese\r\n" : "[Setup]\r\n");
  }
}

TEST_F(IniFileTest, LoadCreatesMissingFileAndFailsDetachedWhenItCannot) {
  {
    CIniFile ini;
    // A missing file is created empty at load.
    ASSERT_TRUE(ini.LoadFile(path_, false, true));
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(fs::file_size(path_), 0u);
  }
  // A path below a regular file cannot be created, not even by root.
  const std::string bad = path_ + "/Program.ini";
  CIniFile ini;
  // Loading fails and leaves the object detached: SetString then records nothing, and GetString
  // returns the default as given, blanks included.
  EXPECT_FALSE(ini.LoadFile(bad, true, true));
  EXPECT_FALSE(ini.IsAttached());
  ini.SetString("Setup", "Language", "Chinese");
  EXPECT_FALSE(ini.IsChanged());
  EXPECT_EQ(ini.GetString("Setup", "Language", " English "), " English ");
  // A folder cannot be loaded either.
  EXPECT_FALSE(ini.LoadFile(dir_.string(), false, true));  // a folder
  EXPECT_FALSE(ini.IsAttached());
}

TEST_F(IniFileTest, LoadingAnotherFileWritesBackTheFirst) {
  Write("");
  CIniFile ini;
  ASSERT_TRUE(ini.LoadFile(path_, false, true));
  ini.SetString("Setup", "Language", "Chinese");
  const std::string other = (dir_ / "Other.ini").string();
  // Loading a second file first writes the pending change to the first one, then starts the second
  // with an empty table.
  ASSERT_TRUE(ini.LoadFile(other, false, true));
  EXPECT_FALSE(ini.IsChanged());
  EXPECT_EQ(ini.GetString("Setup", "Language", "-"), "-");
  EXPECT_EQ(Read(), "[Setup]\r\nLanguage=Chinese\r\n");
}

TEST_F(IniFileTest, OpenFileLooksInTheProgramFolder) {
  CIniFile ini;
  // The fourth argument is a program path, and the file is looked for in that path's folder, so
  // dir_/vl614 leads to dir_/Program.ini.
  ASSERT_TRUE(ini.OpenFile("Program.ini", false, true, (dir_ / "vl614").string()));
  EXPECT_EQ(ini.FilePath(), path_);

  const fs::path before = fs::current_path();
  // With a bare program name there is no folder, and the file is found in the current directory.
  // That directory is switched to dir_ and put back before the ASSERT, so a failure cannot leave
  // the test in the wrong directory.
  fs::current_path(dir_);
  CIniFile bare;
  const bool opened = bare.OpenFile("Bare.ini", false, true, "vl614");
  fs::current_path(before);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(fs::exists(dir_ / "Bare.ini"));
}

// Lowers the file size limit for the life of the object, so that any write
// of a file larger than `bytes` fails (for root as well).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring the
    // signal makes the write fail with an error instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    // Only the soft limit changes, so the destructor can raise it back without privilege.
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

TEST_F(IniFileTest, FailedWriteBackLeavesTheOldFileIntact) {
  const std::string content = "[Setup]\r\nLanguage=English\r\n; keep me\r\n";
  Write(content);
  CIniFile ini;
  ASSERT_TRUE(ini.LoadFile(path_, false, true));
  ini.SetString("Setup", "Language", "Chinese");
  // 64 KiB of padding makes the rewritten file far larger than the 4096-byte limit set below,
  // while the original file is well under it.
  ini.SetString("Setup", "Padding", std::string(64 * 1024, 'x'));
  bool written = true;
  {
    // The limit covers only the WriteBack call; the reads and the later write run without it.
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.ok());
    written = ini.WriteBack();
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(), content);
  EXPECT_TRUE(ini.IsChanged());
  EXPECT_EQ(ini.GetString("Setup", "Language", "-"), "Chinese");
  // Program.ini must be the only entry in the folder, so a failed write leaves no extra file
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "temporary file left behind";

  // The table survived, so a later write-back stores it.
  ASSERT_TRUE(ini.WriteBack());
  EXPECT_EQ(ini.GetString("Setup", "Language", "-"), "Chinese");
  // rfind from position 0 checks that the file begins with this prefix.
  EXPECT_EQ(Read().rfind("[Setup]\r\nLanguage=Chinese\r\nPadding=xxx", 0), 0u);
}

TEST_F(IniFileTest, FailedWriteBackToAVanishedFolderReportsFailure) {
  Write("[Setup]\r\n");
  CIniFile ini;
  ASSERT_TRUE(ini.LoadFile(path_, false, true));
  ini.SetString("Setup", "Language", "Chinese");
  const fs::path moved = dir_.string() + "-moved";
  // The folder is moved away and a plain file takes its name, so the path to the settings file no
  // longer passes through a folder.
  fs::rename(dir_, moved);
  std::ofstream(dir_.string()) << "not a folder";
  const bool written = ini.WriteBack();
  // Restored before the checks, so Read sees the old file and TearDown removes the real folder.
  fs::remove(dir_);
  fs::rename(moved, dir_);
  EXPECT_FALSE(written);
  EXPECT_TRUE(ini.IsChanged());
  EXPECT_EQ(Read(), "[Setup]\r\n");
}

TEST(IniTextTest, DecodesGbkAndKeepsUtf8) {
  // Valid UTF-8 is kept as it is; anything else is read as GBK. A byte with no GBK meaning, or a
  // character cut short, becomes the same three-byte replacement sequence.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"English", "English"},
      {"\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},            // GBK 中文
      {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},    // UTF-8 中文
      {"a\xD6\xD0z", "a\xE4\xB8\xAD" "z"},
      {"\xFF", "\xEF\xBF\xBD"},                                     // no such byte in GBK
      {"\xD6\xD0\xD6", "\xE4\xB8\xAD\xEF\xBF\xBD"},                 // cut short
      {"\xC0\x80", "\xE7\xBA\xAE"},  // overlong UTF-8 is not UTF-8; read as GBK
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(IniText(in), out);
  }
}

}  // namespace

// A settings file far larger than any real one is refused unread (a sparse
// 256 MB file costs nothing to make); it is not attached, so nothing of it is
// ever written back.
TEST_F(IniFileTest, FilesLargerThanTheLimitAreRefusedUnread) {
  for (std::uintmax_t size : {std::uintmax_t{vl614::kMaxSettingsFileBytes} + 1, std::uintmax_t{256} << 20}) {
    Write("[Setup]\nLanguage=English\n");
    fs::resize_file(path_, size);
    vl614::CIniFile ini;
    // Write-back on close is requested, yet the file must be untouched at the end.
    EXPECT_FALSE(ini.LoadFile(path_, /*writeBackOnClose=*/true, true)) << size;
    EXPECT_FALSE(ini.IsAttached());
    EXPECT_NE(ini.LoadError().find("is larger than 1 MiB"), std::string::npos) << ini.LoadError();
    ini.SetString("Setup", "Language", "Chinese");
    // WriteBack on a detached object reports success with nothing to write, and the file keeps its
    // padded size.
    EXPECT_TRUE(ini.WriteBack());
    EXPECT_EQ(fs::file_size(path_), size);
  }
}
