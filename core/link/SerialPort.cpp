#include "link/SerialPort.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "link/PortLock.h"
#include "messages/Messages.h"

#if defined(__linux__)
#include <linux/serial.h>
#endif

namespace vl614::link {

using Clock = std::chrono::steady_clock;

TimeoutProfile Stretched(const TimeoutProfile& p, int factor) {
  return {p.interval * factor, p.perByte * factor, p.constant * factor, p.writePerByte * factor,
          p.writeConstant * factor};
}

int ReadTotalTimeoutMs(const TimeoutProfile& p, std::size_t bytes) {
  return p.perByte * static_cast<int>(bytes) + p.constant;
}

int WriteTotalTimeoutMs(const TimeoutProfile& p, std::size_t bytes) {
  return p.writePerByte * static_cast<int>(bytes) + p.writeConstant;
}

void SleepUntil(Clock::time_point deadline) {
  // steady_clock is CLOCK_MONOTONIC on the platforms we build for.
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ns / 1000000000);
  ts.tv_nsec = static_cast<long>(ns % 1000000000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void PreciseSleep(std::chrono::microseconds d) { SleepUntil(Clock::now() + d); }

PortFailure PortFailureOf(PortError error, const std::string& device) {
  PortFailure f;
  f.device = device;
  switch (error) {
    case PortError::None: f.why = PortFailure::Why::None; break;
    case PortError::Missing: f.why = PortFailure::Why::Missing; break;
    case PortError::Busy: f.why = PortFailure::Why::Busy; break;
    case PortError::Permission: f.why = PortFailure::Why::Permission; break;
    case PortError::NotSerial: f.why = PortFailure::Why::NotSerial; break;
    case PortError::Other: f.why = PortFailure::Why::Other; break;
  }
  return f;
}

std::string DescribePortFailure(const PortFailure& f, Language language) {
  auto F = [&](MessageId id) { return Format(id, language, {f.device}); };
  switch (f.why) {
    case PortFailure::Why::None: return "";
    case PortFailure::Why::Missing: return F(MessageId::PortMissing);
    case PortFailure::Why::Busy: return F(MessageId::PortBusy);
    case PortFailure::Why::HeldBy: {
      const std::string program =
          f.program.empty() ? std::string(Text(MessageId::PortAnotherProgram, language)) : f.program;
      return Format(MessageId::PortHeldBy, language, {f.device, program, std::to_string(f.pid)});
    }
    case PortFailure::Why::OwnUse: return F(MessageId::PortOwnUse);
    case PortFailure::Why::WentAway: return F(MessageId::PortWentAway);
    case PortFailure::Why::Permission: return F(MessageId::PortPermission);
    case PortFailure::Why::NotSerial: return F(MessageId::PortNotSerial);
    case PortFailure::Why::System: return Format(MessageId::PortSystem, language, {f.device, f.system});
    case PortFailure::Why::Other: break;
  }
  return F(MessageId::PortCannotOpen);
}

SerialPort::~SerialPort() { Close(); }

namespace {

// The ports open in this process, with what a signal handler needs to put
// them back: the saved line settings and the lock file. The entries form a
// list that only grows (one entry per port open at the same time, however
// many that is) and whose entries are never freed, so a signal handler can
// walk it without locks and without allocating. An entry is filled before
// its descriptor is published and the descriptor withdrawn before the entry
// is reused.
struct OpenPortEntry {
  std::atomic<int> fd{-1};
  bool used = false;
  termios saved{};
  char lockFile[PATH_MAX] = {};
  OpenPortEntry* next = nullptr;
};
std::atomic<OpenPortEntry*> g_openPorts{nullptr};
std::mutex g_openPortsMutex;

OpenPortEntry* RegisterOpenPort(int fd, const termios& saved, const std::string& lockFile) {
  std::lock_guard<std::mutex> lock(g_openPortsMutex);
  OpenPortEntry* e = g_openPorts.load();
  while (e && e->used) e = e->next;
  if (!e) {
    e = new OpenPortEntry;  // kept for the life of the process
    e->next = g_openPorts.load();
    g_openPorts.store(e);
  }
  e->used = true;
  e->saved = saved;
  std::snprintf(e->lockFile, sizeof e->lockFile, "%s", lockFile.c_str());
  e->fd.store(fd);
  return e;
}

void UnregisterOpenPort(OpenPortEntry* e) {
  if (!e) return;
  std::lock_guard<std::mutex> lock(g_openPortsMutex);
  e->fd.store(-1);
  e->used = false;
  e->lockFile[0] = '\0';
}

// Whether a port object of this process has the device `st` describes open.
bool OpenInThisProgram(const struct stat& st) {
  std::lock_guard<std::mutex> lock(g_openPortsMutex);
  for (OpenPortEntry* e = g_openPorts.load(); e; e = e->next) {
    const int fd = e->fd.load();
    struct stat other {};
    if (fd >= 0 && ::fstat(fd, &other) == 0 && other.st_rdev == st.st_rdev && other.st_ino == st.st_ino &&
        other.st_dev == st.st_dev)
      return true;
  }
  return false;
}

}  // namespace

void RestoreOpenPortsForSignal() {
  for (OpenPortEntry* e = g_openPorts.load(); e; e = e->next) {
    const int fd = e->fd.load();
    if (fd < 0) continue;
    ::tcsetattr(fd, TCSANOW, &e->saved);
    ::ioctl(fd, TIOCNXCL);
    if (e->lockFile[0]) ::unlink(e->lockFile);
  }
}

namespace {

// Ctrl+C, kill and a closed terminal end the program at once; every open
// serial port first gets its line settings, exclusive mode and lock file
// back. The signal is then raised again, so the exit status says how the
// program ended.
void OnEndingSignal(int sig) {
  RestoreOpenPortsForSignal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

void InstallPortRestoringSignalHandlers() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;  // ignored by our parent
    struct sigaction sa {};
    sa.sa_handler = OnEndingSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
  }
}

namespace {

PortError ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO: return PortError::Missing;
    case EBUSY:
    case EWOULDBLOCK: return PortError::Busy;
    case EACCES:
    case EPERM: return PortError::Permission;
    case ENOTTY: return PortError::NotSerial;
    default: return PortError::Other;
  }
}

// Waits for `events` until `deadline`, with sub-millisecond precision.
// Returns the poll revents, 0 on timeout.
short WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    auto left = deadline - Clock::now();
    if (left < Clock::duration::zero()) left = Clock::duration::zero();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    pollfd p{fd, events, 0};
    int r = ppoll(&p, 1, &ts, nullptr);
    if (r > 0) return p.revents;
    if (r == 0) return 0;
    if (errno != EINTR) return POLLERR;
  }
}

