// Lock files of serial devices and the scan of /proc for other programs
// that hold a device open.
#include "link/PortLock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "platform/AtomicFile.h"

namespace vl614::link {

namespace {

bool IsDigits(const char* s) {
  if (!*s) return false;
  for (; *s; ++s)
    if (*s < '0' || *s > '9') return false;
  return true;
}

// The command name of a process ("" when it cannot be read).
std::string ProcessName(long pid) {
  std::string path = "/proc/" + std::to_string(pid) + "/comm";
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  char buf[64] = {};
  ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  std::string name = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return name;
}

Holder HolderOf(long pid) { return Holder{static_cast<pid_t>(pid), ProcessName(pid)}; }

bool ProcessAlive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// The pseudo-terminal index of a master descriptor of process `pid`, or -1.
long PtyIndexOfMaster(const std::string& pid, const char* fd) {
  std::string path = "/proc/" + pid + "/fdinfo/" + fd;
  int f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (f < 0) return -1;
  char buf[512] = {};
  ssize_t n = ::read(f, buf, sizeof buf - 1);
  ::close(f);
  if (n <= 0) return -1;
  const char* at = std::strstr(buf, "tty-index:");
  if (!at) return -1;
  return std::strtol(at + 10, nullptr, 10);
}

}  // namespace

LockResult AcquireLockFile(const std::string& path, Holder& holder) {
  const long self = static_cast<long>(::getpid());
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char text[16];
      int len = std::snprintf(text, sizeof text, "%10ld\n", self);
      bool ok = len > 0 && ::write(fd, text, static_cast<std::size_t>(len)) == len;
      ::close(fd);
      if (ok) return LockResult::Locked;
      ::unlink(path.c_str());
      return LockResult::NoLock;
    }
    if (errno != EEXIST) return LockResult::NoLock;  // no lock folder, or not ours to write
    const long pid = ReadLockFilePid(path);
    if (pid == self) {
      holder = Holder{};  // another port object of this program
      return LockResult::Held;
    }
    if (pid > 0 && ProcessAlive(pid)) {
      holder = HolderOf(pid);
      return LockResult::Held;
    }
    // A lock left by a process that is gone (or one that names none): stale.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LockResult::NoLock;
  }
  return LockResult::NoLock;
}

void ReleaseLockFile(const std::string& path) {
  if (path.empty()) return;
  if (ReadLockFilePid(path) == static_cast<long>(::getpid())) ::unlink(path.c_str());
}

std::string LockFolder() {
  if (const char* dir = std::getenv("VL614_LOCK_DIR"); dir && *dir) return dir;
  struct stat st {};
  if (::stat("/run/lock", &st) == 0 && S_ISDIR(st.st_mode)) return "/run/lock";
  return "/var/lock";
}

std::string LockFileName(const std::string& device) {
  std::string path = device;
  if (char* real = ::realpath(device.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  std::string name;
  if (path.rfind("/dev/", 0) == 0) {
    name = path.substr(5);
  } else {
    std::size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
  }
  for (char& c : name)
    if (c == '/') c = '_';
  return "LCK.." + name;
}

long ReadLockFilePid(const std::string& path) {
  // Lock folders are writable by every user: whatever sits under a lock
  // file's name (a FIFO, a device, a huge file) must neither block nor cost
  // more than the few bytes a lock holds.
  std::vector<std::uint8_t> head;
  std::string error;
  if (!ReadFileHead(path, 64, head, error)) return -1;
  const std::size_t n = head.size();
  if (n == 4 && (head[0] < ' ' || head[0] > '9')) {
    std::int32_t pid = 0;
    std::memcpy(&pid, head.data(), sizeof pid);
    return pid > 0 ? pid : -1;
  }
  if (n == 0) return -1;
  const std::string text(head.begin(), head.end());
  char* end = nullptr;
  const long pid = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || pid <= 0) return -1;
  return pid;
}

Holder OtherOpener(const std::string& device) {
  struct stat dev {};
  if (::stat(device.c_str(), &dev) != 0 || !S_ISCHR(dev.st_mode)) return {};
  // Pseudo-terminal slaves have majors 136-143; the program holding the
  // master side is the other end of the line, not a competitor.
  const unsigned major = ::major(dev.st_rdev);
  const long ptyIndex =
      major >= 136 && major <= 143 ? static_cast<long>((major - 136) * 256 + ::minor(dev.st_rdev)) : -1;
  const std::string self = std::to_string(::getpid());
  DIR* proc = ::opendir("/proc");
  if (!proc) return {};
  Holder found;
  while (dirent* p = ::readdir(proc)) {
    if (!IsDigits(p->d_name) || self == p->d_name) continue;
    const std::string pid = p->d_name;
    const std::string fdDir = "/proc/" + pid + "/fd";
    DIR* fds = ::opendir(fdDir.c_str());
    if (!fds) continue;  // gone, or not ours to look into
    bool holds = false, master = false;
    while (dirent* f = ::readdir(fds)) {
      if (!IsDigits(f->d_name)) continue;
      const std::string link = fdDir + "/" + f->d_name;
      struct stat st {};
      if (::stat(link.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) continue;
      if (st.st_rdev == dev.st_rdev) holds = true;
      if (ptyIndex >= 0 && ::major(st.st_rdev) == 5 && ::minor(st.st_rdev) == 2 &&
          PtyIndexOfMaster(pid, f->d_name) == ptyIndex)
        master = true;
    }
    ::closedir(fds);
    if (holds && !master) {
      found = HolderOf(std::strtol(pid.c_str(), nullptr, 10));
      break;
    }
  }
  ::closedir(proc);
  return found;
}

}  // namespace vl614::link
