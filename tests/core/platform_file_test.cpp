// Saving and opening files under hostile conditions: links, read-only
// files, devices and FIFOs, folders that take no new file, saves killed
// half-way, settings files in either encoding and concurrent updates of the
// registry store.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/RadioImage.h"
#include "platform/AtomicFile.h"
#include "settings/IniFile.h"
#include "settings/RegistryStore.h"

namespace fs = std::filesystem;
using namespace vl614;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Spit(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

class FileRules : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ::chmod(dir.c_str(), 0755);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::all, ec);
    fs::remove_all(dir, ec);
  }
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string()[0] == '.')  // any hidden file: no test makes others
        found.push_back(e.path().filename().string());
    return found;
  }
};

// Runs `body` in a child process without root rights (as nobody when we are
// root, else as ourselves) and returns whether it reported success.
bool AsOrdinaryUser(const std::function<bool()>& body) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    }
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Calls `open` in a thread; if it has not returned after a generous wait
// (it hangs on a FIFO without a writer), a writer is opened to release it.
// Returns whether it returned by itself.
bool ReturnsWithoutAWriter(const fs::path& fifo, const std::function<void()>& open) {
  auto done = std::async(std::launch::async, open);
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
  int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  done.wait();
  if (fd >= 0) ::close(fd);
  return false;
}

}  // namespace

// Every kind of save writes through a symbolic link (also a chain of links,
// a relative one and one whose target does not exist yet): the link stays a
// link and the file it names gets the content.
TEST_F(FileRules, SavesWriteThroughSymbolicLinks) {
  fs::create_directory(dir / "real");
  struct Case {
    const char* name;
    std::function<bool(const fs::path&)> save;
    std::function<bool(const fs::path&)> saved;  // the target holds the new content
  } cases[] = {
      {"document",
       [](const fs::path& p) {
         std::string e;
         return SaveDatFile(p, NewRadioImage({1, 2, 3}), e);
       },
       [](const fs::path& p) { return Slurp(p).size() == kImageSize; }},
      {"settings write-back",
       [](const fs::path& p) {
         CIniFile ini;
         if (!ini.LoadFile(p.string(), false, true)) return false;
         ini.SetString("Setup", "Language", "Chinese");
         return ini.WriteBack();
       },
       [](const fs::path& p) { return Slurp(p).find("Language=Chinese") != std::string::npos; }},
      {"registry store",
       [](const fs::path& p) { return RegistryStore(p).SetDword("Software\\VL614", "COM", 7); },
       [](const fs::path& p) { return RegistryStore(p).GetDword("Software\\VL614", "com") == 7u; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "real");
    fs::create_directory(dir / "real");
    Spit(dir / "real" / "target", "old\n");
    fs::create_symlink("real/target", dir / "relative");                // relative
    fs::create_symlink(dir / "relative", dir / "chain");                 // absolute, to a link
    fs::create_symlink(dir / "real" / "not-yet", dir / "dangling");      // to a missing file
    for (const char* link : {"relative", "chain"}) {
      Spit(dir / "real" / "target", "old\n");
      ASSERT_TRUE(c.save(dir / link)) << link;
      EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
      EXPECT_TRUE(c.saved(dir / "real" / "target")) << link;
    }
    ASSERT_TRUE(c.save(dir / "dangling"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_TRUE(c.saved(dir / "real" / "not-yet"));
    EXPECT_TRUE(Temporaries().empty());
    for (const char* link : {"relative", "chain", "dangling"}) fs::remove(dir / link);
  }
}

// A read-only file is refused, by root as well, and stays as it was; a
// file that is replaced keeps its mode, owner and group.
TEST_F(FileRules, ReadOnlyFilesAreRefusedAndReplacedFilesKeepModeAndOwner) {
  const RadioImage image = NewRadioImage({1, 2, 3});
  Spit(dir / "ro.dat", std::string(kImageSize, 'x'));
  fs::permissions(dir / "ro.dat", fs::perms::owner_read | fs::perms::group_read);
  std::string error;
  EXPECT_FALSE(SaveDatFile(dir / "ro.dat", image, error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_NE(error.find("ro.dat"), std::string::npos) << error;
  EXPECT_EQ(Slurp(dir / "ro.dat"), std::string(kImageSize, 'x'));
  EXPECT_FALSE(SaveDatFile(dir / "ro.dat", image, error, Language::Chinese));
  EXPECT_NE(error.find("只读"), std::string::npos) << error;

  Spit(dir / "shared.dat", std::string(kImageSize, 'y'));
  ::chmod((dir / "shared.dat").c_str(), 0664);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((dir / "shared.dat").c_str(), kNobody, kNogroup), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat((dir / "shared.dat").c_str(), &before), 0);
  ASSERT_TRUE(SaveDatFile(dir / "shared.dat", image, error)) << error;
  struct stat after {};
  ASSERT_EQ(::stat((dir / "shared.dat").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(Slurp(dir / "shared.dat"), std::string(image.begin(), image.end()));
}

// A FIFO or a socket given as the output is refused and stays what it was.
TEST_F(FileRules, OutputThatIsNotARegularFileIsRefused) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0666), 0);
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", (dir / "sock").c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  for (const char* name : {"fifo", "sock", "link-to-fifo"}) {
    std::string error;
    EXPECT_FALSE(SaveDatFile(dir / name, NewRadioImage({0, 0, 0}), error)) << name;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(CheckWritable(dir / name, error)) << name;
  }
  ::close(sock);
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_TRUE(fs::is_socket(dir / "sock"));
  EXPECT_TRUE(Temporaries().empty());
}

// Opening a FIFO returns at once with a reason; no reader waits for a writer.
TEST_F(FileRules, OpeningAFifoDoesNotWaitForAWriter) {
  const fs::path fifo = dir / "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  std::string error;
  RadioImage image{};
  EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] { EXPECT_FALSE(LoadDatFile(fifo, image, error)); }));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] {
    CIniFile ini;
    EXPECT_FALSE(ini.LoadFile(fifo.string(), false, true));
  }));
  EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] {
    EXPECT_FALSE(RegistryStore(fifo).GetDword("Software\\VL614", "COM").has_value());
  }));
}

