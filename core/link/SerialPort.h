// The serial line to the radio: exclusive open, raw 9600 8N1, queue clearing
// and reads/writes bounded by a timeout profile. POSIX termios, no Qt.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <termios.h>

#include "messages/Language.h"

namespace vl614::link {

// Timeouts in milliseconds. A read of n bytes waits at most
// perByte * n + constant in total and ends earlier when more than `interval`
// passes between two bytes after the first one. A write of n bytes may take
// writePerByte * n + writeConstant.
struct TimeoutProfile {
  int interval;
  int perByte;
  int constant;
  int writePerByte;
  int writeConstant;
};

inline constexpr TimeoutProfile kTransferProfile{20, 20, 20, 50, 50};
inline constexpr TimeoutProfile kPasswordProfile{30, 50, 90, 50, 50};

// Every value multiplied by `factor` (tests on loaded machines).
TimeoutProfile Stretched(const TimeoutProfile& profile, int factor);

// Longest total wait of a read of `bytes` bytes.
int ReadTotalTimeoutMs(const TimeoutProfile& profile, std::size_t bytes);
int WriteTotalTimeoutMs(const TimeoutProfile& profile, std::size_t bytes);

// Sleeps until an absolute monotonic deadline, without rounding up to a
// scheduler tick.
void SleepUntil(std::chrono::steady_clock::time_point deadline);
void PreciseSleep(std::chrono::microseconds duration);
inline void SleepMs(int ms) { PreciseSleep(std::chrono::milliseconds(ms)); }

enum class PortError {
  None,
  Missing,      // no such device
  Busy,         // another program holds it
  Permission,   // not allowed to open it
  NotSerial,    // the path is not a terminal device
  Other,
};

// Why a port could not be opened, kept as facts and worded only when shown,
// in the language of whoever shows it.
struct PortFailure {
  enum class Why {
    None,
    Missing,     // no such device (is the cable plugged in?)
    Busy,        // another program holds it, unnamed
    HeldBy,      // another program holds it: `program` (may be "") and `pid`
    OwnUse,      // this program has it open already, under this or another name
    WentAway,    // it vanished while it was being opened
    Permission,
    NotSerial,
    System,      // the system's own words in `system`
    Other,
  };
  Why why = Why::None;
  std::string device;
  std::string program;
  long pid = 0;
  std::string system;

  bool empty() const { return why == Why::None; }
};

// The failure of an open that ended with `error` (no further detail).
PortFailure PortFailureOf(PortError error, const std::string& device);
// A plain-words description naming the device, in `language`.
std::string DescribePortFailure(const PortFailure& failure, Language language);

// What the radio protocol needs of a line: the serial port below, or a
// scripted stand-in in tests and fuzzing.
class PortIo {
 public:
  virtual ~PortIo() = default;
  // Reads up to `n` bytes within the line's time limits; returns how many
  // arrived.
  virtual std::size_t Read(std::uint8_t* buf, std::size_t n) = 0;
  // Hands all `n` bytes to the line.
  virtual bool Write(const std::uint8_t* buf, std::size_t n) = 0;
  bool WriteByte(std::uint8_t b) { return Write(&b, 1); }
  // Discards what waits in both queues (see SerialPort).
  virtual void Purge(bool abort) = 0;
  virtual void ClearAfterWrite() = 0;
  // The protocol's fixed pauses.
  virtual void Pause(int ms) { SleepMs(ms); }
};

class SerialPort : public PortIo {
 public:
  SerialPort() = default;
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens `device` for this program alone and configures it. On failure the
  // port stays closed and Failure() says why.
  //
  // A port is refused as busy when another program has it open (found
  // through /proc; the program at the other end of a pseudo-terminal does
  // not count) or holds its lock file: the UUCP-style "LCK..<name>" in the
  // system lock folder (/run/lock, else /var/lock; $VL614_LOCK_DIR if set),
  // holding the owner's process id as ten characters and a newline. A lock
  // of a process that is gone is removed; a lock folder we may not write in
  // is no error (the port is used without a lock file, as other serial
  // programs do). A device this program has open already (under any name)
  // is refused as in use by this program; one that goes away while it is
  // being opened is Missing. The line settings the port had are saved and put back by
  // Close(), as is exclusive mode; RestoreOpenPortsForSignal() does the
  // same from a signal handler.
  PortError Open(const std::string& device, const TimeoutProfile& profile);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }
  const PortFailure& Failure() const { return m_failure; }
  std::string ErrorText(Language language = Language::English) const {
    return DescribePortFailure(m_failure, language);
  }

  // Reads up to `n` bytes within the profile's limits; returns how many
  // arrived. Running out of time is not an error. A line that is gone (the
  // other end hung up) returns what arrived before.
  std::size_t Read(std::uint8_t* buf, std::size_t n) override;
  // Hands all `n` bytes to the driver within the write timeout.
  bool Write(const std::uint8_t* buf, std::size_t n) override;

  // Discards what waits in both queues. Output this program wrote is first
  // let out onto the line (within its write timeout; what flow control
  // still holds back after that is dropped), so normally only input is
  // thrown away; `abort` would also end pending transfers, of which a
  // synchronous port has none.
  void Purge(bool abort) override;
  // Clearing the queues right after a write: the output is let out, and of
  // the input only what was already waiting when that write began is thrown
  // away. On a real line no answer can arrive before the request has left,
  // so this discards exactly what a plain clear would, while an answer from
  // a quick peer (a simulated radio on a pseudo-terminal) is never lost to
  // scheduling delays.
  void ClearAfterWrite() override;

  int Fd() const { return m_fd; }
  // The lock file this port holds ("" when none).
  const std::string& LockFile() const { return m_lockFile; }

 private:
  void DrainOutput();
  void DiscardInput(std::size_t count);
  int m_fd = -1;
  void* m_entry = nullptr;  // this port in the list of open ports a signal handler restores
  termios m_saved{};        // the line settings before Open
  bool m_locked = false;
  std::string m_lockFile;
  TimeoutProfile m_profile = kTransferProfile;
  std::size_t m_waitingAtWrite = 0;
  std::string m_device;
  PortFailure m_failure;
};

// Puts back the saved line settings of every open port, clears exclusive
// mode and removes their lock files. Only async-signal-safe calls: meant for
// a handler of SIGINT, SIGTERM or SIGHUP that then ends the program.
void RestoreOpenPortsForSignal();

// Installs, for SIGINT, SIGTERM and SIGHUP (unless the parent had them
// ignored), a handler that calls RestoreOpenPortsForSignal() and then ends
// the program by the same signal. Every program that opens ports calls it
// at start.
void InstallPortRestoringSignalHandlers();

}  // namespace vl614::link
