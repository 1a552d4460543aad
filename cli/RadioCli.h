// Shared pieces of the radio commands (read, write, password): the port,
// the login, the progress bar, the Retry/Cancel answer and the exit codes.
#pragma once
#include <string>
#include <vector>

#include "Cli.h"
#include "link/SerialPort.h"
#include "link/SafeWrite.h"
#include "link/TransferEngine.h"
#include <functional>
#include "model/RadioImage.h"

namespace vl614::cli {

// Exit codes of the radio commands.
inline constexpr int kExitPort = 3;        // the port cannot be opened
inline constexpr int kExitComm = 4;        // no answer, no confirmation, no acknowledgement
inline constexpr int kExitPassword = 5;    // the radio refused the password
inline constexpr int kExitBroken = 6;      // a block exchange broke off
inline constexpr int kExitCancelled = 7;   // interrupted by the user
inline constexpr int kExitVerify = 8;      // write --verify found differences
inline constexpr int kExitSomeRadios = 9;  // several radios: not every one took the whole image
inline constexpr int kExitBand = 10;       // the radio's band is not the document's: nothing written
inline constexpr int kExitReadBack = 11;   // write --verify: written, but the read-back failed

// Flags every radio command takes.
inline const std::vector<std::string> kRadioValuedFlags{"--port", "--ports", "--password", "--retries",
                                                       "--timeout-scale"};

struct RadioSession {
  std::string device;      // what is opened
  int loginType = 0;       // 0 User, 1 Admin
  PasswordBytes loginPassword{0xFF, 0xFF, 0xFF};
  int retries = 0;         // Retry answers when no terminal can be asked
  link::TimeoutProfile transferProfile = link::kTransferProfile;
  link::TimeoutProfile passwordProfile = link::kPasswordProfile;
  Language language = Language::English;  // of the messages shown during the exchange
};

// From --port (a device path or a port name; default the stored port),
// --admin, --password, --retries and --timeout-scale.
RadioSession MakeSession(const GlobalOptions& opts, const Args& args, bool admin);

// Runs a transfer with a progress bar on a terminal, Retry/Cancel asked on
// a terminal (else answered by --retries) and Ctrl+C as Cancel.
link::TransferResult RunWithUi(const RadioSession& session, link::Direction direction, RadioImage& image,
                               const char* what);

// A whole job (backup, transfer, read-back: see link::RunRadioJob) with the
// terminal side of RunWithUi, each step with its own bar.
link::JobResult RunJobWithUi(const RadioSession& session, const std::string& port, const RadioImage& image,
                             const link::JobOptions& options);

// A job step as the progress bars and the live table name it.
const char* StepName(link::JobStep step, link::Direction direction);

// A port name "COMn" (or "\\.\COMn"), any letter case: n must be a port
// number 1-16 (else a usage error). Device paths are left to the open.
void CheckPortName(const std::string& value);

// The ports of the command: every --port (port names are checked) and every
// --ports range (COM1-COM8); the stored port when none is given. Each with
// the device it stands for.
struct RadioTarget {
  std::string port;
  std::string device;
};
std::vector<RadioTarget> Targets(const GlobalOptions& opts, const Args& args);

// Several radios at once (Targets() gave more than one): every job runs on
// its own thread; a terminal shows a live table of the ports; Ctrl+C stops
// them all; Retry answers come from --retries. Prints the summary (or the
// --json results with `extra` per radio) and returns the exit code: 0 only
// when every radio took the whole image.
int RunFleetWithUi(const GlobalOptions& opts, const RadioSession& session, const std::vector<RadioTarget>& targets,
                   const std::vector<RadioImage>& images, const link::JobOptions& options,
                   const std::function<std::string(std::size_t radio, const link::JobResult&)>& finish);

// Throws the CliError that reports a failed transfer.
// A sentence of the core's set in the middle of the tool's "vl614: ..." line
// (an English one starts in lower case).
std::string LowerFirst(std::string text, Language language);

[[noreturn]] void FailTransfer(const GlobalOptions& opts, const link::TransferResult& result,
                               link::Direction direction);
// The same for a failed step of a job (`result.step`): a backup read that
// failed says nothing was written, a read-back that failed says the image
// was written (exit kExitReadBack).
[[noreturn]] void FailJobStep(const GlobalOptions& opts, const link::JobResult& result,
                              const link::JobOptions& options);

}  // namespace vl614::cli
