// The radio commands of the vl614 tool against the simulated radio.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_support.h"
#include "link_test_support.h"
#include "model/ChannelCodec.h"
#include "model/FieldTable.h"
#include "model/Password.h"

namespace vl614::link {
namespace {

namespace fs = std::filesystem;
using test::PatternImage;
using test::StartSim;

using Output = vl614::test::CliResult;

class LinkCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vl614-link-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Each run has the test's own registry store and backup folder.
  Output Run(const std::string& args) {
    return vl614::test::RunCli(dir, Env(), "--ini /nonexistent " + args);
  }
  std::string Env() const {
    return "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' XDG_DATA_HOME='" + (dir / "data").string() + "'";
  }
  fs::path Backups() const { return dir / "data" / "vl614" / "backups"; }
  static std::string Port(const SimRadio& sim) { return "--timeout-scale 10 --port " + sim.DevicePath(); }
  static RadioImage Load(const fs::path& p) {
    RadioImage image{};
    std::string error;
    EXPECT_TRUE(LoadDatFile(p, image, error)) << error;
    return image;
  }
  static void Store(const fs::path& p, const RadioImage& image) {
    std::string error;
    ASSERT_TRUE(SaveDatFile(p, image, error)) << error;
  }
  fs::path dir;
};

bool SameRows(const RadioImage& a, const RadioImage& b, std::size_t from, std::size_t to) {
  return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

// The image a document file becomes before the desktop program's Write
// sends it: decoded into the channel table, the table encoded back.
RadioImage AsTheDesktopSends(RadioImage image) {
  ChannelTable table;
  BandState band;
  DecodeImage(image, Language::English, table, band);
  EncodeImage(table, band, image);
  return image;
}

TEST_F(LinkCli, ReadTakesRows62And63FromTheExistingFileElseFromANewDocument) {
  SimOptions o;
  o.identity = SimIdentity::Value;
  o.image = PatternImage(8);
  auto sim = StartSim(o);
  const RadioImage radio = sim->Image();

  auto r = Run("read " + Port(*sim) + " '" + (dir / "new.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  RadioImage got = Load(dir / "new.dat");
  EXPECT_TRUE(SameRows(got, radio, 0, kRadioBytes));
  EXPECT_TRUE(SameRows(got, NewRadioImage({0xFF, 0xFF, 0xFF}), kRadioBytes, kImageSize));

  RadioImage existing = test::FilledImage(0x5A);
  Store(dir / "old.dat", existing);
  r = Run("read " + Port(*sim) + " '" + (dir / "old.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  got = Load(dir / "old.dat");
  EXPECT_TRUE(SameRows(got, radio, 0, kRadioBytes));
  EXPECT_TRUE(SameRows(got, existing, kRadioBytes, kImageSize));
}

// `port --set PATH` stores a device path after checking it; radio commands
// without --port then use it, and a number stored later takes over again.
TEST_F(LinkCli, PortSetStoresADevicePathThatCommandsUse) {
  SimOptions o;
  o.identity = SimIdentity::Value;
  o.image = PatternImage(21);
  auto sim = StartSim(o);
  const std::string radio = (dir / "radio").string();
  fs::create_symlink(sim->DevicePath(), radio);
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

  ASSERT_EQ(Run("port --set 4").code, 0);
  struct Case {
    std::string value;
    int code;
    std::string message;  // on stderr
  };
  const std::vector<Case> refused = {
      {(dir / "fifo").string(), 2, "is a named pipe (FIFO), not a serial device"},
      {(dir / "missing").string(), 2, "does not exist"},
      {(dir / "folder").string(), 2, "is a folder"},
      {"17", 2, "--set takes a port number from 1 to 16 or a device path"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.value);
    auto r = Run("port --set '" + c.value + "'");
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(Run("port").out, "COM4 -> /dev/ttyUSB3\n");  // unchanged
  }

  auto r = Run("port --set '" + radio + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, radio + " -> " + sim->DevicePath() + "\n");
  EXPECT_EQ(Run("port --device").out, radio + "\n");
  EXPECT_EQ(Run("--json port").out, "{\"port\":\"" + radio + "\",\"device\":\"" + radio + "\"}\n");

  r = Run("read --timeout-scale 10 '" + (dir / "got.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(SameRows(Load(dir / "got.dat"), sim->Image(), 0, kRadioBytes));

  // The cable is gone: the stored path is named, never another port.
  fs::remove(radio);
  r = Run("port");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find(radio + " does not exist"), std::string::npos) << r.err;
  r = Run("read --timeout-scale 10 '" + (dir / "gone.dat").string() + "'");
  EXPECT_EQ(r.code, 3) << r.err;
  EXPECT_NE(r.err.find(radio + ": no such device"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "gone.dat"));

  ASSERT_EQ(Run("port --set 2").code, 0);
  EXPECT_EQ(Run("port").out, "COM2 -> /dev/ttyUSB1\n");
}

TEST_F(LinkCli, FailedReadLeavesTheFileAsItWas) {
  SimOptions o;
  o.identity = SimIdentity::Value;
  o.fault = SimFault::ShortReply;
  o.faultAddress = 160;
  auto sim = StartSim(o);
  const RadioImage existing = PatternImage(3);
  Store(dir / "old.dat", existing);
  auto r = Run("read " + Port(*sim) + " '" + (dir / "old.dat").string() + "'");
  EXPECT_EQ(r.code, 6);
  EXPECT_NE(r.err.find("Not received enough byte"), std::string::npos) << r.err;
  EXPECT_EQ(Load(dir / "old.dat"), existing);
  r = Run("read " + Port(*sim) + " '" + (dir / "new.dat").string() + "'");
  EXPECT_EQ(r.code, 6);
  EXPECT_FALSE(fs::exists(dir / "new.dat"));
}

TEST_F(LinkCli, WriteAndVerify) {
  SimOptions o;
  o.userPassword = "42";
  o.adminPassword = "9999";
  auto sim = StartSim(o);
  RadioImage doc = PatternImage(21);
  // The document's block goes into the radio with an Admin write; it keeps
  // the administrator password, so the read-back is let in.
  const PasswordBytes admin = EncodePassword("9999");
  std::copy(admin.begin(), admin.end(), doc.begin() + 442);
  Store(dir / "in.dat", doc);
  const std::string file = " '" + (dir / "in.dat").string() + "'";

  auto r = Run("write --no-backup " + Port(*sim) + " --password 43" + file);
  EXPECT_EQ(r.code, 5);
  EXPECT_NE(r.err.find("Password Error"), std::string::npos) << r.err;

  r = Run("write --no-backup " + Port(*sim) + " --admin --password 9999 --verify" + file);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(SameRows(sim->Image(), AsTheDesktopSends(doc), 0, kRadioBytes));
}

// The tool sends what the desktop program's Write sends: the channel table
// encoded into the image, not the file's raw bytes.
TEST_F(LinkCli, WriteSendsTheImageAsTheDesktopWould) {
  auto sim = StartSim(SimOptions{});
  const RadioImage raw = PatternImage(5);  // channel bytes no table shows as they are
  const RadioImage sent = AsTheDesktopSends(raw);
  ASSERT_FALSE(SameRows(raw, sent, 0, kRadioBytes));  // the case needs a file that differs
  Store(dir / "odd.dat", raw);
  auto r = Run("write --no-backup " + Port(*sim) + " --admin '" + (dir / "odd.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(SameRows(sim->Image(), sent, 0, kRadioBytes));
}

// --verify reads the image back and names every differing address; the
// password block, which a User write does not send, is left out for a User.
// The read-back names each channel and field that differs.
TEST_F(LinkCli, VerifyReportsDifferencesByField) {
  struct Case {
    const char* name;
    SimFault fault;
    int address;
    const char* login;
    int code;
    std::vector<std::string> reported;
  } cases[] = {
      {"block kept its old bytes", SimFault::DropWrite, 160, "", 8,
       {"verify: CH 10 Rx Frequency: radio (empty), document 969.58881", "verify: CH 10 W/N: radio (empty), document Wide",
        "verify: 5 fields differ"}},
      {"User: radio's own password block", SimFault::None, 0, "", 0, {}},
      {"Admin: password block sent", SimFault::DropWrite, 440, " --admin", 8,
       {"verify: Address 0x1B8: radio 0x00, document", "verify: Administrator password: radio set, document"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions o;
    o.identity = SimIdentity::Value;
    o.image = test::FilledImage(0x00);
    o.fault = c.fault;
    o.faultAddress = c.address;
    auto sim = StartSim(o);
    RadioImage doc = PatternImage(33);
    Store(dir / "in.dat", doc);
    auto r = Run("write --no-backup " + Port(*sim) + c.login + " --verify '" + (dir / "in.dat").string() + "'");
    EXPECT_EQ(r.code, c.code) << r.err;
    for (const auto& text : c.reported) EXPECT_NE(r.err.find(text), std::string::npos) << r.err;
    if (c.reported.empty()) {
      EXPECT_EQ(r.err.find("verify"), std::string::npos) << r.err;
    }
  }
}

TEST_F(LinkCli, WriteThatBreaksOffSaysTheRadioMayHoldAPartialImage) {
  SimOptions o;
  o.identity = SimIdentity::Value;
  o.fault = SimFault::NoAck;
  o.faultAddress = 320;
  auto sim = StartSim(o);
  Store(dir / "in.dat", PatternImage(21));
  auto r = Run("write --no-backup " + Port(*sim) + " '" + (dir / "in.dat").string() + "'");
  EXPECT_EQ(r.code, 6);
  EXPECT_NE(r.err.find("320"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("partial image"), std::string::npos) << r.err;
}

TEST_F(LinkCli, PasswordQueryAndChange) {
  SimOptions o;
  o.adminPassword = "1357";
  o.userPassword = "2468";
  auto sim = StartSim(o);
  auto r = Run("password query " + Port(*sim) + " --password 1357");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "2468\n");
  const int wakesBefore = sim->WakeCount();
  r = Run("password change " + Port(*sim) + " --password 1357 --new 8642");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Modify successfully\n");
  EXPECT_EQ(sim->WakeCount(), wakesBefore + 1);  // one exchange, no query first
  EXPECT_EQ(ShownUserPassword(sim->Image()), "8642");
  EXPECT_EQ(sim->Image()[442], 0x13);  // the administrator password stays
  r = Run("password query " + Port(*sim) + " --password 1358");
  EXPECT_EQ(r.code, 5);
  EXPECT_NE(r.err.find("Password error"), std::string::npos) << r.err;
}

// A step around the write that fails says what became of the radio: a
// backup read that fails wrote nothing; a read-back that fails follows a
// complete write and has an exit code of its own.
TEST_F(LinkCli, FailedBackupOrReadBackSaysWhatWasWritten) {
  struct Case {
    const char* name;
    int address;
    const char* flags;
    int code;
    const char* message;
    bool written;
  } cases[] = {
      {"backup read breaks", 160, " --backup bk", 6, "the backup read failed; nothing was written", false},
      // A User write skips the password block; the read-back reads it.
      {"read-back breaks", 440, " --verify --no-backup", 11, "written, but the read-back failed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions o;
    o.identity = SimIdentity::Value;
    o.image = test::FilledImage(0x00);
    o.fault = SimFault::ShortReply;
    o.faultAddress = c.address;
    auto sim = StartSim(o);
    Store(dir / "in.dat", PatternImage(33));
    auto r = Run("write " + Port(*sim) + c.flags + " '" + (dir / "in.dat").string() + "'");
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Not received enough byte"), std::string::npos) << r.err;
    EXPECT_EQ(sim->WriteAddresses().empty(), !c.written);
  }
}

// A password change the radio did not acknowledge leaves the document file
// as it was.
TEST_F(LinkCli, FailedPasswordChangeLeavesTheDocument) {
  SimOptions o;
  o.adminPassword = "1357";
  o.fault = SimFault::NoAck;
  o.faultAddress = 440;
  auto sim = StartSim(o);
  ASSERT_EQ(Run("new '" + (dir / "doc.dat").string() + "'").code, 0);
  const RadioImage before = Load(dir / "doc.dat");
  auto r = Run("password change " + Port(*sim) + " --password 1357 --new 8642 '" + (dir / "doc.dat").string() + "'");
  EXPECT_EQ(r.code, 4) << r.err;
  EXPECT_NE(r.err.find("No Receive ACK"), std::string::npos) << r.err;
  EXPECT_EQ(Load(dir / "doc.dat"), before);
}

// Several ports whose files would have one name are refused before any
// radio is woken; no image is kept in place of another.
TEST_F(LinkCli, PortsThatShareAFileNameAreRefused) {
  std::vector<std::unique_ptr<SimRadio>> sims;
  fs::create_directories(dir / "c" / "a");
  for (const char* name : {"c/a_b", "c/a/b"}) {
    SimOptions o;
    o.identity = SimIdentity::Value;
    sims.push_back(StartSim(o));
    fs::create_symlink(sims.back()->DevicePath(), dir / name);
  }
  auto r = Run("read --timeout-scale 10 --port '" + (dir / "c/a_b").string() + "' --port '" +
               (dir / "c/a/b").string() + "' '" + (dir / "out").string() + "'");
  EXPECT_EQ(r.code, 2) << r.out << r.err;
  EXPECT_NE(r.err.find("would both be saved as"), std::string::npos) << r.err;
  for (const auto& sim : sims) EXPECT_EQ(sim->WakeCount(), 0);
  EXPECT_TRUE(!fs::exists(dir / "out") || fs::is_empty(dir / "out"));
}

// An ID code list is read as the other ways codes enter the image: stored
// as GBK (three Chinese characters fit); a FIFO or a folder is refused
// without waiting and before any radio is woken.
TEST_F(LinkCli, IdCodeListsAreStoredAsGbkAndOnlyFromRegularFiles) {
  std::vector<std::unique_ptr<SimRadio>> sims;
  std::string ports;
  for (int i = 0; i < 2; ++i) {
    SimOptions o;
    o.identity = SimIdentity::Value;
    sims.push_back(StartSim(o));
    ports += " --port " + sims.back()->DevicePath();
  }
  ASSERT_EQ(Run("new '" + (dir / "doc.dat").string() + "'").code, 0);
  {
    std::ofstream codes(dir / "codes.txt", std::ios::binary);
    codes << "\xE4\xB8\xAD\xE6\x96\x87\r\n\n  \xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97 \n";  // 中文, 中文字
  }
  auto r = Run("write --no-backup --admin --timeout-scale 10" + ports + " --id-codes '" + (dir / "codes.txt").string() + "' '" +
               (dir / "doc.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const FieldDef& f = Field(FieldId::IdCode);
  auto code = [&](const SimRadio& sim) {
    const RadioImage image = sim.Image();
    return std::string(image.begin() + static_cast<std::ptrdiff_t>(f.offset),
                       image.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width));
  };
  EXPECT_EQ(code(*sims[0]), std::string("\xD6\xD0\xCE\xC4\0\0", 6));
  EXPECT_EQ(code(*sims[1]), std::string("\xD6\xD0\xCE\xC4\xD7\xD6", 6));

  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directories(dir / "folder");
  for (const char* name : {"fifo", "folder"}) {
    SCOPED_TRACE(name);
    const int wakes = sims[0]->WakeCount();
    const std::string path = (dir / name).string();
    auto run = std::async(std::launch::async, [&] {
      return Run("write --timeout-scale 10 --port " + sims[0]->DevicePath() + " --id-codes '" + path + "' '" +
                 (dir / "doc.dat").string() + "'");
    });
    // Must finish by itself; a tool stuck opening the FIFO is let go.
    const bool finished = run.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!finished) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    const auto out = run.get();
    EXPECT_TRUE(finished);
    EXPECT_NE(out.code, 0);
    EXPECT_NE(out.err.find(path), std::string::npos) << out.err;
    EXPECT_EQ(sims[0]->WakeCount(), wakes);
  }
}

using test::RadioOfBand;

// A plain text (a temporary path) as JSON writes it.
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) files.push_back(e.path());
  return files;
}

// Every write reads the radio first and keeps its memory, in the user's
// data folder unless told otherwise; --no-backup skips the read.
TEST_F(LinkCli, WriteKeepsABackupByDefault) {
  const struct {
    const char* flags;
    const char* folder;  // under dir; "" for none
    int wakes;
  } cases[] = {
      {"", "data/vl614/backups", 2},
      {" --backup elsewhere", "elsewhere", 2},
      {" --no-backup", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    fs::remove_all(dir / "data");
    SimOptions o;
    o.identity = SimIdentity::Value;
    const RadioImage former = RadioOfBand(136, 174, 2, "42");
    o.image = former;
    auto sim = StartSim(o);
    Store(dir / "in.dat", RadioOfBand(136, 174, 5));
    auto r = Run("write" + std::string(c.flags) + " " + Port(*sim) + " '" + (dir / "in.dat").string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(sim->WakeCount(), c.wakes);
    EXPECT_FALSE(sim->WriteAddresses().empty());
    if (!*c.folder) {
      EXPECT_FALSE(fs::exists(dir / "data"));
      EXPECT_EQ(r.err.find("backup"), std::string::npos) << r.err;
      continue;
    }
    const auto files = FilesIn(dir / c.folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(r.err.find("backup of the radio's memory: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(files[0].filename().string()), std::string::npos) << r.err;
    EXPECT_TRUE(SameRows(Load(files[0]), former, 0, kRadioBytes));
    fs::remove_all(dir / c.folder);
  }
  EXPECT_EQ(Run("write --no-backup --backup x in.dat").code, 2);
  EXPECT_EQ(Run("write --backup '' in.dat").code, 2);
}

// A document for another band than the radio's is refused, naming both,
// with nothing written, unless --force-band; --no-backup has no guard.
TEST_F(LinkCli, WriteRefusesADocumentForAnotherBand) {
  const struct {
    int docLow, docHigh, radioLow, radioHigh;
    const char* flags;
    int code;
  } cases[] = {
      {136, 174, 400, 470, "", 10},
      {400, 470, 136, 174, "", 10},
      {136, 174, 400, 470, " --lang zh", 10},
      {136, 174, 400, 470, " --force-band", 0},
      {400, 470, 136, 174, " --no-backup", 0},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.docLow) + " into " + std::to_string(c.radioLow) + c.flags;
    SCOPED_TRACE(name);
    fs::remove_all(dir / "data");
    SimOptions o;
    o.identity = SimIdentity::Value;
    const RadioImage former = RadioOfBand(c.radioLow, c.radioHigh, 1);
    o.image = former;
    auto sim = StartSim(o);
    Store(dir / "in.dat", RadioOfBand(c.docLow, c.docHigh, 3));
    // --lang is a global option: it goes before the command.
    const std::string flags = c.flags;
    const bool zh = flags == " --lang zh";
    auto r = vl614::test::RunCli(dir, Env(),
                                 "--ini /nonexistent" + std::string(zh ? " --lang zh" : "") + " write" +
                                     (zh ? "" : flags) + " " + Port(*sim) + " '" + (dir / "in.dat").string() + "'");
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(sim->WriteAddresses().empty(), c.code != 0);
    if (c.code == 0) continue;
    EXPECT_EQ(sim->Image(), former);
    const std::string radioBand = std::to_string(c.radioLow) + "-" + std::to_string(c.radioHigh) + "MHz";
    const std::string docBand = std::to_string(c.docLow) + "-" + std::to_string(c.docHigh) + "MHz";
    if (zh)
      EXPECT_NE(r.err.find("电台为 " + radioBand + " 电台，文档适用于 " + docBand), std::string::npos) << r.err;
    else
      EXPECT_NE(r.err.find("the radio is a " + radioBand + " radio; the document is for " + docBand +
                           ". Nothing was written."),
                std::string::npos)
          << r.err;
    EXPECT_TRUE(FilesIn(Backups()).empty());  // the radio is as it was
  }
}

// Several radios: a radio of another band is refused alone; exit 10 when
// every radio left unwritten was refused for its band.
TEST_F(LinkCli, SeveralRadiosAreGuardedEachForItself) {
  std::vector<std::unique_ptr<SimRadio>> sims;
  std::string ports;
  for (int low : {136, 400}) {
    SimOptions o;
    o.identity = SimIdentity::Value;
    o.image = RadioOfBand(low, low == 136 ? 174 : 470);
    sims.push_back(StartSim(o));
    ports += " --port " + sims.back()->DevicePath();
  }
  Store(dir / "in.dat", RadioOfBand(136, 174, 1));
  auto r = Run("write --timeout-scale 10" + ports + " '" + (dir / "in.dat").string() + "'");
  EXPECT_EQ(r.code, 10) << r.out << r.err;
  EXPECT_NE(r.out.find(sims[1]->DevicePath() + ": The radio is a 400-470MHz radio"), std::string::npos) << r.out;
  EXPECT_FALSE(sims[0]->WriteAddresses().empty());
  EXPECT_TRUE(sims[1]->WriteAddresses().empty());
  r = Run("write --timeout-scale 10 --force-band" + ports + " '" + (dir / "in.dat").string() + "'");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_FALSE(sims[1]->WriteAddresses().empty());
}

// vl614 backups lists what the writes kept, newest first; writing a backup
// puts the radio back as it was (and keeps a backup of its own first).
TEST_F(LinkCli, BackupsAreListedAndRestoredByAWrite) {
  EXPECT_EQ(Run("--json backups").out, "{\"folder\":" + Quote(Backups().string()) + ",\"backups\":[]}\n");
  SimOptions o;
  o.identity = SimIdentity::Value;
  const RadioImage former = RadioOfBand(400, 470, 2, "77");
  o.image = former;
  auto sim = StartSim(o);
  Store(dir / "in.dat", RadioOfBand(400, 470, 9, "1"));
  ASSERT_EQ(Run("write " + Port(*sim) + " '" + (dir / "in.dat").string() + "'").code, 0);
  std::ofstream(Backups() / "notes.txt") << "not a backup";

  auto r = Run("--json backups");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto files = FilesIn(Backups());
  fs::path backup;
  for (const auto& f : files)
    if (f.extension() == ".dat") backup = f;
  ASSERT_FALSE(backup.empty());
  std::string port = sim->DevicePath().substr(1);
  for (char& ch : port)
    if (ch == '/') ch = '_';
  const std::string name = backup.filename().string();
  const std::string when = name.substr(6, 10) + " " + name.substr(17, 2) + ":" + name.substr(19, 2) + ":" + name.substr(21, 2);
  EXPECT_EQ(r.out, "{\"folder\":" + Quote(Backups().string()) + ",\"backups\":[{\"file\":" +
                       Quote(backup.string()) + ",\"when\":\"" + when + "\",\"port\":\"" + port +
                       "\",\"lowMHz\":400,\"highMHz\":470,\"channelsInUse\":2,\"idCode\":\"77\"}]}\n");
  r = Run("backups --dir '" + Backups().string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(when + "  " + port), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("400-470MHz"), std::string::npos) << r.out;

  r = Run("write " + Port(*sim) + " '" + backup.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(SameRows(sim->Image(), AsTheDesktopSends(former), 0, kRadioBytes));
  EXPECT_TRUE(fs::exists(backup));
  r = Run("--json backups");
  EXPECT_EQ(r.out.find(Quote(backup.string())), r.out.rfind(Quote(backup.string()))) << r.out;
  EXPECT_NE(r.out.find("\"channelsInUse\":9"), std::string::npos) << r.out;  // the newest first
  EXPECT_LT(r.out.find("\"channelsInUse\":9"), r.out.find("\"channelsInUse\":2")) << r.out;

  // An unreadable folder is an error; a missing one an empty list.
  std::ofstream(dir / "plain") << "x";
  EXPECT_EQ(Run("backups --dir '" + (dir / "plain").string() + "'").code, 1);
  r = Run("backups --dir '" + (dir / "none").string() + "'");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("no backups in"), std::string::npos) << r.err;
  EXPECT_EQ(Run("backups --dir ''").code, 2);
}

}  // namespace
}  // namespace vl614::link

namespace vl614::link {
namespace {

// Several radios at once: each its own ID code, a silent one fails alone,
// the exit code says not all took the image; a read keeps one file a port.
TEST(LinkCliFleet, WriteAndReadSeveralRadios) {
  const fs::path dir = fs::temp_directory_path() / ("vl614-fleet-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<std::unique_ptr<SimRadio>> sims;
  for (SimFault fault : {SimFault::None, SimFault::Silent, SimFault::None}) {
    SimOptions o;
    o.identity = SimIdentity::Value;
    o.image = NewRadioImage({0xFF, 0xFF, 0xFF});  // the band of a new document
    o.fault = fault;
    sims.push_back(StartSim(o));
  }
  const std::string env =
      "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' XDG_DATA_HOME='" + (dir / "data").string() + "'";
  ASSERT_EQ(vl614::test::RunCli(dir, env, "--ini /nonexistent new doc.dat").code, 0);
  std::string ports;
  for (const auto& s : sims) ports += " --port " + s->DevicePath();
  auto r = vl614::test::RunCli(dir, env,
                               "--ini /nonexistent write --admin --timeout-scale 4 --id-code-from 1001 --backup bk" +
                                   ports + " doc.dat");
  EXPECT_EQ(r.code, 9) << r.err;
  EXPECT_NE(r.out.find(sims[0]->DevicePath() + ": ok"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(sims[1]->DevicePath() + ": The backup read failed"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 of 3 radios took the whole image"), std::string::npos) << r.out;
  EXPECT_EQ(ReadField(sims[0]->Image(), FieldId::IdCode).text, "1001");
  EXPECT_EQ(ReadField(sims[2]->Image(), FieldId::IdCode).text, "1003");
  EXPECT_TRUE(sims[1]->WriteAddresses().empty());
  std::size_t backups = 0;
  for (const auto& e : fs::directory_iterator(dir / "bk")) backups += e.is_regular_file();
  EXPECT_EQ(backups, 2u);
  // The document file is unchanged: its ID code is still empty.
  RadioImage doc{};
  std::string error;
  ASSERT_TRUE(LoadDatFile(dir / "doc.dat", doc, error));
  EXPECT_EQ(ReadField(doc, FieldId::IdCode).text, "");

  r = vl614::test::RunCli(dir, env,
                          "--ini /nonexistent --json read --admin --port " + sims[0]->DevicePath() + " --port " +
                              sims[2]->DevicePath() + " out");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"result\":\"ok\",\"radios\":["), std::string::npos) << r.out;
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir / "out")) {
    RadioImage got{};
    ASSERT_TRUE(LoadDatFile(e.path(), got, error)) << error;
    EXPECT_EQ(ReadField(got, FieldId::IdCode).text.size(), 4u);
    ++files;
  }
  EXPECT_EQ(files, 2u);
  EXPECT_EQ(vl614::test::RunCli(dir, env, "--ini /nonexistent write --ports COM3-COM1 doc.dat").code, 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vl614::link