// A step on an open descriptor failed with `err` because the device went
// away under us (a cable pulled, the other end of a pseudo-terminal closed).
bool DeviceWentAway(int err) { return err == EIO || err == ENXIO || err == ENODEV; }

}  // namespace

PortError SerialPort::Open(const std::string& device, const TimeoutProfile& profile) {
  Close();
  m_failure = PortFailure{};
  m_device = device;
  m_profile = profile;
  auto failWith = [&](PortError e, PortFailure::Why why, const std::string& system = std::string()) {
    m_failure = PortFailureOf(e, device);
    if (why != PortFailure::Why::None) m_failure.why = why;
    m_failure.system = system;
    return e;
  };
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    const PortError e = ErrorFromErrno(err);
    return e == PortError::Other ? failWith(e, PortFailure::Why::System, std::strerror(err))
                                 : failWith(e, PortFailure::Why::None);
  }
  auto fail = [&](PortError e, PortFailure::Why why = PortFailure::Why::None, const std::string& system = std::string()) {
    ::close(fd);
    return failWith(e, why, system);
  };
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0)
    return DeviceWentAway(errno) ? fail(PortError::Missing, PortFailure::Why::WentAway) : fail(PortError::NotSerial);
  const termios saved = tio;
  // The same device under a second name (a link, a mapped port) is not a
  // second program.
  struct stat node {};
  if (::fstat(fd, &node) == 0 && OpenInThisProgram(node)) return fail(PortError::Busy, PortFailure::Why::OwnUse);
  // No second program may use the port. Exclusive mode and the advisory lock
  // only keep out those who come later, so a program that opened it first is
  // looked for as well, through the lock file convention and through /proc.
  auto busy = [&](const Holder& holder) {
    fail(PortError::Busy, PortFailure::Why::HeldBy);
    m_failure.program = holder.program;
    m_failure.pid = static_cast<long>(holder.pid);
    return PortError::Busy;
  };
  const std::string lockFile = LockFolder() + "/" + LockFileName(device);
  Holder holder;
  const LockResult lock = AcquireLockFile(lockFile, holder);
  if (lock == LockResult::Held) return holder.pid == 0 ? fail(PortError::Busy, PortFailure::Why::OwnUse) : busy(holder);
  const std::string ownLock = lock == LockResult::Locked ? lockFile : std::string();
  auto failLocked = [&](PortError e, PortFailure::Why why = PortFailure::Why::None, const std::string& system = std::string()) {
    ReleaseLockFile(ownLock);
    return fail(e, why, system);
  };
  holder = OtherOpener(device);
  if (holder.pid != 0) {
    ReleaseLockFile(ownLock);
    return busy(holder);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return failLocked(PortError::Busy);
    return failLocked(PortError::Other, PortFailure::Why::System, std::strerror(errno));
  }
  if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) {
    if (DeviceWentAway(errno)) return failLocked(PortError::Missing, PortFailure::Why::WentAway);
    return failLocked(PortError::Other, PortFailure::Why::System, std::strerror(errno));
  }

  // Raw bytes at 9600 8N1: no parity, no input or output translation, no
  // line editing, echo or signal characters. Software flow control goes in
  // both directions: the image is binary and holds the XON/XOFF bytes
  // (0x11, 0x13), so neither may stop our output (IXON, IXANY) nor may the
  // driver slip them into it when its input queue fills (IXOFF).
  // Hardware flow control (CRTSCTS) and the hang-up on close (HUPCL) stay
  // as the port had them. CLOCAL is set: the programming cable carries no
  // carrier detect, and the radio's line must not count as hung up when
  // that modem line is low.
  tcflag_t rawInput = IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK;
