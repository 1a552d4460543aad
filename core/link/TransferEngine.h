// Reading the radio's memory into a document and writing a document into
// the radio: handshake, identity and password check, then rows 0-61 in
// 8-byte blocks. No global state: the login, the timeout profile and the
// user-interface callbacks come in as arguments.
#pragma once
#include <functional>
#include <string>

#include "link/SerialPort.h"
#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614::link {

enum class Direction { Read, Write };

// Login type: 0 User, anything else Admin.
inline constexpr int kLoginUser = 0;
inline constexpr int kLoginAdmin = 1;

// A User login never writes the password block (the 8 bytes at
// map::kPasswordBlock); every other block of rows 0-61 is written. `address`
// is a block's first offset.
bool LoginWritesBlock(int loginType, std::size_t address);

enum class CommErrorChoice { Retry, Cancel };

struct TransferCallbacks {
  // Progress position 1..62, once per row.
  std::function<void(int position)> progress;
  // One pass of the user interface's message pump; returns true when the
  // user has cancelled. Called 6 times (with 1 ms waits) before every
  // handshake attempt and 5 times after every row.
  std::function<bool()> pump;
  // The Communication Error prompt (string 61451) with Retry and Cancel.
  std::function<CommErrorChoice()> commError;
};

enum class TransferOutcome {
  Success,
  PortError,           // string 61453, with the reason
  CommErrorCancelled,  // string 61451 answered with Cancel
  ProgramInterrupt,    // string 61454
  PasswordError,       // "Password Error"
  BrokenExchange,      // string 61450 with the block address
  Cancelled,           // the user cancelled; no message
};

struct TransferResult {
  TransferOutcome outcome = TransferOutcome::Success;
  PortError portError = PortError::None;
  PortFailure portFailure;  // why the port could not be opened
  int blockAddress = -1;   // where a broken exchange broke
  int blocksDone = 0;      // blocks acknowledged (write) or received (read)
  bool ok() const { return outcome == TransferOutcome::Success; }
};

// A write that stopped after the radio had taken some of the image and
// before it had taken all of it (cancelled or broken): the radio now holds
// part of the document and part of what it held before.
bool LeftPartialImage(const TransferResult& result, Direction direction);

// The message that reports `result` to the user ("" for success and for a
// cancel before the radio took anything). A broken write adds that the radio
// may now hold a partial image; a write cancelled part-way says that it does.
std::string TransferMessage(const TransferResult& result, Direction direction, Language language);

// Runs one transfer on `device`. A read replaces rows 0-61 of `document`
// only when the whole image arrived; every other ending leaves `document`
// exactly as it was. A write never changes `document`. The port is closed
// on every path out.
TransferResult RunTransfer(const std::string& device, Direction direction, RadioImage& document,
                           int loginType, const PasswordBytes& loginPassword,
                           const TransferCallbacks& callbacks,
                           const TimeoutProfile& profile = kTransferProfile);

// Handshake attempts before the Communication Error prompt.
inline constexpr int kMaxHandshakeAttempts = 15;

// One wake-up: the wake string, then one byte from the radio within the
// port's timeout. True when the radio answered.
bool WakeRadio(PortIo& port);

// Opens `device`, wakes the radio up to `attempts` times until it answers
// and closes the port. Nothing else is sent: no identity request, no
// reads or writes of the memory.
struct ProbeResult {
  PortError portError = PortError::None;
  PortFailure portFailure;
  bool answered = false;
  int attempts = 0;
};
ProbeResult ProbeRadio(const std::string& device, int attempts = kMaxHandshakeAttempts,
                       const TimeoutProfile& profile = kTransferProfile);
// The same on a line that is already open (the caller closes it).
TransferResult RunTransferOn(PortIo& port, Direction direction, RadioImage& document, int loginType,
                             const PasswordBytes& loginPassword, const TransferCallbacks& callbacks);

// The identity and password check of the handshake: the identity value is
// accepted at once, any other reply when the login's password in it is not
// set or equals the login password.
bool IdentityAccepted(const std::uint8_t reply[8], int loginType, const PasswordBytes& loginPassword);

}  // namespace vl614::link