// Temporaries of saves that were killed are removed by the next save into
// the folder; those of a writer that still runs, and look-alikes of other
// programs, stay.
TEST_F(FileRules, TemporariesOfKilledSavesAreRemovedByTheNextSave) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = TemporaryPrefix("a.dat") + std::to_string(gone) + "-Ab12Cd";
  const std::string live = TemporaryPrefix("b.dat") + std::to_string(::getppid()) + "-Ab12Cd";
  const std::string other = ".a.dat.tmp-" + std::to_string(gone) + "-Ab12Cd";
  for (const auto& n : {stale, live, other}) Spit(dir / n, "partial");
  std::string error;
  ASSERT_TRUE(SaveDatFile(dir / "c.dat", NewRadioImage({0, 0, 0}), error)) << error;
  EXPECT_FALSE(fs::exists(dir / stale));
  EXPECT_TRUE(fs::exists(dir / live));
  EXPECT_TRUE(fs::exists(dir / other));

  // The real thing: a writer killed at some point of its saves.
  fs::remove(dir / live);
  fs::remove(dir / other);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t writer = ::fork();
  if (writer == 0) {
    const std::string big(4 << 20, 'z');
    std::string e;
    ::close(ready[0]);
    for (int i = 0;; ++i) {
      AtomicWriteFile(dir / "big.bin", big.data(), big.size(), e);
      if (i == 0 && ::write(ready[1], "r", 1) != 1) ::_exit(1);
    }
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  ASSERT_TRUE(SaveDatFile(dir / "c.dat", NewRadioImage({0, 0, 0}), error)) << error;
  EXPECT_TRUE(Temporaries().empty()) << Temporaries().front();
}

