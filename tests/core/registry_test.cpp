/*
 * Tests RegistryStore, which keeps 32-bit number (dword) and text values under backslash-separated
 * key paths and value names in one text file. The fixture gives each test a fresh temporary folder
 * and puts the store one folder below it, in a folder that does not yet exist. Values are usually
 * written with one RegistryStore object and read back with a new one on the same path, so what is
 * checked is what reached the file. WriteStore puts hand-written bytes in place to cover the text
 * format, damaged content, the lock file and the size limit.
 */
#include "settings/RegistryStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vl614::RegistryStore;

namespace {

// Sets or unsets an environment variable for the life of the object.
class EnvVar {
 public:
  // The earlier value is recorded before any change. A null value unsets the variable rather than
  // setting it to an empty string, which lets DefaultPathFollowsXdgConfigHome tell an unset
  // variable from an empty one.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Puts back the recorded value, or unsets the variable if it was unset before, so no test's
  // environment reaches the next.
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Holds the caller's pointer, which the destructor uses again; the callers here pass string
  // literals.
  const char* name_;
  // Empty when the variable was unset at construction.
  std::optional<std::string> old_;
};

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, hence the writable std::string; a null result
    // means no folder was made, and the test stops.
    std::string tmpl = (fs::temp_directory_path() / "vl614-reg-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The sub folder is not made here: the store's first write has to create it, while WriteStore
    // creates it for hand-written content.
    file_ = dir_ / "sub" / "registry.ini";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps cleanup from throwing when removal fails.
    fs::remove_all(dir_, ec);
  }
  void WriteStore(const std::string& bytes) const {
    fs::create_directories(file_.parent_path());
    // Binary mode keeps CR LF and NUL bytes exactly as given, which the damaged-file cases rely
    // on.
    std::ofstream(file_, std::ios::binary) << bytes;
  }

  fs::path dir_;
  fs::path file_;
};

// AppKeyPath puts the application name below Software with a backslash, as the first test checks.
const std::string kApp = vl614::AppKeyPath("MyApp");

TEST_F(RegistryStoreTest, ValuesPersistAndNamesIgnoreCase) {
  EXPECT_EQ(kApp, "Software\\MyApp");
  {
    RegistryStore store(file_);
    EXPECT_EQ(store.GetDword(kApp, "Power"), std::nullopt);  // no file yet
    ASSERT_TRUE(store.SetDword(kApp, "Power", 5));              // creates the folder
    // The all-ones value checks that the full 32-bit range survives the trip through the file.
    ASSERT_TRUE(store.SetDword(vl614::kProfileDataKey, "Power", 0xFFFFFFFFu));
    ASSERT_TRUE(store.SetDword(kApp, "Other", 7));
    // Both the key path and the name differ from the first write only in letter case, so the
    // reopened store reads 6 under any spelling.
    ASSERT_TRUE(store.SetDword("SOFTWARE\\myapp", "POWER", 6));  // same value
  }
  // A second object on the same path sees only what the first one put in the file.
  RegistryStore store(file_);
  EXPECT_EQ(store.GetDword(kApp, "power"), 6u);
  EXPECT_EQ(store.GetDword("software\\MYAPP", "Power"), 6u);
  EXPECT_EQ(store.GetDword(kApp, "Other"), 7u);
  EXPECT_EQ(store.GetDword(vl614::kProfileDataKey, "Power"), 0xFFFFFFFFu);
  EXPECT_EQ(store.GetDword(kApp, "Missing"), std::nullopt);
  EXPECT_EQ(store.GetDword("Software\\Else", "Power"), std::nullopt);
}

