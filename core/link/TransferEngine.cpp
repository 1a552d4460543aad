/*
 * Runs one read or write of the radio's memory over a PortIo. RunTransfer opens a SerialPort and
 * hands it to RunTransferOn, which runs a Transfer's Handshake and, only when that succeeds, the
 * row loop for the chosen direction. Handshake repeats wake-up, identity request and confirmation,
 * and asks the commError callback after too many failures. Each row exchanges two 8-byte blocks,
 * then reports progress and polls the pump for a cancel. A read goes into a scratch copy that
 * reaches the document only on success, and TransferMessage turns any result into the user's text.
 */
#include "link/TransferEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "link/Protocol.h"
#include "messages/Messages.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "model/Texts.h"

namespace vl614::link {

namespace {

constexpr int kHandshakePumpPasses = 6;
constexpr int kRowPumpPasses = 5;
constexpr int kInterruptAfter = 5;

// The engine's state for one run.
class Transfer {
 public:
  Transfer(PortIo& port, const TransferCallbacks& cb, int loginType, const PasswordBytes& pw)
      : m_port(port), m_cb(cb), m_loginType(loginType), m_password(pw) {}

  // Up to the radio's confirmation. Success means the radio is ready.
  TransferResult Handshake();
  TransferResult ReadImage(RadioImage& scratch);
  TransferResult WriteImage(const RadioImage& document);

 private:
  // Stops at the first pass that reports a cancel; without a pump callback it never cancels. With
  // wait, each pass adds a 1 ms pause.
  bool Pump(int passes, bool wait) {
    for (int i = 0; i < passes; ++i) {
      if (m_cb.pump && m_cb.pump()) return true;
      if (wait) m_port.Pause(1);
    }
    return false;
  }
  void Progress(int position) {
    if (m_cb.progress) m_cb.progress(position);
  }
  bool Send(const std::uint8_t* bytes, std::size_t n) { return m_port.Write(bytes, n); }
  static TransferResult Ended(TransferOutcome outcome, int done) {
    TransferResult r;
    r.outcome = outcome;
    r.blocksDone = done;
    return r;
  }
  static TransferResult Broken(int address, int done) {
    TransferResult r;
    r.outcome = TransferOutcome::BrokenExchange;
    r.blockAddress = address;
    r.blocksDone = done;
    return r;
  }

