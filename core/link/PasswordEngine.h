// The radio password exchanges: Query reads the radio's password block into
// the document, Change stores a new user password into the document and
// writes the block into the radio, Save only stores it. Each exchange opens
// the port at its start and closes it on every path out; no retries.
#pragma once
#include <string>
#include <string_view>

#include "messages/Language.h"
#include "link/SerialPort.h"
#include "model/RadioImage.h"

namespace vl614::link {

enum class PasswordOutcome {
  Ok,             // Query: nothing shown; Change: "Modify successfully"
  PortError,      // "Cound not open the port"
  NoAck,          // "No Receive ACK"
  PasswordWrong,  // "Password error"
};

struct PasswordResult {
  PasswordOutcome outcome = PasswordOutcome::Ok;
  PortFailure portFailure;  // why the port could not be opened
  bool ok() const { return outcome == PasswordOutcome::Ok; }
};

// The message box text of an exchange's end ("" for a successful Query).
std::string PasswordMessage(const PasswordResult& result, bool isChange, Language language);

// Query: on success the document's offsets 440-447 hold the radio's block.
// The bytes are copied before the last acknowledgement, so a missing one
// leaves them copied.
PasswordResult QueryPassword(const std::string& device, RadioImage& document,
                             const PasswordBytes& adminPassword,
                             const TimeoutProfile& profile = kPasswordProfile);

// What Change starts from: the document's own block, or (with no document
// at hand) the block the radio has just sent, so that the administrator
// password goes back to the radio unchanged within the one exchange.
enum class ChangeBase { Document, RadioBlock };

// Change: after the radio accepted the administrator password, stores
// `newUserPassword` into the document's block (0x50, 0xFF, user password)
// and writes offsets 440-447 into the radio. A wrong password changes
// nothing in the document.
PasswordResult ChangePassword(const std::string& device, RadioImage& document,
                              std::string_view newUserPassword, const PasswordBytes& adminPassword,
                              const TimeoutProfile& profile = kPasswordProfile,
                              ChangeBase base = ChangeBase::Document);

// Query and Change on a line that is already open (the caller closes it).
PasswordResult QueryPasswordOn(PortIo& port, RadioImage& document, const PasswordBytes& adminPassword);
PasswordResult ChangePasswordOn(PortIo& port, RadioImage& document, std::string_view newUserPassword,
                                const PasswordBytes& adminPassword, ChangeBase base = ChangeBase::Document);

// Save: only stores the edit into the document's block.
void SavePassword(RadioImage& document, std::string_view newUserPassword);

}  // namespace vl614::link
