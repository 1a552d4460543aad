// The radio commands of the vl614 tool against the simulated radio.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_support.h"
#include "link_test_support.h"
#include "model/ChannelCodec.h"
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

  // Each run has the test's own registry store.
  Output Run(const std::string& args) {
    return vl614::test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "'", "--ini /nonexistent " + args);
  }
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
  DecodeImage(image, false, table, band);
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

  auto r = Run("write " + Port(*sim) + " --password 43" + file);
  EXPECT_EQ(r.code, 5);
  EXPECT_NE(r.err.find("Password Error"), std::string::npos) << r.err;

  r = Run("write " + Port(*sim) + " --admin --password 9999 --verify" + file);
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
  auto r = Run("write " + Port(*sim) + " --admin '" + (dir / "odd.dat").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(SameRows(sim->Image(), sent, 0, kRadioBytes));
}

// --verify reads the image back and names every differing address; the
// password block, which a User write does not send, is left out for a User.
TEST_F(LinkCli, VerifyReportsDifferencesByAddress) {
  struct Case {
    const char* name;
    SimFault fault;
    int address;
    const char* login;
    int code;
    std::vector<std::string> reported;
  } cases[] = {
      {"block kept its old bytes", SimFault::DropWrite, 160, "", 8,
       {"address 160 (0x0A0)", "address 167 (0x0A7)"}},
      {"User: radio's own password block", SimFault::None, 0, "", 0, {}},
      {"Admin: password block sent", SimFault::DropWrite, 440, " --admin", 8, {"address 440 (0x1B8)"}},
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
    auto r = Run("write " + Port(*sim) + c.login + " --verify '" + (dir / "in.dat").string() + "'");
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
  auto r = Run("write " + Port(*sim) + " '" + (dir / "in.dat").string() + "'");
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

}  // namespace
}  // namespace vl614::link