#ifdef IUCLC
  rawInput |= IUCLC;
#endif
  tio.c_iflag &= ~rawInput;
  tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tcflag_t rawLocal = ECHO | ECHONL | ICANON | ISIG | IEXTEN;
#ifdef XCASE
  rawLocal |= XCASE;
#endif
  tio.c_lflag &= ~rawLocal;
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
  tio.c_cflag |= CS8 | CREAD | CLOCAL;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, B9600);
  ::cfsetospeed(&tio, B9600);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    const int err = errno;
    ::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    return DeviceWentAway(err) ? failLocked(PortError::Missing, PortFailure::Why::WentAway)
                               : failLocked(PortError::Other, PortFailure::Why::System, std::strerror(err));
  }

#if defined(__linux__) && defined(ASYNC_LOW_LATENCY)
  // USB serial adapters otherwise hold received bytes for up to 16 ms; a
  // driver that does not offer the mode is fine.
  serial_struct ss{};
  if (::ioctl(fd, TIOCGSERIAL, &ss) == 0) {
    ss.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &ss);
  }
#endif
  m_fd = fd;
  m_locked = true;
  m_lockFile = ownLock;
  m_waitingAtWrite = 0;
  m_saved = saved;
  m_entry = RegisterOpenPort(fd, saved, ownLock);
  return PortError::None;
}