TEST_F(RegistryStoreTest, AnyCharactersInKeyPathsAndNames) {
  // The explicit length 8 keeps the embedded NUL, which a plain literal would cut off. These
  // entries use characters with structural meaning in an ini-style file (brackets, =, ;, #, %),
  // blanks at both ends, line breaks, non-ASCII bytes and empty strings, and every one must
  // round-trip.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Software\\[odd]=key;#%41", "name=with]brackets["},
      {" spaced path ", " spaced name "},
      {"line\nbreak\r\t", std::string("nul\0byte", 8)},
      {"\xE4\xB8\xAD\xE6\x96\x87", "%"},
      {"", ""},
  };
  RegistryStore store(file_);
  std::uint32_t v = 100;
  // The values run 100 to 104 in list order, so each pair is checked against its own number.
  for (const auto& [path, name] : names) ASSERT_TRUE(store.SetDword(path, name, v++));
  v = 100;
  for (const auto& [path, name] : names) {
    SCOPED_TRACE(path);
    EXPECT_EQ(store.GetDword(path, name), v++);
  }
  // The same path with A written in place of %41 finds nothing, so a literal percent sign in a key
  // path is kept as written and not taken as an escape.
  EXPECT_EQ(store.GetDword("Software\\[odd]=key;#A", "name=with]brackets["), std::nullopt);
}

TEST_F(RegistryStoreTest, TextValuesKeepAnyTextBesideNumbers) {
  const std::vector<std::string> texts = {"/home/user/Radios", " /spaces at both ends ", "a=b;#[c]%41",
                                          "line\nbreak\ttab", "\xE4\xB8\xAD\xE6\x96\x87", ""};
  {
    RegistryStore store(file_);
    // A dword beside the text values checks that both types share one section without mixing.
    ASSERT_TRUE(store.SetDword(kApp, "Power", 5));
    for (std::size_t i = 0; i < texts.size(); ++i)
      ASSERT_TRUE(store.SetString(kApp, "Folder" + std::to_string(i), texts[i])) << store.LastError();
    ASSERT_TRUE(store.SetString(kApp, "FOLDER0", "/tmp/again"));  // the same value, replaced
  }
  RegistryStore store(file_);
  // Read back in lower case, the value is the replacement, so the FOLDER0 write replaced Folder0
  // rather than adding a second value.
  EXPECT_EQ(store.GetString(kApp, "folder0"), std::optional<std::string>("/tmp/again"));
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(store.GetString(kApp, "Folder" + std::to_string(i)), texts[i]);
  // A number is no text and a text no number.
  EXPECT_EQ(store.GetDword(kApp, "Power"), 5u);
  EXPECT_EQ(store.GetString(kApp, "Power"), std::nullopt);
  EXPECT_EQ(store.GetDword(kApp, "Folder1"), std::nullopt);
  EXPECT_EQ(store.GetString(kApp, "Missing"), std::nullopt);
  // A text value hand-written with the escapes reads back; a malformed one
  // reads as missing.
  WriteStore("[Software\\MyApp]\nA=sz:%20x%3D\nB=sz:%4\nC=text\n");
  // store was created before WriteStore and still sees the new content, so GetString reads the
  // file at the time of the call. Text is stored after an sz: prefix with %XX escapes, so %20x%3D
  // reads as " x=".
  EXPECT_EQ(store.GetString(kApp, "A"), std::optional<std::string>(" x="));
  // %4 has only one hex digit, so the escape is malformed and the whole value reads as missing.
  EXPECT_EQ(store.GetString(kApp, "B"), std::nullopt);
  // Without the sz: prefix a value has no type and is not text.
  EXPECT_EQ(store.GetString(kApp, "C"), std::nullopt);
}

