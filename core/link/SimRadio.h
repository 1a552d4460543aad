// A simulated VL_614 radio on a pseudo-terminal, for tests, demonstrations
// and users without a radio. It runs in its own thread on the master side
// of an openpty pair; programs open DevicePath() like a serial port. It
// answers every exchange of the wire protocol and can be told to misbehave.
#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/RadioImage.h"

namespace vl614::link {

enum class SimIdentity {
  Value,          // answers the identity request with "K58140" E4 7C
  PasswordBlock,  // answers with its password block (offsets 440-447)
};

enum class SimFault {
  None,
  Silent,             // never answers anything
  GarbageHandshake,   // answers the wake string and the identity request with junk
  ShortReply,         // at `faultAddress`: a read reply of 11 bytes, no write acknowledgement
  NoAck,              // at `faultAddress`: no acknowledgement of the write or the read
  WrongConfirmation,  // answers the confirmation with 0x15 instead of 0x06
  HangUp,             // closes the line when the block command for `faultAddress` arrives
  DropWrite,          // acknowledges the write of `faultAddress` but keeps its old bytes
  ShortIdentity,      // answers the identity request with only its first 5 bytes (a slow radio)
};

struct SimOptions {
  SimIdentity identity = SimIdentity::PasswordBlock;
  // Digits; when given they are put into the image's password block.
  std::optional<std::string> adminPassword;
  std::optional<std::string> userPassword;
  // The radio's memory: loaded from `imageFile` when it exists, else
  // `image`, else a new all-0xFF image with a password block. Written
  // blocks are saved back to `imageFile` (when given) once the line is idle.
  std::filesystem::path imageFile;
  std::optional<RadioImage> image;
  SimFault fault = SimFault::None;
  int faultAddress = 0;
  // The first this many wake strings go unanswered.
  int ignoreWakes = 0;
  // Every answer is held back this long (to probe the timeouts).
  int replyDelayMs = 0;
  // Every byte in both directions takes its real time on a 9600 bit/s line
  // (10 bits a byte).
  bool paced = false;
};

inline constexpr std::chrono::nanoseconds kWireByteTime{1041667};  // 10 bits at 9600 bit/s

class SimRadio {
 public:
  explicit SimRadio(SimOptions options);
  ~SimRadio();
  SimRadio(const SimRadio&) = delete;
  SimRadio& operator=(const SimRadio&) = delete;

  // Creates the pseudo-terminal and starts answering.
  bool Start(std::string& error);
  void Stop();
  const std::string& DevicePath() const { return m_devicePath; }

  RadioImage Image() const;
  // Block addresses of the read and write commands received, in order.
  std::vector<unsigned> ReadAddresses() const;
  std::vector<unsigned> WriteAddresses() const;
  bool HungUp() const { return m_hungUp; }
  // Wake strings received, answered or not.
  int WakeCount() const { return m_wakes; }
  // Saves the image to the image file now (when one is given).
  bool Save(std::string& error);

 private:
  enum class State { Idle, Woken, Identified, Session };
  void Run();
  void OnByte(std::uint8_t b);
  void HandleCommand();
  void Reply(const std::uint8_t* bytes, std::size_t n);
  void Reply(std::uint8_t b) { Reply(&b, 1); }
  void HangUpLine();
  bool FaultAt(SimFault f, unsigned address) const {
    return m_opt.fault == f && static_cast<unsigned>(m_opt.faultAddress) == address;
  }

  SimOptions m_opt;
  int m_master = -1;
  int m_slave = -1;
  std::string m_devicePath;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_hungUp{false};
  std::atomic<int> m_wakes{0};
  mutable std::mutex m_mutex;
  RadioImage m_image{};
  bool m_dirty = false;
  std::vector<unsigned> m_reads, m_writes;

  // Protocol state (thread only).
  State m_state = State::Idle;
  std::vector<std::uint8_t> m_window;  // last bytes, for the wake string
  std::vector<std::uint8_t> m_command;
  int m_awaitingReadAck = -1;
  int m_wakesIgnored = 0;
  std::chrono::steady_clock::time_point m_inFree{}, m_outFree{};
};

}  // namespace vl614::link
