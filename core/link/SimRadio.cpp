/*
 * Simulates the radio on the master side of a pseudo-terminal pair. The constructor builds the
 * starting memory image, Start opens the pair and runs Run on its own thread, and Run passes each
 * received byte to OnByte. OnByte watches for the wake string and moves through Idle, Woken,
 * Identified and Session; once a read or write command byte arrives, the following bytes collect
 * in m_command until HandleCommand has a whole block command. The image, the dirty flag and the
 * address logs are shared with callers under m_mutex, while the rest of the protocol state is used
 * only by the thread.
 */
#include "link/SimRadio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "link/Protocol.h"
#include "link/SerialPort.h"
#include "model/MemoryMap.h"
#include "model/Password.h"

namespace vl614::link {

using Clock = std::chrono::steady_clock;

// Precedence runs from lowest to highest: the all-0xFF default with the first password header
// byte, then options.image, then the image file when it exists (its error text is dropped). The
// passwords are applied last, so they override any loaded image.
SimRadio::SimRadio(SimOptions options) : m_opt(std::move(options)) {
  RadioImage image;
  image.fill(0xFF);
  image[map::kPasswordBlock] = map::pw::kHeader[0];
  if (m_opt.image) image = *m_opt.image;
  std::string error;
  if (!m_opt.imageFile.empty() && std::filesystem::exists(m_opt.imageFile))
    LoadDatFile(m_opt.imageFile, image, error);
  if (m_opt.adminPassword || m_opt.userPassword) SetPasswordHeader(image);
  if (m_opt.adminPassword) {
    auto pw = EncodePassword(*m_opt.adminPassword);
    std::copy(pw.begin(), pw.end(), image.begin() + map::kAdminPassword);
  }
  if (m_opt.userPassword) {
    auto pw = EncodePassword(*m_opt.userPassword);
    std::copy(pw.begin(), pw.end(), image.begin() + map::kUserPassword);
  }
  m_image = image;
}

SimRadio::~SimRadio() { Stop(); }

bool SimRadio::Start(std::string& error) {
  char name[256] = {};
  // openpty writes the slave's device name into name, and that is the path programs open.
  if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
    error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
  ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
  // The radio side keeps the line open between the programs that use it and
  // makes it raw at once, so nothing is echoed back before they set it up.
  termios tio{};
  ::tcgetattr(m_slave, &tio);
  ::cfmakeraw(&tio);
  ::tcsetattr(m_slave, TCSANOW, &tio);
  m_devicePath = name;
  // Clearing the flag lets Run loop again when Start follows an earlier Stop.
  m_stop = false;
  // The thread uses this object, so it must be joined before the object goes away; the
  // destructor's Stop does that.
  m_thread = std::thread([this] { Run(); });
  return true;
}

// The join comes first, so Run and Reply have stopped using the descriptors before they are
// closed. The final Save writes any blocks still unsaved, and its error is ignored. After
// HangUpLine the descriptors are already -1 and are not closed again.
void SimRadio::Stop() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  if (m_master >= 0) ::close(m_master);
  if (m_slave >= 0) ::close(m_slave);
  m_master = m_slave = -1;
  std::string error;
  Save(error);
}

RadioImage SimRadio::Image() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_image;
}

std::vector<unsigned> SimRadio::ReadAddresses() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_reads;
}

std::vector<unsigned> SimRadio::WriteAddresses() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_writes;
}

// The image is copied under the lock and written outside it, so readers are not held up by the
// disk. m_dirty is cleared before the write, so a failed save is not tried again until another
// write marks the image dirty.
bool SimRadio::Save(std::string& error) {
  RadioImage copy;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_dirty || m_opt.imageFile.empty()) return true;
    copy = m_image;
    m_dirty = false;
  }
  return SaveDatFile(m_opt.imageFile, copy, error);
}

void SimRadio::Run() {
  std::uint8_t buf[256];
  while (!m_stop) {
    pollfd p{m_master, POLLIN, 0};
    // The 20 ms timeout bounds how long a Stop waits, and every idle timeout also saves pending
    // writes.
    int r = ::poll(&p, 1, 20);
    if (r == 0) {
      std::string error;
      Save(error);  // the line is idle
      continue;
    }
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (!(p.revents & POLLIN)) {
      SleepMs(5);  // nobody on the other side; keep waiting
      continue;
    }
    ssize_t n = ::read(m_master, buf, sizeof buf);
    if (n <= 0) {
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      SleepMs(5);
      continue;
    }
    const auto now = Clock::now();
    for (ssize_t i = 0; i < n && !m_stop && !m_hungUp; ++i) {
      if (m_opt.paced) {
        // A byte is complete one byte time after the line was free for it.
        m_inFree = std::max(now, m_inFree) + kWireByteTime;
        SleepUntil(m_inFree);
      }
      OnByte(buf[i]);
    }
    // After a hang-up the descriptors are -1, so the loop must end here.
    if (m_hungUp) break;
  }
}

void SimRadio::Reply(const std::uint8_t* bytes, std::size_t n) {
  // A Silent radio drops every reply, and after a hang-up m_master is -1.
  if (m_opt.fault == SimFault::Silent || m_master < 0) return;
  if (m_opt.replyDelayMs > 0) {
    // In slices, so that stopping the radio does not wait for it.
    const auto until = Clock::now() + std::chrono::milliseconds(m_opt.replyDelayMs);
    while (!m_stop && Clock::now() < until)
      SleepUntil(std::min(until, Clock::now() + std::chrono::milliseconds(10)));
    if (m_stop) return;
  }
  if (!m_opt.paced) {
    (void)!::write(m_master, bytes, n);
    return;
  }
  // Output starts no earlier than the end of the previous reply, and byte i goes out at
  // start+(i+1) byte times. A 12-byte read reply therefore takes about 12.5 ms.
  const auto start = std::max(Clock::now(), m_outFree);
  for (std::size_t i = 0; i < n; ++i) {
    m_outFree = start + kWireByteTime * static_cast<int>(i + 1);
    SleepUntil(m_outFree);
    (void)!::write(m_master, bytes + i, 1);
  }
}