// Strings beside numbers: any bytes round-trip, a value of the other type
// reads as missing, and Apply changes several values (or removes one) in
// one write.
TEST_F(RegistryStoreTest, StringValuesBesideNumbers) {
  const std::vector<std::string> texts = {"/dev/serial/by-id/usb-Maker_CP2102-if00-port0",
                                          " spaced [odd]=;#%41 ", std::string("nul\0line\nbreak", 15),
                                          "\xE4\xB8\xAD\xE6\x96\x87", ""};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // A temporary store is used for each call, so each write stands alone and the reads below use
    // a third object.
    ASSERT_TRUE(RegistryStore(file_).SetString(kApp, "Device", text));
    // Writing COM after Device checks that a later dword write keeps the string.
    ASSERT_TRUE(RegistryStore(file_).SetDword(kApp, "COM", 3));
    RegistryStore store(file_);
    EXPECT_EQ(store.GetString(kApp, "device"), text);
    // Device holds a string, so a dword read of it is missing; in the same way, COM holds a dword
    // and reads as no string.
    EXPECT_EQ(store.GetDword(kApp, "Device"), std::nullopt);
    EXPECT_EQ(store.GetString(kApp, "COM"), std::nullopt);
    EXPECT_EQ(store.GetDword(kApp, "COM"), 3u);
  }
  RegistryStore store(file_);
  // Apply takes name/value pairs in one call: a uint32 sets a dword, a std::string sets text and
  // an empty value ({}) removes the name. Names match without case, as DEVICE removing Device
  // shows.
  ASSERT_TRUE(store.Apply(kApp, {{"COM", 7u}, {"DEVICE", {}}, {"Added", std::string("x")}}));
  EXPECT_EQ(store.GetDword(kApp, "COM"), 7u);
  EXPECT_EQ(store.GetString(kApp, "Device"), std::nullopt);
  EXPECT_EQ(store.GetString(kApp, "Added"), "x");
  // A hand-written string in either letter case.
  WriteStore("[Software\\MyApp]\nDevice = SZ:/dev/tty%41CM0 \n");
  // Spaces around = and after the value are trimmed, the SZ: prefix matches in upper case, and %41
  // inside the text is decoded.
  EXPECT_EQ(RegistryStore(file_).GetString(kApp, "Device"), "/dev/ttyACM0");
}