  PortIo& m_port;
  // Only a reference is held, so the callbacks must outlive the Transfer, as they do inside
  // RunTransferOn.
  const TransferCallbacks& m_cb;
  int m_loginType;
  PasswordBytes m_password;
};

TransferResult Transfer::Handshake() {
  TransferResult result;
  // counter numbers the attempts in the current round. Worked example: five unanswered wake-ups
  // raise it to 6, and if the confirmation is wrong after that, the result is ProgramInterrupt.
  // The sixteenth unanswered attempt (16 > 15) brings up the prompt, and Retry resets counter to
  // 1.
  int counter = 1;
  for (;;) {
    bool commError = false;
    if (Pump(kHandshakePumpPasses, true)) {
      result.outcome = TransferOutcome::Cancelled;
      return result;
    }
    std::uint8_t reply[8] = {};
    bool answered = WakeRadio(m_port);
    if (answered) {
      m_port.Pause(1);
      // Purging here discards whatever is left over from the wake-up before the identity reply is
      // read.
      m_port.Purge(false);
      m_port.WriteByte(kIdentityRequest);
      m_port.Pause(1);
      // An identity reply cut short (a slow radio, a loose contact) says
      // nothing about the password: the attempt failed like an unanswered
      // wake-up, never "Password Error".
      answered = m_port.Read(reply, sizeof reply) == sizeof reply;
    }
    if (!answered) {
      m_port.Pause(2);
      ++counter;
      if (counter <= kMaxHandshakeAttempts) continue;
      commError = true;
    } else {
      // A rejected identity ends the transfer at once, without a retry or the prompt.
      if (!IdentityAccepted(reply, m_loginType, m_password)) {
        result.outcome = TransferOutcome::PasswordError;
        return result;
      }
      m_port.Purge(false);
      m_port.WriteByte(kAck);
      m_port.ClearAfterWrite();
      m_port.Pause(1);
      std::uint8_t confirm = 0;
      // The result of Read is not checked; when no byte arrives, confirm stays 0 and is compared
      // as that.
      m_port.Read(&confirm, 1);
      if (confirm == kAck) return result;
      if (counter > kInterruptAfter) {
        result.outcome = TransferOutcome::ProgramInterrupt;
        return result;
      }
      ++counter;
      commError = true;
    }
    if (commError) {
      // With no commError callback, the choice is Cancel.
      CommErrorChoice choice = m_cb.commError ? m_cb.commError() : CommErrorChoice::Cancel;
      if (choice == CommErrorChoice::Cancel) {
        result.outcome = TransferOutcome::CommErrorCancelled;
        return result;
      }
      counter = 1;
    }
  }
}

TransferResult Transfer::ReadImage(RadioImage& scratch) {
  unsigned address = 0;
  int done = 0;
  // The block's data is copied into scratch before the acknowledgement exchange, which is harmless
  // because scratch is discarded unless the whole read succeeds. After the data, the program sends
  // kAck and expects kAck back.
  auto readBlock = [&](bool waitFirst) {
    if (waitFirst) m_port.Pause(1);
    m_port.Purge(false);
    auto cmd = BlockCommand(kReadCommand, address);
    if (!Send(cmd.data(), cmd.size())) return false;
    std::uint8_t reply[kReadReplySize] = {};
    if (m_port.Read(reply, sizeof reply) != sizeof reply) return false;
    std::memcpy(scratch.data() + address, reply + 4, kBlockSize);
    m_port.Pause(1);
    m_port.Purge(false);
    if (!m_port.WriteByte(kAck)) return false;
    std::uint8_t ack = 0;
    m_port.Read(&ack, 1);
    if (ack != kAck) return false;
    ++done;
    return true;
  };
  // Each row covers 16 bytes, so row 3 is offsets 48-63. Broken reports the failing block's
  // address and the number of blocks received before it.
  for (int row = 0; row < static_cast<int>(kRadioRows); ++row) {
    if (!readBlock(false)) return Broken(static_cast<int>(address), done);
    address += 8;
    if (!readBlock(true)) return Broken(static_cast<int>(address), done);
    address += 8;
    Progress(row + 1);
    if (Pump(kRowPumpPasses, false)) return Ended(TransferOutcome::Cancelled, done);
  }
  return Ended(TransferOutcome::Success, done);
}

// The first block of a row goes out as one frame, and the second block is sent as its command, a 1
// ms pause, then its data. LoginWritesBlock is checked only for the second block, so a User login
// skips the password block only when that block starts 8 bytes into a row.
TransferResult Transfer::WriteImage(const RadioImage& doc) {
  unsigned address = 0;
  int done = 0;
  std::uint8_t ack = 0;
  for (int row = 0; row < static_cast<int>(kRadioRows); ++row) {
    // First half: command and data in one go.
    m_port.Purge(false);
    std::uint8_t frame[4 + kBlockSize];
    auto cmd = BlockCommand(kWriteCommand, address);
    std::memcpy(frame, cmd.data(), cmd.size());
    std::memcpy(frame + 4, doc.data() + address, kBlockSize);
    // ack is reset before each read, so a missing answer is never taken for the previous block's
    // acknowledgement.
    ack = 0;
    if (!Send(frame, sizeof frame) || m_port.Read(&ack, 1) != 1 || ack != kAck)
      return Broken(static_cast<int>(address), done);
    // done counts acknowledged blocks, so LeftPartialImage holds as soon as the radio has taken
    // one.
    ++done;
    address += 8;
    // A row whose second block is skipped moves on without its pump passes.
    if (!LoginWritesBlock(m_loginType, address)) {
      address += 8;
      Progress(row + 1);
      continue;
    }
    // Second half: the command, a short pause, then the data.
    m_port.Purge(false);
    cmd = BlockCommand(kWriteCommand, address);
    ack = 0;
    bool sent = Send(cmd.data(), cmd.size());
    m_port.Pause(1);
    sent = sent && Send(doc.data() + address, kBlockSize);
    if (!sent || m_port.Read(&ack, 1) != 1 || ack != kAck) return Broken(static_cast<int>(address), done);
    ++done;
    address += 8;
    Progress(row + 1);
    if (Pump(kRowPumpPasses, false)) return Ended(TransferOutcome::Cancelled, done);
  }
  return Ended(TransferOutcome::Success, done);
}

}  // namespace

// False only for a User login at the password block's address.
bool LoginWritesBlock(int loginType, std::size_t address) {
  return loginType != kLoginUser || address != map::kPasswordBlock;
}

bool WakeRadio(PortIo& port) {
  SendWakeString(port);
  std::uint8_t first = 0;
  // The value of the answering byte is not examined.
  return port.Read(&first, 1) == 1;
}

ProbeResult ProbeRadio(const std::string& device, int attempts, const TimeoutProfile& profile) {
  ProbeResult result;
  SerialPort port;
  result.portError = port.Open(device, profile);
  if (result.portError != PortError::None) {
    result.portFailure = port.Failure();
    return result;
  }
  // Stops at the first answer, with 2 ms between failed tries. If attempts is 0 or less, nothing
  // is sent and answered stays false.
  while (result.attempts < attempts && !result.answered) {
    ++result.attempts;
    result.answered = WakeRadio(port);
    if (!result.answered) SleepMs(2);
  }
  return result;
}

bool IdentityAccepted(const std::uint8_t reply[8], int loginType, const PasswordBytes& pw) {
  if (std::equal(kRadioIdentity.begin(), kRadioIdentity.end(), reply)) return true;
  // For any other reply, the password is checked at the user or admin offset inside the 8 bytes,
  // depending on the login.
  return PasswordAccepted(reply, loginType == kLoginUser ? map::pw::kUserAt : map::pw::kAdminAt, pw);
}

bool LeftPartialImage(const TransferResult& r, Direction direction) {
  return direction == Direction::Write && !r.ok() && r.blocksDone > 0;
}

std::string TransferMessage(const TransferResult& r, Direction direction, Language language) {
  switch (r.outcome) {
    case TransferOutcome::Success: return "";
    case TransferOutcome::Cancelled:
      // A cancel gives no message unless a write had already left part of the document in the
      // radio.
      if (!LeftPartialImage(r, direction)) return "";
      return std::string(Text(MessageId::TransferWriteCancelled, language));
    case TransferOutcome::PortError: {
      const std::string text = StringText(kStrPortOpen, language);
      if (r.portFailure.empty()) return text;
      return Format(MessageId::WithReason, language, {text, DescribePortFailure(r.portFailure, language)});
    }
    case TransferOutcome::CommErrorCancelled: return StringText(kStrCommError, language);
    case TransferOutcome::ProgramInterrupt: return StringText(kStrInterrupt, language);
    case TransferOutcome::PasswordError: return std::string(Text(MessageId::TransferPasswordError, language));
    case TransferOutcome::BrokenExchange: {
      char hex[16];
      // For example, address 440 gives "1B8", and address 8 gives "008"; the message carries both
      // the decimal and the hex form.
      std::snprintf(hex, sizeof hex, "%03X", r.blockAddress);
      const std::string text = Format(MessageId::TransferBrokenAt, language,
                                      {StringText(kStrNotEnoughBytes, language), std::to_string(r.blockAddress), hex});
      if (direction != Direction::Write) return text;
      return Format(MessageId::TransferPartialImage, language, {text});
    }
  }
  return "";
}

TransferResult RunTransfer(const std::string& device, Direction direction, RadioImage& document,
                           int loginType, const PasswordBytes& loginPassword,
                           const TransferCallbacks& callbacks, const TimeoutProfile& profile) {
  SerialPort port;
  TransferResult result;
  PortError err = port.Open(device, profile);
  if (err != PortError::None) {
    result.outcome = TransferOutcome::PortError;
    result.portError = err;
    result.portFailure = port.Failure();
    return result;
  }
  result = RunTransferOn(port, direction, document, loginType, loginPassword, callbacks);
  port.Close();
  return result;
}

// The handshake runs first, and neither direction starts unless it succeeds.
TransferResult RunTransferOn(PortIo& port, Direction direction, RadioImage& document, int loginType,
                             const PasswordBytes& loginPassword, const TransferCallbacks& callbacks) {
  Transfer t(port, callbacks, loginType, loginPassword);
  TransferResult result = t.Handshake();
  if (!result.ok()) return result;
  if (direction == Direction::Write) return t.WriteImage(document);
  // scratch starts as a copy of the document, and only its first kRadioBytes bytes are copied
  // back, and only on success. Every other ending leaves the document untouched.
  RadioImage scratch = document;
  result = t.ReadImage(scratch);
  if (result.ok()) std::copy_n(scratch.begin(), kRadioBytes, document.begin());
  return result;
}

}  // namespace vl614::link
