/*
 * Tests the password exchange against a simulated radio started by StartSim. QueryPassword and
 * ChangePassword take a device path, a document image, an encoded login password and a timeout
 * profile. Each test checks the document and the simulator's image byte for byte around the 8-byte
 * block at map::kPasswordBlock. PasswordMessage turns a result into English or Chinese text; its
 * second argument picks change wording over query wording. SavePassword is checked on its own,
 * with no radio.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "link/PasswordEngine.h"
#include "link_test_support.h"
#include "model/MemoryMap.h"
#include "model/Password.h"

namespace vl614::link {
namespace {

using test::OpenDescriptorsOf;
using test::PatternImage;
using test::StartSim;

// Stretched scales every timeout of the profile, here tenfold, so the simulator has ample time to
// answer.
const TimeoutProfile kTestProfile = Stretched(kPasswordProfile, 10);

bool BlockEquals(const RadioImage& a, const RadioImage& b) {
  // Only the 8 password bytes are compared, because the radio and the document are built from
  // different patterns and differ everywhere else.
  return std::equal(a.begin() + map::kPasswordBlock, a.begin() + map::kPasswordBlock + 8, b.begin() + map::kPasswordBlock);
}

TEST(LinkPassword, QueryCopiesTheRadioBlockIntoTheDocument) {
  SimOptions o;
  o.image = PatternImage(6);
  o.adminPassword = "1234";
  o.userPassword = "5678";
  auto sim = StartSim(o);
  // A different pattern from the radio's, so any byte copied from the radio shows up as a change.
  RadioImage doc = PatternImage(40);
  RadioImage expected = doc;
  auto r = QueryPassword(sim->DevicePath(), doc, EncodePassword("1234"), kTestProfile);
  ASSERT_TRUE(r.ok()) << PasswordMessage(r, false, Language::English);
  EXPECT_EQ(PasswordMessage(r, false, Language::English), "");
  const RadioImage radio = sim->Image();
  // Only the radio's 8 password bytes move into the expectation; every other document byte must
  // stay as it was.
  std::copy_n(radio.begin() + map::kPasswordBlock, 8, expected.begin() + map::kPasswordBlock);
  EXPECT_EQ(doc, expected);
  // The user password set on the simulator reads back through the document.
  EXPECT_EQ(ShownUserPassword(doc), "5678");
}

TEST(LinkPassword, ChangeWritesTheNewUserPasswordIntoRadioAndDocument) {
  SimOptions o;
  o.adminPassword = "";  // not set: any login password passes
  o.userPassword = "5678";
  auto sim = StartSim(o);
  RadioImage doc = PatternImage(40);
  RadioImage expected = doc;
  // The expectation is built with StoreUserPassword, so the test does not depend on how the
  // password is encoded in the bytes.
  StoreUserPassword(expected, "4321");
  // "999999" is accepted only because the simulator has no administrator password.
  auto r = ChangePassword(sim->DevicePath(), doc, "4321", EncodePassword("999999"), kTestProfile);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(PasswordMessage(r, true, Language::English), "Modify successfully");
  EXPECT_EQ(PasswordMessage(r, true, Language::Chinese), "密码修改成功");
  EXPECT_EQ(doc, expected);
  const RadioImage radio = sim->Image();
  EXPECT_TRUE(BlockEquals(radio, doc));
  // The change makes exactly one block write, at address 440, which is the first byte SavePassword
  // changes.
  EXPECT_EQ(sim->WriteAddresses(), std::vector<unsigned>{440});
}

// Failures show their message; the administrator password is checked before
// anything is stored, so a wrong one changes nothing.
TEST(LinkPassword, FailuresLeaveRadioAndDocumentAlone) {
  // Each case runs twice, once as a query and once as a change. In every run both images must stay
  // untouched and exactly one descriptor may remain on the device.
  struct Case {
    const char* name;
    SimFault fault;
    const char* loginPassword;
    PasswordOutcome outcome;
    const char* english;
    const char* chinese;
  } cases[] = {
      {"wrong administrator password", SimFault::None, "1235", PasswordOutcome::PasswordWrong, "Password error", "密码不对"},
      {"garbage wake reply", SimFault::GarbageHandshake, "1234", PasswordOutcome::NoAck, "No Receive ACK", "未收到响应"},
      {"silent radio", SimFault::Silent, "1234", PasswordOutcome::NoAck, "No Receive ACK", "未收到响应"},
  };
  for (const auto& c : cases) {
    for (bool change : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (change ? " (change)" : " (query)"));
      SimOptions o;
      o.adminPassword = "1234";
      o.userPassword = "5678";
      o.fault = c.fault;
      auto sim = StartSim(o);
      const RadioImage radioBefore = sim->Image();
      RadioImage doc = PatternImage(40);
      const RadioImage before = doc;
      // The silent radio runs on the real profile: no answer ever comes.
      const TimeoutProfile profile = c.fault == SimFault::Silent ? kPasswordProfile : kTestProfile;
      auto r = change ? ChangePassword(sim->DevicePath(), doc, "1111", EncodePassword(c.loginPassword), profile)
                      : QueryPassword(sim->DevicePath(), doc, EncodePassword(c.loginPassword), profile);
      EXPECT_EQ(r.outcome, c.outcome);
      EXPECT_EQ(PasswordMessage(r, change, Language::English), c.english);
      EXPECT_EQ(PasswordMessage(r, change, Language::Chinese), c.chinese);
      EXPECT_EQ(doc, before);
      EXPECT_EQ(sim->Image(), radioBefore);
      EXPECT_EQ(OpenDescriptorsOf(sim->DevicePath()), 1) << "port left open";
    }
  }
}

TEST(LinkPassword, MissingAcknowledgementOfTheBlockWriteKeepsTheStoredBytes) {
  SimOptions o;
  o.fault = SimFault::NoAck;
  o.faultAddress = 440;
  auto sim = StartSim(o);
  RadioImage doc = PatternImage(40);
  // The login password is empty because the simulator sets none. The radio never acknowledges the
  // write at 440.
  auto r = ChangePassword(sim->DevicePath(), doc, "77", EncodePassword(""), Stretched(kPasswordProfile, 3));
  EXPECT_EQ(r.outcome, PasswordOutcome::NoAck);
  // The document still holds the new password "77" even though the radio did not confirm it.
  EXPECT_EQ(ShownUserPassword(doc), "77");
}

TEST(LinkPassword, PortThatCannotBeOpened) {
  RadioImage doc = PatternImage(40);
  // A path that does not exist fails before any exchange, as PortError rather than NoAck.
  auto r = QueryPassword("/dev/ttyUSB-none-here", doc, EncodePassword(""), kTestProfile);
  EXPECT_EQ(r.outcome, PasswordOutcome::PortError);
  EXPECT_EQ(PasswordMessage(r, false, Language::English), "Cound not open the port");
  EXPECT_EQ(PasswordMessage(r, false, Language::Chinese), "打开串口失败");
  // The port failure text names the path that could not be opened.
  EXPECT_NE(DescribePortFailure(r.portFailure, Language::English).find("/dev/ttyUSB-none-here"), std::string::npos);
}

TEST(LinkPassword, SaveStoresOnlyTheUserPassword) {
  RadioImage doc = PatternImage(40);
  RadioImage expected = doc;
  // "1234" lands as 0x12, 0x34 at bytes 445 and 446. Bytes 440, 441 and 447 take fixed values, and
  // 442 to 444 keep the document's pattern.
  expected[440] = 0x50;
  expected[441] = 0xFF;
  expected[445] = 0x12;
  expected[446] = 0x34;
  expected[447] = 0xFF;
  SavePassword(doc, "1234");
  EXPECT_EQ(doc, expected);
}

}  // namespace
}  // namespace vl614::link
