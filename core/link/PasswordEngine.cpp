/*
 * Runs the radio's password exchanges over a serial line. Wake sends the wake string, expects one
 * acknowledgement byte, requests the identity and reads the 8-byte password block, then checks the
 * administrator password inside it. Query copies that block into the document; Change stores the
 * new user password in the document and writes the password block back with a write command. The
 * device-taking entry points open a SerialPort and hand it to the ...On variants, which work on
 * any PortIo. After each write, a short read or any byte other than kAck turns the result into
 * NoAck.
 */
#include "link/PasswordEngine.h"

#include <cstring>

#include "link/Protocol.h"
#include "messages/Messages.h"
#include "model/MemoryMap.h"
#include "model/Password.h"

namespace vl614::link {

namespace {

// Wakes the radio; on success `block` holds the radio's password block and
// the administrator password has been accepted.
PasswordResult Wake(PortIo& port, const PasswordBytes& admin, std::uint8_t block[8]) {
  // The result starts as Ok, and only the failure paths below change it.
  PasswordResult r;
  SendWakeString(port);
  std::uint8_t ack = 0;
  port.ClearAfterWrite();
  // No identity request goes out unless the radio answered the wake string with exactly kAck.
  if (port.Read(&ack, 1) != 1 || ack != kAck) {
    r.outcome = PasswordOutcome::NoAck;
    return r;
  }
  port.WriteByte(kIdentityRequest);
  // Zeroed first, so that bytes a short read did not fill are zero rather than whatever the
  // caller's array held.
  std::memset(block, 0, 8);
  port.ClearAfterWrite();
  // A block cut short is a failed exchange, not a wrong password.
  if (port.Read(block, 8) != 8) {
    r.outcome = PasswordOutcome::NoAck;
    return r;
  }
  // On a mismatch the block still holds the radio's bytes, but ok() is false, so neither caller
  // copies them into the document.
  if (!PasswordAccepted(block, map::pw::kAdminAt, admin)) r.outcome = PasswordOutcome::PasswordWrong;
  return r;
}

// Sends 0x06 and expects 0x06 back.
bool Acknowledged(PortIo& port) {
  // Used by both Query and Change after the block has been read; a missing echo makes the exchange
  // NoAck even when the block was fine.
  port.WriteByte(kAck);
  std::uint8_t ack = 0;
  port.ClearAfterWrite();
  return port.Read(&ack, 1) == 1 && ack == kAck;
}

}  // namespace

std::string PasswordMessage(const PasswordResult& r, bool isChange, Language language) {
  switch (r.outcome) {
    // Only a successful Change produces text; a successful Query yields "".
    case PasswordOutcome::Ok: return isChange ? Format(MessageId::PasswordChanged, language) : "";
    case PasswordOutcome::PortError: return Format(MessageId::PasswordPortError, language);
    case PasswordOutcome::NoAck: return Format(MessageId::PasswordNoAck, language);
    case PasswordOutcome::PasswordWrong: return Format(MessageId::PasswordWrong, language);
  }
  // Reached only for a value outside the four enumerators.
  return "";
}

namespace {
// Carries port.Failure() so that the caller can say why the open failed.
PasswordResult OpenFailed(const SerialPort& port) {
  PasswordResult r;
  r.outcome = PasswordOutcome::PortError;
  r.portFailure = port.Failure();
  return r;
}
}  // namespace

PasswordResult QueryPassword(const std::string& device, RadioImage& doc, const PasswordBytes& admin,
                             const TimeoutProfile& profile) {
  SerialPort port;
  // When the open fails, neither the radio nor the document is touched.
  if (port.Open(device, profile) != PortError::None) return OpenFailed(port);
  return QueryPasswordOn(port, doc, admin);
}

PasswordResult ChangePassword(const std::string& device, RadioImage& doc, std::string_view newUser,
                              const PasswordBytes& admin, const TimeoutProfile& profile, ChangeBase base) {
  SerialPort port;
  if (port.Open(device, profile) != PortError::None) return OpenFailed(port);
  return ChangePasswordOn(port, doc, newUser, admin, base);
}

PasswordResult QueryPasswordOn(PortIo& port, RadioImage& doc, const PasswordBytes& admin) {
  std::uint8_t block[8];
  PasswordResult r = Wake(port, admin, block);
  if (!r.ok()) return r;
  // Copied before the final acknowledgement, so a NoAck that follows still leaves the document
  // holding the radio's block.
  std::memcpy(doc.data() + map::kPasswordBlock, block, 8);
  if (!Acknowledged(port)) r.outcome = PasswordOutcome::NoAck;
  return r;
}

PasswordResult ChangePasswordOn(PortIo& port, RadioImage& doc, std::string_view newUser,
                                const PasswordBytes& admin, ChangeBase base) {
  std::uint8_t block[8];
  PasswordResult r = Wake(port, admin, block);
  if (!r.ok()) return r;
  // Checked first, stored after.
  if (base == ChangeBase::RadioBlock) std::memcpy(doc.data() + map::kPasswordBlock, block, 8);
  // The document is changed here, before the acknowledgement and the write, so any later NoAck
  // leaves the new password in the document but not in the radio.
  SavePassword(doc, newUser);
  if (!Acknowledged(port)) {
    r.outcome = PasswordOutcome::NoAck;
    return r;
  }
  std::uint8_t frame[4 + kBlockSize];
  // BlockCommand sends the high byte of the address first, so a block at 440 (0x01B8) goes out as
  // 0x57, 0x01, 0xB8, 0x08.
  auto cmd = BlockCommand(kWriteCommand, map::kPasswordBlock);
  std::memcpy(frame, cmd.data(), cmd.size());
  std::memcpy(frame + 4, doc.data() + map::kPasswordBlock, kBlockSize);
  port.Write(frame, sizeof frame);
  std::uint8_t ack = 0;
  port.ClearAfterWrite();
  // The radio confirms the write with a single byte; anything else reports NoAck.
  if (port.Read(&ack, 1) != 1 || ack != kAck) r.outcome = PasswordOutcome::NoAck;
  return r;
}

// Touches only the document; no port is involved.
void SavePassword(RadioImage& doc, std::string_view newUser) { StoreUserPassword(doc, newUser); }

}  // namespace vl614::link