// The settings file: a read-only file is not rewritten (and nothing is
// reported but the result); a writable file in a folder that takes no new
// file is rewritten in place; a replaced file keeps mode and owner.
TEST_F(FileRules, SettingsWriteBackHonoursTheFileItself) {
  const fs::path ini = dir / "Program.ini";
  Spit(ini, "[Setup]\r\nLanguage=English\r\n");
  ::chmod(ini.c_str(), 0444);
  {
    CIniFile file;
    ASSERT_TRUE(file.LoadFile(ini.string(), true, true));
    file.SetString("Setup", "Language", "Chinese");
    EXPECT_FALSE(file.WriteBack());
  }  // the write-back on close does not write either
  EXPECT_EQ(Slurp(ini), "[Setup]\r\nLanguage=English\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);

  // Writable file, folder that refuses new files (checked without root rights).
  fs::create_directory(dir / "locked");
  const fs::path inner = dir / "locked" / "Program.ini";
  Spit(inner, "[Setup]\r\nLanguage=English\r\n");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(inner.c_str(), kNobody, kNogroup), 0);
    ::chmod(inner.c_str(), 0640);
  } else {
    ::chmod(inner.c_str(), 0640);
  }
  ::chmod((dir / "locked").c_str(), 0555);
  EXPECT_TRUE(AsOrdinaryUser([&] {
    CIniFile file;
    if (!file.LoadFile(inner.string(), false, true)) return false;
    file.SetString("Setup", "Language", "Chinese");
    return file.WriteBack();
  }));
  EXPECT_EQ(Slurp(inner), "[Setup]\r\nLanguage=Chinese\r\n");
  ASSERT_EQ(::stat(inner.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (::geteuid() == 0) {
    EXPECT_EQ(st.st_uid, kNobody);
  }
  ::chmod((dir / "locked").c_str(), 0755);
}

// The encoding of a settings file is decided once for the whole file: a GBK
// value that is valid UTF-8 on its own is still read as GBK.
TEST_F(FileRules, SettingsEncodingIsDecidedPerFile) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* value;  // expected UTF-8 of key "Name"
  } cases[] = {
      // GBK: 路 is C2 B7 (also UTF-8 "·"); 中文 is D6 D0 CE C4 (not UTF-8).
      {"GBK", "[Chinese]\r\nName=\xC2\xB7\r\nCompany=\xD6\xD0\xCE\xC4\r\n", "路"},
      {"UTF-8", "[Chinese]\r\nName=\xC2\xB7\r\nCompany=中文\r\n", "·"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Spit(dir / "Program.ini", c.bytes);
    CIniFile file;
    ASSERT_TRUE(file.LoadFile((dir / "Program.ini").string(), false, true));
    EXPECT_EQ(file.Text(file.GetString("Chinese", "Name", "")), c.value);
    EXPECT_EQ(file.Text(file.GetString("Chinese", "Company", "")), "中文");
  }
}

// Two programs updating the registry store at once lose nothing.
TEST_F(FileRules, ConcurrentRegistryUpdatesAreNotLost) {
  const fs::path store = dir / "cfg" / "registry.ini";
  constexpr std::uint32_t kRounds = 60;
  pid_t other = ::fork();
  if (other == 0) {
    RegistryStore s(store);
    bool ok = true;
    for (std::uint32_t i = 1; i <= kRounds; ++i) ok = s.SetDword("Software\\VL614", "COM", i) && ok;
    ::_exit(ok ? 0 : 1);
  }
  RegistryStore s(store);
  for (std::uint32_t i = 1; i <= kRounds; ++i) {
    EXPECT_TRUE(s.SetDword("Software\\VL614", "Type", i));
  }
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(s.GetDword("Software\\VL614", "COM"), kRounds);
  EXPECT_EQ(s.GetDword("Software\\VL614", "Type"), kRounds);
}

// A save that can be checked beforehand: a folder that is missing, or one
// we may not write in, is known before any work is done.
TEST_F(FileRules, CheckWritableKnowsBeforehand) {
  std::string error;
  EXPECT_TRUE(CheckWritable(dir / "new.dat", error)) << error;
  EXPECT_FALSE(CheckWritable(dir / "missing" / "new.dat", error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  fs::create_directory(dir / "ro");
  ::chmod((dir / "ro").c_str(), 0555);
  EXPECT_TRUE(AsOrdinaryUser([&] {
    std::string e;
    return !CheckWritable(dir / "ro" / "new.dat", e) && e.find("ro") != std::string::npos;
  }));
}

// A section headed "[]" keeps its header at write-back, so its keys do not
// join (and override) the section above it at the next load.
TEST_F(FileRules, SettingsSectionWithEmptyNameKeepsItsHeader) {
  const fs::path ini = dir / "Program.ini";
  Spit(ini, "top=1\r\n[Setup]\r\nLanguage=English\r\n[]\r\nLanguage=Chinese\r\n");
  {
    CIniFile file;
    ASSERT_TRUE(file.LoadFile(ini.string(), false, true));
    file.SetString("Setup", "ShowLang", "1");
    ASSERT_TRUE(file.WriteBack());
  }
  EXPECT_EQ(Slurp(ini), "top=1\r\n[Setup]\r\nLanguage=English\r\nShowLang=1\r\n[]\r\nLanguage=Chinese\r\n");
  CIniFile back;
  ASSERT_TRUE(back.LoadFile(ini.string(), false, true));
  EXPECT_EQ(back.GetString("Setup", "Language", ""), "English");
  EXPECT_EQ(back.GetString("", "top", ""), "1");
}
