/*
 * Gathers facts about serial devices from the folders named in SystemRoots. Device details come
 * from sysfs and /dev/serial/by-id, process holders from /proc file descriptors and lock files,
 * and installed services from the root folder. ScanSerialDevices lists the present ttys, and
 * DescribeDevice fills the same details for any path. JudgeAccess works only on the AccessFacts
 * that GatherAccessFacts reads, so its decision can be tested on its own.
 */
#include "link/DeviceScan.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/PortLock.h"
#include "link/SerialPort.h"
#include "platform/AtomicFile.h"

namespace vl614::link {

namespace fs = std::filesystem;

namespace {

// First line of a small text file, trimmed; empty when it cannot be read
// (or is no regular file: the folders may be fakes, and a FIFO must not
// block).
std::string ReadLine(const fs::path& p) {
  std::vector<std::uint8_t> head;
  std::string error;
  // At most 4096 bytes are read; a failed read gives an empty line.
  if (!ReadFileHead(p, 4096, head, error)) return {};
  std::string line(head.begin(), head.end());
  // find returns npos when there is no newline, and min keeps the whole text then.
  line.erase(std::min(line.find('\n'), line.size()));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\0'))
    line.pop_back();
  return line;
}

bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "ttyUSB10" sorts after "ttyUSB9": by kind, then by number.
bool DeviceOrder(const SerialDevice& a, const SerialDevice& b) {
  auto split = [](const std::string& n) {
    std::size_t i = n.size();
    while (i > 0 && n[i - 1] >= '0' && n[i - 1] <= '9') --i;
    // A name with no trailing digits gets number -1, so it sorts before the numbered names of the
    // same kind.
    long number = i < n.size() ? std::strtol(n.c_str() + i, nullptr, 10) : -1;
    return std::make_pair(n.substr(0, i), number);
  };
  return split(a.name) < split(b.name);
}

// Fills the sysfs details of tty `name` into `d`.
void ReadSysfs(const SystemRoots& roots, const std::string& name, SerialDevice& d) {
  std::error_code ec;
  const fs::path classDir = fs::path(roots.sys) / "class" / "tty" / name;
  // The "device" link resolves to the real hardware folder; a tty without one gets no sysfs
  // details.
  const fs::path devDir = fs::canonical(classDir / "device", ec);
  if (ec) return;
  fs::path driver = fs::read_symlink(devDir / "driver", ec);
  if (!ec) d.driver = driver.filename().string();
  const std::string latency = ReadLine(devDir / "latency_timer");
  // The timer is stored only when the file holds plain digits; otherwise it stays -1.
  if (IsDigits(latency)) d.latencyTimerMs = std::atoi(latency.c_str());
  // The USB device is the nearest folder above with a vendor id.
  const fs::path sysRoot = fs::canonical(roots.sys, ec);
  // Walks upward from the device folder, stopping at the sys root, at the filesystem root, or on
  // the first filesystem error.
  for (fs::path p = devDir; !ec && p.has_relative_path() && p != sysRoot; p = p.parent_path()) {
    if (fs::exists(p / "idVendor", ec)) {
      d.vendorId = ReadLine(p / "idVendor");
      d.productId = ReadLine(p / "idProduct");
      d.manufacturer = ReadLine(p / "manufacturer");
      d.product = ReadLine(p / "product");
      d.serial = ReadLine(p / "serial");
      break;
    }
    // Guards against a path that is its own parent, so the loop always ends.
    if (p == p.parent_path()) break;
  }
}

void ReadById(const SystemRoots& roots, const std::string& name, SerialDevice& d) {
  std::error_code ec;
  const fs::path byIdDir = fs::path(roots.dev) / "serial" / "by-id";
  // Only the link target's last part is compared, so relative targets such as "../../ttyUSB0"
  // match the name.
  for (fs::directory_iterator it(byIdDir, ec), end; !ec && it != end; it.increment(ec)) {
    fs::path target = fs::read_symlink(it->path(), ec);
    // An entry that is not a readable link is skipped without ending the listing.
    if (ec) {
      ec.clear();
      continue;
    }
    if (target.filename() == name) d.byId.push_back(it->path().string());
  }
  // Sorted so the by-id names print in a fixed order.
  std::sort(d.byId.begin(), d.byId.end());
}

bool IsSerialName(const std::string& name) {
  return StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM") || StartsWith(name, "ttyS");
}

std::string ProgramOf(const SystemRoots& roots, pid_t pid) {
  return ReadLine(fs::path(roots.proc) / std::to_string(pid) / "comm");
}

// Signal 0 only checks the process; EPERM means it exists but belongs to another user.
bool ProcessAlive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

SerialDevice DescribeDevice(const SystemRoots& roots, const std::string& path) {
  SerialDevice d;
  d.path = path;
  std::error_code ec;
  // Symlinks such as by-id names are resolved; if resolution fails, the name is taken from the
  // path as given.
  fs::path resolved = fs::canonical(path, ec);
  d.name = (ec ? fs::path(path) : resolved).filename().string();
  const fs::path devRoot = fs::canonical(roots.dev, ec);
  // Only nodes directly in /dev are the system's ttys (not /dev/pts/3).
  if (!ec && resolved.parent_path() == devRoot && IsSerialName(d.name)) {
    // A node outside the dev root, or an unresolvable path (its empty parent never equals
    // devRoot), keeps only name and path.
    ReadSysfs(roots, d.name, d);
    ReadById(roots, d.name, d);
  }
  return d;
}

std::vector<SerialDevice> ScanSerialDevices(const SystemRoots& roots) {
  std::vector<SerialDevice> out;
  std::error_code ec;
  const fs::path classDir = fs::path(roots.sys) / "class" / "tty";
  for (fs::directory_iterator it(classDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsSerialName(name)) continue;
    std::error_code e2;
    if (!fs::exists(it->path() / "device", e2)) continue;  // virtual ttys have none
    // The 8250 driver makes ttyS0-31 whether or not a port is there; a port
    // type of 0 means none.
    if (StartsWith(name, "ttyS")) {
      const std::string type = ReadLine(it->path() / "type");
      // A missing or unreadable type file also drops the port.
      if (type.empty() || type == "0") continue;
    }
    SerialDevice d;
    d.name = name;
    // The path is built under the dev root rather than resolved, so tests with fake folders give
    // fake paths.
    d.path = (fs::path(roots.dev) / name).string();
    ReadSysfs(roots, name, d);
    ReadById(roots, name, d);
    out.push_back(std::move(d));
  }
  // Sorted with DeviceOrder, so ttyUSB2 lists before ttyUSB10.
  std::sort(out.begin(), out.end(), DeviceOrder);
  return out;
}

std::vector<Holder> FindHolders(const SystemRoots& roots, const std::string& path, bool includeSelf) {
  std::vector<Holder> out;
  std::error_code ec;
  std::vector<std::string> names{path};
  fs::path resolved = fs::canonical(path, ec);
  // Both the path as given and its resolved form are matched, so a descriptor naming either
  // counts.
  if (!ec && resolved.string() != path) names.push_back(resolved.string());
  const pid_t self = ::getpid();
  const bool pseudoTerminal = (ec ? fs::path(path) : resolved).parent_path().filename() == "pts";
  auto add = [&](pid_t pid) {
    // The own process is skipped unless asked for, and a pid found twice, from /proc and from a
    // lock file, is listed once.
    if (!includeSelf && pid == self) return;
    for (const Holder& h : out)
      if (h.pid == pid) return;
    out.push_back({pid, ProgramOf(roots, pid)});
  };

  for (fs::directory_iterator it(roots.proc, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pidText = it->path().filename().string();
    if (!IsDigits(pidText)) continue;
    const auto pid = static_cast<pid_t>(std::atol(pidText.c_str()));
    std::error_code e2;
    bool holds = false;
    bool ownsPty = false;
    // The fd folder of another user's process usually cannot be read; such processes are skipped
    // silently.
    for (fs::directory_iterator fd(it->path() / "fd", e2), fdEnd; !e2 && fd != fdEnd; fd.increment(e2)) {
      std::error_code e3;
      const std::string target = fs::read_symlink(fd->path(), e3).string();
      if (e3) continue;
      if (std::find(names.begin(), names.end(), target) != names.end()) holds = true;
      // Opening ptmx marks the process as the master side of some pseudo-terminal.
      if (target == "/dev/ptmx" || target == "/dev/pts/ptmx") ownsPty = true;
    }
    // The program at the other end of a pseudo-terminal (a simulated radio,
    // a terminal window) keeps it open by design; that is not a second user.
    if (holds && !(pseudoTerminal && ownsPty)) add(pid);
  }

  // Programs that follow the lock-file convention hold "LCK..<name>" with
  // their pid; the name is the one the serial port itself takes.
  const std::string lockName = LockFileName(path);
  for (const std::string& dir : roots.lockDirs) {
    const long pid = ReadLockFilePid((fs::path(dir) / lockName).string());
    // The pid is range-checked before the narrowing cast, and a lock left by a dead process is
    // ignored.
    if (pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ProcessAlive(static_cast<pid_t>(pid)))
      add(static_cast<pid_t>(pid));
  }
  return out;
}

AccessVerdict JudgeAccess(const AccessFacts& f) {
  // Root is always allowed. The owner is judged by the owner bits alone, read and write both, even
  // when the group or other bits would grant access.
  if (f.uid == 0) return AccessVerdict::Allowed;
  if (f.uid == f.nodeUid) return (f.nodeMode & 0600) == 0600 ? AccessVerdict::Allowed : AccessVerdict::Denied;
  const bool inGroup = std::find(f.sessionGroups.begin(), f.sessionGroups.end(), f.nodeGid) != f.sessionGroups.end();
  // Group and other bits need both read and write: mode 0640 denies the group, because write is
  // missing.
  if (inGroup && (f.nodeMode & 0060) == 0060) return AccessVerdict::Allowed;
  if ((f.nodeMode & 0006) == 0006) return AccessVerdict::Allowed;
  // Mode 0660 with the user not in this session's groups gives NeedGroup, or NeedNewLogin when the
  // group database already lists the user.
  if (!inGroup && (f.nodeMode & 0060) == 0060)
    return f.listedInNodeGroup ? AccessVerdict::NeedNewLogin : AccessVerdict::NeedGroup;
  return AccessVerdict::Denied;
}

bool GatherAccessFacts(const std::string& path, AccessFacts& f, std::string& groupName) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  f.nodeUid = st.st_uid;
  f.nodeGid = st.st_gid;
  f.nodeMode = st.st_mode & 07777;
  f.uid = ::getuid();
  // The first call only counts the groups; the second call may return fewer, so the vector is
  // resized to that count.
  int n = ::getgroups(0, nullptr);
  f.sessionGroups.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
  if (n > 0) {
    n = ::getgroups(n, f.sessionGroups.data());
    f.sessionGroups.resize(static_cast<std::size_t>(std::max(n, 0)));
  }
  // The primary group is appended because getgroups need not include it.
  f.sessionGroups.push_back(::getgid());
  // The numeric gid is the fallback name when the group database has no entry for it.
  groupName = std::to_string(st.st_gid);
  f.listedInNodeGroup = false;
  const passwd* pw = ::getpwuid(f.uid);
  const std::string user = pw && pw->pw_name ? pw->pw_name : "";
  // The user counts as listed when the node's group is the passwd primary group or the group's
  // member list names the user.
  if (pw && pw->pw_gid == st.st_gid) f.listedInNodeGroup = true;
  if (const group* gr = ::getgrgid(st.st_gid)) {
    if (gr->gr_name) groupName = gr->gr_name;
    for (char** m = gr->gr_mem; m && *m; ++m)
      if (!user.empty() && user == *m) f.listedInNodeGroup = true;
  }
  return true;
}

std::vector<ServiceState> CheckInterferingServices(const SystemRoots& roots) {
  struct Known {
    const char* name;
    std::vector<const char*> programs;
  };
  // The program paths are relative, so joining them to roots.root works for "/" and for a test
  // folder alike.
  const Known known[] = {{"ModemManager", {"usr/sbin/ModemManager", "sbin/ModemManager"}},
                         {"brltty", {"usr/bin/brltty", "bin/brltty", "usr/sbin/brltty", "sbin/brltty"}}};
  std::vector<ServiceState> out;
  for (const Known& k : known) {
    ServiceState s;
    s.name = k.name;
    std::error_code ec;
    for (const char* p : k.programs)
      if (fs::exists(fs::path(roots.root) / p, ec)) s.installed = true;
    out.push_back(s);
  }
  std::error_code ec;
  for (fs::directory_iterator it(roots.proc, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pidText = it->path().filename().string();
    if (!IsDigits(pidText)) continue;
    // A service runs when some process's command name equals the service name exactly.
    const std::string comm = ReadLine(it->path() / "comm");
    for (ServiceState& s : out)
      if (comm == s.name) s.running = true;
  }
  // A running service counts as installed even when its program is at none of the known paths.
  for (ServiceState& s : out)
    if (s.running) s.installed = true;
  return out;
}

}  // namespace vl614::link