TEST_F(RegistryStoreTest, DamagedStoreReadsAsMissingValues) {
  struct Case {
    const char* what;
    std::string content;
    std::optional<std::uint32_t> expected;
  };
  // The binary junk entry is built with an explicit length so that its leading NUL is kept. Nine
  // hex digits do not fit in 32 bits, and a bare 5 with no dword: prefix has no type, so both read
  // as missing.
  const std::vector<Case> cases = {
      {"well formed", "[Software\\MyApp]\nPower=dword:0000000a\n", 10u},
      {"CR LF and blank space", "  [Software\\MyApp]  \r\n Power = DWORD:A \r\n", 10u},
      {"binary junk", std::string("\0\xFF\x01[=]\n\n==", 10), std::nullopt},
      {"bad hex", "[Software\\MyApp]\nPower=dword:0000000g\n", std::nullopt},
      {"too many digits", "[Software\\MyApp]\nPower=dword:100000000\n", std::nullopt},
      {"no type", "[Software\\MyApp]\nPower=5\n", std::nullopt},
      {"value before any header", "Power=dword:00000001\n", std::nullopt},
      {"bad escape in header", "[Software\\MyApp%Z]\nPower=dword:00000001\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The Keep section after each case shows whether damage earlier in the file spoils what
    // follows. The leading newline ends any last line of the case that has no newline of its own.
    WriteStore(c.content + "\n[Software\\Keep]\nKept=dword:00000003\n");
    RegistryStore store(file_);
    EXPECT_EQ(store.GetDword(kApp, "Power"), c.expected);
    // A write keeps every value that could be read.
    ASSERT_TRUE(store.SetDword(kApp, "New", 1));
    EXPECT_EQ(store.GetDword(kApp, "Power"), c.expected);
    EXPECT_EQ(store.GetDword("Software\\Keep", "Kept"), 3u);
    EXPECT_EQ(store.GetDword(kApp, "New"), 1u);
  }
}

TEST_F(RegistryStoreTest, UnusableLocationFailsQuietly) {
  // A folder in place of the store.
  fs::create_directories(file_);
  // file_ is now a folder, so the store can neither read it nor replace it.
  RegistryStore folder(file_);
  EXPECT_EQ(folder.GetDword(kApp, "Power"), std::nullopt);
  EXPECT_FALSE(folder.SetDword(kApp, "Power", 1));

  // A store below a regular file: no folder can be made there, even by root.
  const fs::path blocker = dir_ / "blocker";
  std::ofstream(blocker) << "x";
  // blocker is a regular file, so blocker/vl614 can never be created, whatever the permissions.
  RegistryStore blocked(blocker / "vl614" / "registry.ini");
  EXPECT_EQ(blocked.GetDword(kApp, "Power"), std::nullopt);
  EXPECT_FALSE(blocked.SetDword(kApp, "Power", 1));

  // Braces avoid the most vexing parse. An empty path leaves the store no file to use.
  RegistryStore nowhere{fs::path()};
  EXPECT_EQ(nowhere.GetDword(kApp, "Power"), std::nullopt);
  EXPECT_FALSE(nowhere.SetDword(kApp, "Power", 1));
}

TEST_F(RegistryStoreTest, DefaultPathFollowsXdgConfigHome) {
  const std::string home = (dir_ / "home").string();
  const std::string xdg = (dir_ / "xdg").string();
  EnvVar homeVar("HOME", home.c_str());
  struct Case {
    const char* xdg;
    fs::path expected;
  };
  // XDG_CONFIG_HOME is used when it is set and not empty; when it is unset or empty, the path
  // falls back to HOME/.config.
  const std::vector<Case> cases = {
      {xdg.c_str(), fs::path(xdg) / "vl614" / "registry.ini"},
      {nullptr, fs::path(home) / ".config" / "vl614" / "registry.ini"},
      {"", fs::path(home) / ".config" / "vl614" / "registry.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    // Set for each case and restored at the end of each pass, while HOME stays set for the whole
    // test.
    EnvVar xdgVar("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(RegistryStore::DefaultPath(), c.expected);
    RegistryStore store;
    EXPECT_EQ(store.File(), c.expected);
    // The write creates the vl614 folder under the chosen base, which does not exist before this
    // call.
    ASSERT_TRUE(store.SetDword(kApp, "Power", 2));
    EXPECT_TRUE(fs::is_regular_file(c.expected));
    EXPECT_EQ(RegistryStore(c.expected).GetDword(kApp, "power"), 2u);
  }
}

}  // namespace

// Another program holding the store's lock makes a write wait a bounded
// time, then fail with a message naming the lock file; reads go on.
TEST_F(RegistryStoreTest, HeldLockFailsTheWriteAfterABoundedWait) {
  WriteStore("[" + kApp + "]\ncom=dword:00000002\n");
  // The lock is a separate file, named by appending .lock to the store path.
  const std::string lockPath = file_.string() + ".lock";
  // flock on this separate descriptor holds the lock the way another process would; LOCK_EX cannot
  // block here because nothing else holds the lock yet.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  RegistryStore store(file_);
  // The write gives up after its wait and does not block the test.
  EXPECT_FALSE(store.SetDword(kApp, "com", 3));
  EXPECT_NE(store.LastError().find(lockPath), std::string::npos) << store.LastError();
  EXPECT_NE(store.LastError().find("locked"), std::string::npos) << store.LastError();
  // Reading does not wait for the lock, so the old value is still returned while the lock is held.
  EXPECT_EQ(store.GetDword(kApp, "com"), 2u);
  ::close(fd);  // released: writes work again
  EXPECT_TRUE(store.SetDword(kApp, "com", 3));
  // A successful write clears the earlier error message.
  EXPECT_TRUE(store.LastError().empty());
  EXPECT_EQ(store.GetDword(kApp, "com"), 3u);
}

// A store file far larger than any real one is refused unread and never
// replaced.
TEST_F(RegistryStoreTest, StoreLargerThanTheLimitIsRefusedUnread) {
  WriteStore("[" + kApp + "]\ncom=dword:00000002\n");
  // One byte over the limit; resize_file pads the file with zero bytes.
  fs::resize_file(file_, std::uintmax_t{vl614::kMaxRegistryStoreBytes} + 1);
  RegistryStore store(file_);
  EXPECT_EQ(store.GetDword(kApp, "com"), std::nullopt);
  EXPECT_FALSE(store.SetDword(kApp, "com", 3));
  EXPECT_NE(store.LastError().find("is larger than 1 MiB"), std::string::npos) << store.LastError();
  // The file keeps its size, so the store neither rewrote it nor truncated it.
  EXPECT_EQ(fs::file_size(file_), std::uintmax_t{vl614::kMaxRegistryStoreBytes} + 1);
}