// Closing both ends drops the line for the program on the other side. m_hungUp stops Run's loop
// and is what HungUp() reports.
void SimRadio::HangUpLine() {
  ::close(m_master);
  ::close(m_slave);
  m_master = m_slave = -1;
  m_hungUp = true;
}

void SimRadio::OnByte(std::uint8_t b) {
  m_window.push_back(b);
  // m_window holds only the last kHandshake.size() bytes.
  if (m_window.size() > kHandshake.size()) m_window.erase(m_window.begin());

  // While a command is being collected, every byte belongs to it, so data that happens to match
  // the wake string does not restart the session.
  if (!m_command.empty()) {
    m_command.push_back(b);
    HandleCommand();
    return;
  }
  // The wake string is recognised in any state; it restarts the exchange and drops any pending
  // read acknowledgement. Ignored wakes still count in m_wakes.
  if (m_window.size() == kHandshake.size() && std::equal(m_window.begin(), m_window.end(), kHandshake.begin())) {
    m_awaitingReadAck = -1;
    ++m_wakes;
    if (m_wakesIgnored < m_opt.ignoreWakes) {
      ++m_wakesIgnored;
      m_state = State::Idle;
      return;
    }
    m_state = State::Woken;
    Reply(m_opt.fault == SimFault::GarbageHandshake ? 0x15 : kAck);
    return;
  }
  switch (m_state) {
    case State::Idle: return;
    case State::Woken:
      if (b == kIdentityRequest) {
        std::uint8_t reply[8];
        if (m_opt.fault == SimFault::GarbageHandshake) {
          const std::uint8_t junk[8] = {0x3F, 0x3F, 0x13, 0x57, 0x9B, 0x13, 0x57, 0x9B};
          std::memcpy(reply, junk, 8);
        } else if (m_opt.identity == SimIdentity::Value) {
          std::copy(kRadioIdentity.begin(), kRadioIdentity.end(), reply);
        } else {
          std::lock_guard<std::mutex> lock(m_mutex);
          std::memcpy(reply, m_image.data() + map::kPasswordBlock, map::pw::kSize);
        }
        m_state = State::Identified;
        Reply(reply, m_opt.fault == SimFault::ShortIdentity ? 5 : 8);
        return;
      }
      // Any other byte sends the radio back to Idle, so the program must start again with the wake
      // string.
      m_state = State::Idle;
      return;
    case State::Identified:
      if (b == kAck) {
        if (m_opt.fault == SimFault::WrongConfirmation) {
          m_state = State::Idle;
          Reply(0x15);
        } else {
          m_state = State::Session;
          Reply(kAck);
        }
        return;
      }
      m_state = State::Idle;
      return;
    case State::Session:
      if (b == kReadCommand || b == kWriteCommand) {
        m_command.push_back(b);
        return;
      }
      // m_awaitingReadAck is -1 when no read reply is waiting for its acknowledgement.
      if (b == kAck && m_awaitingReadAck >= 0) {
        unsigned address = static_cast<unsigned>(m_awaitingReadAck);
        m_awaitingReadAck = -1;
        if (!FaultAt(SimFault::NoAck, address)) Reply(kAck);
        return;
      }
      m_state = State::Idle;
      return;
  }
}

void SimRadio::HandleCommand() {
  const bool isWrite = m_command[0] == kWriteCommand;
  const std::size_t need = isWrite ? 4 + kBlockSize : 4;
  if (m_command.size() < need) return;
  // Byte 1 is the high byte of the address: for example, 0x01 and 0xB8 give 256+184 = 440.
  const unsigned address = (static_cast<unsigned>(m_command[1]) << 8) | m_command[2];
  std::vector<std::uint8_t> cmd;
  // The swap empties m_command, so the next byte goes through OnByte's states again, even when the
  // command is rejected below.
  cmd.swap(m_command);
  // A wrong length or a block past the end of the image is ignored without a log entry or a reply.
  if (cmd[3] != kBlockLength || address + kBlockSize > kImageSize) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    (isWrite ? m_writes : m_reads).push_back(address);
  }
  if (FaultAt(SimFault::HangUp, address)) {
    HangUpLine();
    return;
  }
  if (isWrite) {
    // With these faults a write is neither stored nor acknowledged; DropWrite acknowledges it but
    // keeps the old bytes.
    if (FaultAt(SimFault::NoAck, address) || FaultAt(SimFault::ShortReply, address)) return;
    if (!FaultAt(SimFault::DropWrite, address)) {
      std::lock_guard<std::mutex> lock(m_mutex);
      std::memcpy(m_image.data() + address, cmd.data() + 4, kBlockSize);
      m_dirty = true;
    }
    Reply(kAck);
    return;
  }
  // The reply begins with the write command byte and echoes the address and the length, followed
  // by the block's bytes.
  std::uint8_t reply[kReadReplySize] = {kWriteCommand, cmd[1], cmd[2], kBlockLength};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(reply + 4, m_image.data() + address, kBlockSize);
  }
  m_awaitingReadAck = static_cast<int>(address);
  Reply(reply, FaultAt(SimFault::ShortReply, address) ? kReadReplySize - 1 : kReadReplySize);
}

}  // namespace vl614::link
