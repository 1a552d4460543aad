/*
 * Drives RunTransfer end to end against a SimRadio on a pseudo-terminal, starting a fresh
 * simulator for each case. Each run is judged by its outcome, its message, the simulated radio's
 * image, and the block addresses and wake strings the simulator saw. A Recorder supplies the three
 * callbacks and counts what they were asked: progress per row, pumps where a cancel can be
 * answered, and Communication Error prompts. The document is compared with a copy taken before the
 * call. The tests check that failed and cancelled runs leave it unchanged, and that a write never
 * alters it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/Protocol.h"
#include "link/TransferEngine.h"
#include "link_test_support.h"
#include "model/MemoryMap.h"
#include "model/Password.h"

namespace vl614::link {
namespace {

using test::FilledImage;
using test::OpenDescriptorsOf;
using test::PatternImage;
using test::StartSim;

// Test machines stall now and then for longer than a reply timeout; whole
// transfers run with every timeout ten times as long.
const TimeoutProfile kTestProfile = Stretched(kTransferProfile, 10);
// Password bytes for runs that are not testing password matching.
const PasswordBytes kNoPassword{0xFF, 0xFF, 0xFF};

// Callbacks() captures `this`, so the Recorder must stay alive and in place for as long as the
// returned callbacks are in use.
struct Recorder {
  std::vector<int> progress;
  int pumps = 0;
  // The pump callback compares the count after incrementing it, so pumps number from 1 and the
  // default -1 never cancels.
  int cancelAtPump = -1;
  int commErrors = 0;
  int retries = 0;  // how many Communication Error prompts answer Retry
  TransferCallbacks Callbacks() {
    return {[this](int p) { progress.push_back(p); },
            [this] { return ++pumps == cancelAtPump; },
            [this] {
              // Prompt n answers Retry while n <= retries, then Cancel. With retries 1 the first
              // prompt retries and the second cancels, two prompts in all.
              return ++commErrors <= retries ? CommErrorChoice::Retry : CommErrorChoice::Cancel;
            }};
  }
};

// Block addresses from `from` to `to` in steps of 8, leaving out `skip`. The default 0xFFFF is no
// multiple of 8, so it never matches. Blocks(0, 984) holds 124 addresses, two per row for 62 rows.
std::vector<unsigned> Blocks(unsigned from, unsigned to, unsigned skip = 0xFFFF) {
  std::vector<unsigned> out;
  for (unsigned a = from; a <= to; a += 8)
    if (a != skip) out.push_back(a);
  return out;
}

// A read fills the document's first kRadioBytes from the radio and leaves the bytes above them at
// their 0x11 fill. Progress comes once per row, 1 to 62. The pump count is 6 + 62 × 5 = 316: six
// pumps before the first row and five per row, the same split the cancel test relies on.
TEST(LinkTransfer, FullReadReplacesRows0To61AndKeepsRows62And63) {
  SimOptions o;
  o.identity = SimIdentity::Value;
  o.image = PatternImage(3);
  auto sim = StartSim(o);
  RadioImage doc = FilledImage(0x11);
  Recorder rec;
  auto r = RunTransfer(sim->DevicePath(), Direction::Read, doc, kLoginUser, kNoPassword, rec.Callbacks(), kTestProfile);
  ASSERT_EQ(r.outcome, TransferOutcome::Success) << TransferMessage(r, Direction::Read, Language::English);
  const RadioImage radio = sim->Image();
  EXPECT_TRUE(std::equal(doc.begin(), doc.begin() + kRadioBytes, radio.begin()));
  EXPECT_TRUE(std::all_of(doc.begin() + kRadioBytes, doc.end(), [](auto b) { return b == 0x11; }));
  EXPECT_EQ(sim->ReadAddresses(), Blocks(0, 984));
  std::vector<int> expected(62);
  for (int i = 0; i < 62; ++i) expected[i] = i + 1;
  EXPECT_EQ(rec.progress, expected);
  EXPECT_EQ(rec.pumps, 6 + 62 * 5);
}

// A User write leaves the radio's password block alone; an Admin write sends it.
TEST(LinkTransfer, FullWriteSendsRows0To61ByLoginType) {
  for (int login : {kLoginUser, kLoginAdmin}) {
    SCOPED_TRACE(login);
    SimOptions o;
    o.image = FilledImage(0x00);
    o.image->at(map::kPasswordBlock + 2) = 0xFF;  // no administrator password
    o.image->at(map::kPasswordBlock + 5) = 0xFF;  // no user password
    auto sim = StartSim(o);
    const RadioImage before = sim->Image();
    RadioImage doc = PatternImage(9);
    const RadioImage docBefore = doc;
    Recorder rec;
    auto r = RunTransfer(sim->DevicePath(), Direction::Write, doc, login, kNoPassword, rec.Callbacks(), kTestProfile);
    ASSERT_EQ(r.outcome, TransferOutcome::Success) << TransferMessage(r, Direction::Write, Language::English);
    EXPECT_EQ(doc, docBefore);
    const RadioImage radio = sim->Image();
    for (std::size_t i = 0; i < kImageSize; ++i) {
      // The password block is the 8 bytes from map::kPasswordBlock. For a User login those bytes
      // keep the radio's old value and the expected write addresses leave out 440, giving 123
      // blocks instead of 124. Progress still ends at row 62.
      const bool passwordBlock = i >= map::kPasswordBlock && i < map::kPasswordBlock + 8;
      const bool expectDoc = i < kRadioBytes && !(passwordBlock && login == kLoginUser);
      ASSERT_EQ(radio[i], expectDoc ? doc[i] : before[i]) << "offset " << i;
    }
    EXPECT_EQ(sim->WriteAddresses(), Blocks(0, 984, login == kLoginUser ? 440 : 0xFFFF));
    EXPECT_EQ(rec.progress.size(), 62u);
    EXPECT_EQ(rec.progress.back(), 62);
  }
}

// The reply helper puts the administrator password at bytes 2-4 and the user password at bytes
// 5-7. With reply(0x12, 0x56), admin {0x12, 0x34, 0x56} and user {0x56, 0x78, 0x9F} match those
// spans exactly. In the table, a span starting 0xFF or 0xA0 accepts any password and one starting
// 0x99 does not. kRadioIdentity is accepted whatever the password.
TEST(LinkTransfer, IdentityAndPasswordCheck) {
  auto reply = [](std::uint8_t admin0, std::uint8_t user0) {
    std::array<std::uint8_t, 8> b{0x50, 0xFF, admin0, 0x34, 0x56, user0, 0x78, 0x9F};
    return b;
  };
  const PasswordBytes admin{0x12, 0x34, 0x56}, user{0x56, 0x78, 0x9F}, other{0x12, 0x34, 0x57};
  struct Case {
    std::array<std::uint8_t, 8> reply;
    int login;
    PasswordBytes password;
    bool accepted;
  } cases[] = {
      {kRadioIdentity, kLoginUser, other, true},
      {kRadioIdentity, kLoginAdmin, other, true},
      {reply(0x12, 0x56), kLoginUser, user, true},
      {reply(0x12, 0x56), kLoginUser, admin, false},  // User is judged on bytes 5-7
      {reply(0x12, 0x56), kLoginAdmin, admin, true},
      {reply(0x12, 0x56), kLoginAdmin, other, false},
      {reply(0x12, 0xFF), kLoginUser, other, true},  // no user password set
      {reply(0x12, 0xA0), kLoginUser, other, true},
      {reply(0x12, 0x99), kLoginUser, other, false},
      {reply(0xA0, 0x56), kLoginAdmin, other, true},  // no administrator password set
      {reply(0xFF, 0x56), 7, other, true},            // any non-zero login is Admin
      {{}, kLoginUser, kNoPassword, false},           // nothing arrived
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdentityAccepted(c.reply.data(), c.login, c.password), c.accepted)
        << "login " << c.login << " reply byte 2 " << int(c.reply[2]) << " byte 5 " << int(c.reply[5]);
  }
}

// Every way the radio can misbehave ends with its message, the port closed
// and the document exactly as it was.
TEST(LinkTransfer, MisbehavingRadioLeavesDocumentUnchanged) {
  // Fields after blockAddress have defaults, so most cases give only six values. blockAddress -1
  // means the run failed before any block; otherwise it is the fault address. For example,
  // "answers too late" keeps timeouts unstretched (factor 1) and delays each reply 5000 ms, so the
  // handshake times out and its single prompt is cancelled.
  struct Case {
    const char* name;
    SimFault fault;
    int address;
    Direction direction;
    TransferOutcome outcome;
    int blockAddress;
    int factor = 10;      // timeout stretch
    int retries = 0;      // Communication Error prompts answered with Retry
    int ignoreWakes = 0;
    int delayMs = 0;
    int commErrors = 0;   // prompts expected
  } cases[] = {
      {"never answers", SimFault::Silent, 0, Direction::Read, TransferOutcome::CommErrorCancelled, -1, 1, 0, 0, 0, 1},
      {"garbage handshake", SimFault::GarbageHandshake, 0, Direction::Read, TransferOutcome::PasswordError, -1},
      {"wrong confirmation, retried", SimFault::WrongConfirmation, 0, Direction::Write,
       TransferOutcome::CommErrorCancelled, -1, 10, 1, 0, 0, 2},
      {"no confirmation after failed wakes", SimFault::WrongConfirmation, 0, Direction::Read,
       TransferOutcome::ProgramInterrupt, -1, 5, 0, 5},
      {"answers too late", SimFault::None, 0, Direction::Read, TransferOutcome::CommErrorCancelled, -1, 1, 0, 0, 5000, 1},
      {"short read reply", SimFault::ShortReply, 160, Direction::Read, TransferOutcome::BrokenExchange, 160},
      {"read not acknowledged", SimFault::NoAck, 168, Direction::Read, TransferOutcome::BrokenExchange, 168},
      {"write not acknowledged", SimFault::NoAck, 440, Direction::Write, TransferOutcome::BrokenExchange, 440},
      {"short write reply", SimFault::ShortReply, 984, Direction::Write, TransferOutcome::BrokenExchange, 984},
      {"hangs up in a read", SimFault::HangUp, 496, Direction::Read, TransferOutcome::BrokenExchange, 496},
      {"hangs up in a write", SimFault::HangUp, 8, Direction::Write, TransferOutcome::BrokenExchange, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions o;
    o.image = PatternImage(1);
    // Each run logs in as Admin with "123456", which the radio holds as its user password beside
    // an empty administrator password.
    o.userPassword = "123456";
    o.adminPassword = "";
    o.fault = c.fault;
    o.faultAddress = c.address;
    o.ignoreWakes = c.ignoreWakes;
    o.replyDelayMs = c.delayMs;
    auto sim = StartSim(o);
    // The count is taken after the simulator starts because it may hold descriptors on the same
    // path. Afterwards there may be no more than before, which shows the transfer closed its port.
    const int descriptorsBefore = OpenDescriptorsOf(sim->DevicePath());
    RadioImage doc = PatternImage(77);
    const RadioImage docBefore = doc;
    Recorder rec;
    rec.retries = c.retries;
    auto r = RunTransfer(sim->DevicePath(), c.direction, doc, kLoginAdmin, EncodePassword("123456"),
                         rec.Callbacks(), Stretched(kTransferProfile, c.factor));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.blockAddress, c.blockAddress);
    EXPECT_EQ(rec.commErrors, c.commErrors);
    EXPECT_EQ(doc, docBefore);
    EXPECT_LE(OpenDescriptorsOf(sim->DevicePath()), descriptorsBefore) << "port left open";
    const std::string message = TransferMessage(r, c.direction, Language::English);
    EXPECT_FALSE(message.empty());
    // A broken exchange names the shortfall and the block address in decimal. Only a write adds
    // the partial-image warning.
    if (c.outcome == TransferOutcome::BrokenExchange) {
      EXPECT_NE(message.find("Not received enough byte"), std::string::npos) << message;
      EXPECT_NE(message.find(std::to_string(c.blockAddress)), std::string::npos) << message;
      EXPECT_EQ(message.find("partial image") != std::string::npos, c.direction == Direction::Write) << message;
    }
  }
}

// The attempt counter: 15 unanswered wake strings per Communication Error
// prompt, Retry starting again at 1, and a failed confirmation that is a
// Program Interrupt only once the counter is above 5.
TEST(LinkTransfer, HandshakeAttemptCounter) {
  // Traced "retry resets the counter": wakes 1-3 are ignored, and wake 4 gets a wrong confirmation
  // at counter 4, not above 5, so the first prompt appears and its Retry restarts the counter at
  // 1. Wakes 5 and 6 fail the same way at counter 1; the second prompt retries and the third
  // cancels, giving 3 prompts and 6 wakes. In "answers the 16th wake", 15 ignored wakes raise one
  // prompt, Retry follows, and wake 16 succeeds.
  struct Case {
    const char* name;
    SimFault fault;
    int ignoreWakes;
    int retries;  // prompts answered with Retry
    int factor;   // timeout stretch
    TransferOutcome outcome;
    int prompts;
    int wakes;  // wake strings the radio saw
  } cases[] = {
      // A radio that never answers gives the same counts however short the
      // waits; where the radio does answer, the waits are long enough
      // (x10: 400 ms for the first byte) that a stalled machine cannot turn
      // an answer into a missed attempt.
      {"silent, one retry", SimFault::Silent, 0, 1, 1, TransferOutcome::CommErrorCancelled, 2, 30},
      {"answers the 16th wake", SimFault::None, 15, 1, 10, TransferOutcome::Success, 1, 16},
      {"wrong confirmation at counter 5", SimFault::WrongConfirmation, 4, 0, 10, TransferOutcome::CommErrorCancelled, 1, 5},
      {"wrong confirmation at counter 6", SimFault::WrongConfirmation, 5, 0, 10, TransferOutcome::ProgramInterrupt, 0, 6},
      {"retry resets the counter", SimFault::WrongConfirmation, 3, 2, 10, TransferOutcome::CommErrorCancelled, 3, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions o;
    o.identity = SimIdentity::Value;
    o.fault = c.fault;
    o.ignoreWakes = c.ignoreWakes;
    auto sim = StartSim(o);
    RadioImage doc = PatternImage(8);
    Recorder rec;
    rec.retries = c.retries;
    auto r = RunTransfer(sim->DevicePath(), Direction::Write, doc, kLoginAdmin, kNoPassword, rec.Callbacks(),
                         Stretched(kTransferProfile, c.factor));
    EXPECT_EQ(r.outcome, c.outcome) << TransferMessage(r, Direction::Write, Language::English);
    EXPECT_EQ(rec.commErrors, c.prompts);
    // The radio may still be taking in the last wake string.
    for (int i = 0; i < 400 && sim->WakeCount() < c.wakes; ++i) SleepMs(5);
    EXPECT_EQ(sim->WakeCount(), c.wakes);
  }
}

// A refused password reads no block, and the same simulator then accepts a second run with the
// right password.
TEST(LinkTransfer, WrongPasswordEndsTransferWithoutTouchingDocument) {
  SimOptions o;
  o.userPassword = "2468";
  auto sim = StartSim(o);
  RadioImage doc = PatternImage(5);
  const RadioImage before = doc;
  Recorder rec;
  auto r = RunTransfer(sim->DevicePath(), Direction::Read, doc, kLoginUser, EncodePassword("2469"),
                       rec.Callbacks(), kTestProfile);
  EXPECT_EQ(r.outcome, TransferOutcome::PasswordError);
  EXPECT_EQ(TransferMessage(r, Direction::Read, Language::English), "Password Error");
  EXPECT_EQ(TransferMessage(r, Direction::Read, Language::Chinese), "密码不对");
  EXPECT_EQ(doc, before);
  EXPECT_TRUE(sim->ReadAddresses().empty());
  // The right password then reads the image.
  r = RunTransfer(sim->DevicePath(), Direction::Read, doc, kLoginUser, EncodePassword("2468"), rec.Callbacks(), kTestProfile);
  EXPECT_EQ(r.outcome, TransferOutcome::Success);
}

// The read cancel at pump 27 = 6 + 5 × 4 + 1 has seen 10 blocks, rows 0-4 at two blocks each. The
// write cancel at pump 7, one past the handshake's six, has seen row 0's 2 blocks. Pump 3 falls
// inside the handshake, so nothing is exchanged.
TEST(LinkTransfer, CancelStopsAtTheNextPumpAndKeepsDocument) {
  struct Case {
    Direction direction;
    int cancelAtPump;
    std::size_t blocks;  // blocks the radio saw
  } cases[] = {
      {Direction::Read, 3, 0},            // during the handshake: nothing sent
      {Direction::Read, 6 + 5 * 4 + 1, 10},  // after row 4
      {Direction::Write, 6 + 1, 2},       // after row 0
  };
  for (const auto& c : cases) {
    SimOptions o;
    o.image = PatternImage(2);
    o.identity = SimIdentity::Value;
    auto sim = StartSim(o);
    RadioImage doc = PatternImage(50);
    const RadioImage before = doc;
    Recorder rec;
    rec.cancelAtPump = c.cancelAtPump;
    auto r = RunTransfer(sim->DevicePath(), c.direction, doc, kLoginAdmin, kNoPassword, rec.Callbacks(), kTestProfile);
    EXPECT_EQ(r.outcome, TransferOutcome::Cancelled);
    // A cancel is no failure to report, unless the radio kept part of a write.
    const std::string message = TransferMessage(r, c.direction, Language::English);
    // Only a cancelled write that already sent blocks gets a message, about the part of the
    // document the radio now holds.
    if (c.blocks > 0 && c.direction == Direction::Write)
      EXPECT_NE(message.find("part of the document"), std::string::npos) << message;
    else
      EXPECT_EQ(message, "");
    EXPECT_EQ(doc, before);
    auto seen = c.direction == Direction::Read ? sim->ReadAddresses() : sim->WriteAddresses();
    EXPECT_EQ(seen.size(), c.blocks);
  }
}

// rfind(prefix, 0) == 0 checks that the message begins with the prefix; the missing device's path
// must appear in it as well.
TEST(LinkTransfer, PortErrorsNameTheDeviceAndReason) {
  RadioImage doc = PatternImage(4);
  const RadioImage before = doc;
  Recorder rec;
  auto r = RunTransfer("/dev/ttyUSB-none-here", Direction::Read, doc, kLoginUser, kNoPassword, rec.Callbacks(), kTestProfile);
  EXPECT_EQ(r.outcome, TransferOutcome::PortError);
  EXPECT_EQ(r.portError, PortError::Missing);
  const std::string message = TransferMessage(r, Direction::Read, Language::English);
  EXPECT_EQ(message.rfind("Could not Open the Port", 0), 0u) << message;
  EXPECT_NE(message.find("/dev/ttyUSB-none-here"), std::string::npos);
  EXPECT_EQ(doc, before);
}

}  // namespace
}  // namespace vl614::link
