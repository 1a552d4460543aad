// Which settings file the programs use: the one beside them in a folder
// they may write, else the user's own copy of it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ProgramDir.h"

namespace vl614 {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps \r\n line ends as written. A missing file gives an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SettingsPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart. remove_all clears anything left by an earlier run
    // that had the same id.
    base = fs::temp_directory_path() / ("vl614-place-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "prog");
    search.programDir = base / "prog";
    // The user folder is not created here, so the tests can see whether LocateSettings makes it.
    // programDirWritable keeps its default, which the first test treats as a writable program
    // folder.
    search.userConfigDir = base / "home" / ".config" / "vl614";
  }
  void TearDown() override { fs::remove_all(base); }
  void Ship(const std::string& text) { std::ofstream(base / "prog" / "Program.ini", std::ios::binary) << text; }

  fs::path base;
  SettingsSearch search;
};

TEST_F(SettingsPlace, AWritableProgramFolderKeepsItsOwnFileAndMakesNoCopy) {
  Ship("[Setup]\r\nLanguage=English\r\n");
  // While the program folder is writable, the copy flag changes nothing.
  for (bool copy : {false, true}) {
    SettingsLocation loc = LocateSettings(search, copy);
    EXPECT_EQ(loc.file, base / "prog" / "Program.ini");
    EXPECT_FALSE(loc.perUser);
    EXPECT_TRUE(loc.exists);
    EXPECT_EQ(loc.note, "");
  }
  EXPECT_FALSE(fs::exists(search.userConfigDir));
}

TEST_F(SettingsPlace, AReadOnlyProgramFolderGivesTheProgramAUserCopyThatTheToolsThenRead) {
  const std::string shipped = "[Setup]\r\nLanguage=English\r\nShowLang=1\r\n";
  Ship(shipped);
  // Only the search flag marks the folder read-only; its real permissions stay writable.
  search.programDirWritable = false;

  // The tools read the shipped defaults until a copy exists.
  SettingsLocation tool = LocateSettings(search, false);
  EXPECT_EQ(tool.file, base / "prog" / "Program.ini");
  EXPECT_FALSE(fs::exists(search.userConfigDir / "Program.ini"));

  // The program makes the copy, byte for byte.
  SettingsLocation app = LocateSettings(search, true);
  EXPECT_EQ(app.file, search.userConfigDir / "Program.ini");
  EXPECT_TRUE(app.perUser);
  EXPECT_TRUE(app.exists);
  EXPECT_EQ(app.note, "");
  EXPECT_EQ(Slurp(app.file), shipped);

  // The user's changes stay theirs; new defaults do not overwrite them.
  std::ofstream(app.file, std::ios::binary) << "[Setup]\r\nLanguage=Chinese\r\n";
  Ship("[Setup]\r\nLanguage=English\r\nShowLang=0\r\n");
  // Once a user copy exists, the shipped file is no longer read, whatever it now says.
  for (bool copy : {false, true}) {
    SettingsLocation again = LocateSettings(search, copy);
    EXPECT_EQ(again.file, search.userConfigDir / "Program.ini");
    EXPECT_EQ(Slurp(again.file), "[Setup]\r\nLanguage=Chinese\r\n");
  }
}

TEST_F(SettingsPlace, MissingFilesAreNamedInOneLine) {
  SettingsLocation loc = LocateSettings(search, false);
  EXPECT_FALSE(loc.exists);
  EXPECT_EQ(loc.note, "no settings file " + (base / "prog" / "Program.ini").string());

  search.programDirWritable = false;
  loc = LocateSettings(search, false);
  EXPECT_FALSE(loc.exists);
  // For a read-only folder, the note names the user copy first and the shipped file second, joined
  // by " or ".
  EXPECT_EQ(loc.note, "no settings file " + (search.userConfigDir / "Program.ini").string() + " or " +
                          (base / "prog" / "Program.ini").string());

  // The program still gets a file of its own to keep its settings in.
  loc = LocateSettings(search, true);
  EXPECT_TRUE(loc.exists);
  EXPECT_TRUE(loc.perUser);
  EXPECT_NE(loc.note.find("no settings file " + (base / "prog" / "Program.ini").string()), std::string::npos);
}

TEST_F(SettingsPlace, WhenNoCopyCanBeMadeTheShippedFileIsStillRead) {
  Ship("[Setup]\r\nLanguage=English\r\n");
  search.programDirWritable = false;
  // The config folder's place is taken by a file.
  fs::create_directories(base / "home" / ".config");
  // A plain file where the user folder should be makes creating the folder fail. No copy can be
  // made, so the shipped file is used and the note says why.
  std::ofstream(search.userConfigDir) << "x";
  SettingsLocation loc = LocateSettings(search, true);
  EXPECT_EQ(loc.file, base / "prog" / "Program.ini");
  EXPECT_TRUE(loc.exists);
  EXPECT_NE(loc.note.find("cannot create " + search.userConfigDir.string()), std::string::npos) << loc.note;
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  const std::string dir = ProgramDir("elsewhere/x");
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(fs::exists(fs::path(dir) / fs::read_symlink("/proc/self/exe").filename()));
  EXPECT_NE(dir.find('/'), std::string::npos);
  // The folder comes from the running executable through /proc/self/exe, not from the argument,
  // and it ends in '/'.
  EXPECT_EQ(dir.rfind("elsewhere"), std::string::npos);
}

TEST(ProgramFolder, UserConfigFollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The variable is saved and put back so that later tests see the environment unchanged.
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg-x", 1);
  EXPECT_EQ(UserConfigDir(), fs::path("/tmp/cfg-x/vl614"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  // A relative value falls back to another base, but the folder is still named vl614.
  EXPECT_EQ(UserConfigDir().filename(), "vl614");
  EXPECT_NE(UserConfigDir(), fs::path("relative/vl614"));
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vl614