void SerialPort::Close() {
  if (m_fd < 0) return;
  UnregisterOpenPort(static_cast<OpenPortEntry*>(m_entry));
  m_entry = nullptr;
  // The line goes back to the settings it had before we opened it.
  ::tcsetattr(m_fd, TCSANOW, &m_saved);
  ::ioctl(m_fd, TIOCNXCL);
  if (m_locked) ::flock(m_fd, LOCK_UN);
  ::close(m_fd);
  ReleaseLockFile(m_lockFile);
  m_lockFile.clear();
  m_fd = -1;
  m_locked = false;
}

std::size_t SerialPort::Read(std::uint8_t* buf, std::size_t n) {
  if (m_fd < 0 || n == 0) return 0;
  const auto total = Clock::now() + std::chrono::milliseconds(ReadTotalTimeoutMs(m_profile, n));
  const auto gap = std::chrono::milliseconds(m_profile.interval);
  std::size_t got = 0;
  Clock::time_point lastByte{};
  while (got < n) {
    auto deadline = total;
    if (got > 0 && lastByte + gap < deadline) deadline = lastByte + gap;
    short ev = WaitFor(m_fd, POLLIN, deadline);
    if (ev == 0) break;  // timed out: not an error
    if (ev & POLLIN) {
      ssize_t r = ::read(m_fd, buf + got, n - got);
      if (r > 0) {
        got += static_cast<std::size_t>(r);
        lastByte = Clock::now();
        continue;
      }
      if (r < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      break;  // end of file or a line that is gone
    }
    break;  // hang-up or error without data
  }
  return got;
}

bool SerialPort::Write(const std::uint8_t* buf, std::size_t n) {
  if (m_fd < 0) return false;
  int waiting = 0;
  m_waitingAtWrite = ::ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0 ? static_cast<std::size_t>(waiting) : 0;
  const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTotalTimeoutMs(m_profile, n));
  std::size_t done = 0;
  while (done < n) {
    ssize_t r = ::write(m_fd, buf + done, n - done);
    if (r > 0) {
      done += static_cast<std::size_t>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && errno == EAGAIN) {
      short ev = WaitFor(m_fd, POLLOUT, deadline);
      if (ev & POLLOUT) continue;
    }
    return false;
  }
  return true;
}

void SerialPort::DrainOutput() {
  // The driver's queue is let out onto the line for as long as the write
  // timeout of what it holds allows; only what flow control still holds
  // back after that is discarded. Bytes that have left the queue are in the
  // adapter and no clear can take them back, so there is no tcdrain here:
  // it could wait without end on a line held by flow control, and some
  // drivers poll the transmitter in whole scheduler ticks. (A pseudo-
  // terminal always reports an empty queue, and a discard there would drop
  // what the other end has not read yet; hence nothing is discarded unless
  // the queue is seen to hold bytes.)
  int queued = 0;
  if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(WriteTotalTimeoutMs(m_profile, static_cast<std::size_t>(queued)));
  while (Clock::now() < deadline) {
    PreciseSleep(std::chrono::microseconds(200));
    if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
  }
  ::tcflush(m_fd, TCOFLUSH);
}

void SerialPort::DiscardInput(std::size_t count) {
  std::uint8_t junk[256];
  while (count > 0) {
    ssize_t r = ::read(m_fd, junk, count < sizeof junk ? count : sizeof junk);
    if (r <= 0) {
      if (r < 0 && errno == EINTR) continue;
      break;
    }
    count -= static_cast<std::size_t>(r);
  }
}

void SerialPort::Purge(bool /*abort*/) {
  if (m_fd < 0) return;
  DrainOutput();
  ::tcflush(m_fd, TCIFLUSH);
  m_waitingAtWrite = 0;
}

void SerialPort::ClearAfterWrite() {
  if (m_fd < 0) return;
  DrainOutput();
  DiscardInput(m_waitingAtWrite);
  m_waitingAtWrite = 0;
}

}  // namespace vl614::link
