/*
 * Turns port names into devices and decides whether a device may be used. Windows-style COM names
 * map to device paths through the "Ports" settings section or a ttyUSB default. The per-user
 * choice is loaded and stored through a RegistryStore. CheckPortDevice judges a path from stat and
 * the /sys/dev/char entry without opening it. ProbePorts resolves ports 1-16 and opens each
 * distinct device once on a detached thread, waiting at most a time budget for all of them. It
 * then copies each device's result to every other port number that stands for it, using SameDevice
 * to spot those duplicates.
 */
#include "link/PortPath.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

#include "messages/Messages.h"

namespace vl614::link {

// For example, 3 gives "COM3" and 12 gives "\\.\COM12".
std::string FormatPortPath(int n) {
  char buf[32];
  if (n >= 10)
    std::snprintf(buf, sizeof buf, "\\\\.\\COM%d", n);
  else
    std::snprintf(buf, sizeof buf, "COM%d", n);
  return buf;
}

std::optional<int> PortNumberFromPath(const std::string& path) {
  int n = 0;
  // %*[^M] needs at least one character before the 'M', so "COM3" and "\\.\COM12" yield 3 and 12,
  // while a path that starts with 'M' yields nothing.
  if (std::sscanf(path.c_str(), "%*[^M]M%d", &n) == 1) return n;
  return std::nullopt;
}

bool IsDevicePath(const std::string& port) { return !port.empty() && port[0] == '/'; }

std::string ResolvePortDevice(const std::string& pathOrName, const CIniFile& settings) {
  if (IsDevicePath(pathOrName)) return pathOrName;
  // Stripping the device-namespace prefix lets both forms pass through the same COM test.
  const std::string name = pathOrName.rfind("\\\\.\\", 0) == 0 ? pathOrName.substr(4) : pathOrName;
  int n = 0;
  char tail = 0;
  // A return of exactly 1 from "%d%c" means the number ran to the end of the name: "COM3" passes,
  // while "COM3x" (two conversions) and "COMx" (none) fall through unchanged. Only all-upper or
  // all-lower "COM" is accepted.
  if (name.size() > 3 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "com") == 0) &&
      std::sscanf(name.c_str() + 3, "%d%c", &n, &tail) == 1 && n >= 1) {
    // The key is rebuilt from the parsed number, so "com03" looks up "COM3".
    std::string key = "COM" + std::to_string(n);
    std::string mapped = settings.GetString("Ports", key, "");
    // A device name ends at a NUL byte, for showing as for opening.
    mapped.erase(std::min(mapped.find('\0'), mapped.size()));
    // Leading spaces and tabs go, then trailing spaces, tabs and CR; a mapping that is blank after
    // trimming falls back to the default below.
    mapped.erase(0, mapped.find_first_not_of(" \t"));
    mapped.erase(mapped.find_last_not_of(" \t\r") + 1);
    if (!mapped.empty()) return mapped;
    // For example, COM1 maps to /dev/ttyUSB0 and COM4 to /dev/ttyUSB3.
    return "/dev/ttyUSB" + std::to_string(n - 1);
  }
  return pathOrName;
}

bool SameDevice(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  // Two character-device nodes are one device when their device numbers match, even at different
  // inodes; any other files are compared by filesystem and inode.
  if (S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode)) return sa.st_rdev == sb.st_rdev;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<std::pair<std::size_t, std::size_t>> FindSameDevice(const std::vector<std::string>& devices) {
  // Pairs are tried in order of j, so the pair returned has the smallest j that repeats an earlier
  // device.
  for (std::size_t j = 1; j < devices.size(); ++j)
    for (std::size_t i = 0; i < j; ++i)
      if (SameDevice(devices[i], devices[j])) return std::make_pair(i, j);
  return std::nullopt;
}

std::string LoadPortPath(const RegistryStore& store, const std::string& appName) {
  if (auto device = store.GetString(AppKeyPath(appName), kPortDeviceValue); device && !device->empty())
    return *device;
  int n = 1;
  // Only the low byte counts, so a stored 0x0103 gives "COM3".
  if (auto v = store.GetDword(AppKeyPath(appName), "COM")) n = static_cast<int>(*v & 0xFF);
  return FormatPortPath(n);
}

bool StorePortNumber(RegistryStore& store, const std::string& appName, int n) {
  // One Apply call sets the number under "com" and gives the device-path value an empty entry.
  return store.Apply(AppKeyPath(appName), {{"com", static_cast<std::uint32_t>(n)}, {kPortDeviceValue, {}}});
}

bool CheckPortDevice(const std::string& given, std::string& device, std::string& reason, Language language) {
  namespace fs = std::filesystem;
  // Without this copy, device.clear() would empty the path before it was checked whenever the
  // caller passes one string for both.
  const std::string path = given;  // `device` may be the same string
  device.clear();
  reason.clear();
  // A name with a NUL byte would be cut short by every system call.
  if (path.empty() || path.find('\0') != std::string::npos) {
    reason = Format(MessageId::PortDeviceEmpty, language);
    return false;
  }
  std::error_code ec;
  // A relative path is made absolute from the current folder without resolving links; if that
  // fails, it is reported as missing.
  const std::string full = fs::path(path).is_absolute() ? path : fs::absolute(path, ec).string();
  if (ec) {
    reason = Format(MessageId::PortDeviceMissing, language, {path});
    return false;
  }
  struct stat st {};
  // stat follows links, so a by-id link is judged by its target, while `full` keeps the link's own
  // name.
  if (::stat(full.c_str(), &st) != 0) {
    reason = Format(MessageId::PortDeviceMissing, language, {full});
    return false;
  }
  // Count is the sentinel for "a character device, keep checking".
  const MessageId refused = S_ISDIR(st.st_mode)    ? MessageId::PortDeviceFolder
                            : S_ISFIFO(st.st_mode) ? MessageId::PortDeviceFifo
                            : S_ISREG(st.st_mode)  ? MessageId::PortDeviceFile
                            : !S_ISCHR(st.st_mode) ? MessageId::PortDeviceNotCharacter
                                                   : MessageId::Count;
  if (refused != MessageId::Count) {
    reason = Format(refused, language, {full});
    return false;
  }
  // The controlling terminal, the console, the pseudo-terminal multiplexer
  // and the virtual consoles are terminals but never a cable; they are not
  // even opened.
  const unsigned kind = major(st.st_rdev);
  // Major 5 covers /dev/tty, /dev/console and /dev/ptmx; major 4 with a minor below 64 is a
  // virtual console.
  if (kind == 5 || (kind == 4 && minor(st.st_rdev) < 64)) {
    reason = Format(MessageId::PortDeviceNotSerial, language, {full});
    return false;
  }
  // /dev/zero and its kind are character devices too: the system's device
  // folder says which kind each is. It is not opened here, as opening a
  // device that hangs in open() would stop the caller. Pseudo-terminals
  // (majors 136-143) have no entry; without that folder the use will tell.
  if (kind < 136 || kind > 143) {
    // For example, device 188:0 is looked up as /sys/dev/char/188:0/subsystem.
    const fs::path entry = fs::path("/sys/dev/char") / (std::to_string(kind) + ":" + std::to_string(minor(st.st_rdev)));
    const fs::path subsystem = fs::read_symlink(entry / "subsystem", ec);
    std::error_code ec2;
    // A device passes unchecked only when the subsystem link could not be read and /sys/dev/char
    // itself is absent.
    const bool known = !ec || fs::exists("/sys/dev/char", ec2);
    // The device is refused when the link is unreadable although the folder exists, or when the
    // subsystem is not named "tty".
    if (known && (ec || subsystem.filename() != "tty")) {
      reason = Format(MessageId::PortDeviceNotSerial, language, {full});
      return false;
    }
  }
  device = full;
  return true;
}

bool StorePortDevice(RegistryStore& store, const std::string& appName, const std::string& path,
                     std::string& device, std::string& error, Language language) {
  if (!CheckPortDevice(path, device, error, language)) return false;
  // On a store failure, `device` still holds the checked path while `error` holds the store's
  // message.
  if (store.SetString(AppKeyPath(appName), kPortDeviceValue, device)) return true;
  error = store.LastError();
  return false;
}

std::string StableDeviceName(const SerialDevice& device) {
  return device.byId.empty() ? device.path : device.byId.front();
}

std::string DeviceDescription(const SerialDevice& device) {
  std::string what = device.manufacturer;
  // For example, with no names, vendor "1234", product "abcd", driver "d" and a by-id name, the
  // result is "1234:abcd, d, /dev/ttyUSB0". Ids are used only when both names are empty.
  if (!device.product.empty()) what += (what.empty() ? "" : " ") + device.product;
  if (what.empty() && !device.vendorId.empty()) what = device.vendorId + ":" + device.productId;
  if (!device.driver.empty()) what += (what.empty() ? "" : ", ") + device.driver;
  if (device.path != StableDeviceName(device)) what += (what.empty() ? "" : ", ") + device.path;
  return what;
}

std::vector<PortDeviceChoice> ListPortDevices(const SystemRoots& roots) {
  std::vector<PortDeviceChoice> out;
  for (const SerialDevice& d : ScanSerialDevices(roots)) out.push_back({StableDeviceName(d), DeviceDescription(d)});
  return out;
}

std::vector<PortProbe> ProbePorts(const CIniFile& settings, int budgetMs) {
  // The results are shared with the probing threads, which may outlive this
  // call when a device hangs in open().
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<PortProbe> probes;
    int pending = 0;
  };
  // Held through shared_ptr so that the results outlive this call if a thread is still blocked in
  // open().
  auto shared = std::make_shared<Shared>();
  for (int n = kMinPort; n <= kMaxPort; ++n) {
    PortProbe p;
    p.number = n;
    p.device = ResolvePortDevice(FormatPortPath(n), settings);
    shared->probes.push_back(p);
  }
  // Each device once, under whichever name: two port numbers that stand for
  // one device would otherwise keep each other out of it.
  std::vector<std::size_t> first(shared->probes.size());
  for (std::size_t i = 0; i < shared->probes.size(); ++i) {
    first[i] = i;
    for (std::size_t j = 0; j < i; ++j)
      if (SameDevice(shared->probes[j].device, shared->probes[i].device)) {
        first[i] = j;
        break;
      }
  }
  for (std::size_t i = 0; i < first.size(); ++i)
    if (first[i] == i) ++shared->pending;
  for (std::size_t i = 0; i < shared->probes.size(); ++i) {
    if (first[i] != i) continue;
    // The device is captured by value; detaching means a hung open() never delays the return.
    std::thread([shared, i, device = shared->probes[i].device] {
      SerialPort port;
      const PortError error = port.Open(device, kTransferProfile);
      const PortFailure failure = port.Failure();
      port.Close();
      // The thread that brings pending to zero wakes the waiter.
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->probes[i].answered = true;
      shared->probes[i].error = error;
      shared->probes[i].failure = failure;
      if (--shared->pending == 0) shared->done.notify_all();
    }).detach();
  }
  std::unique_lock<std::mutex> lock(shared->mutex);
  // The predicate also covers threads that all finished before the wait began.
  shared->done.wait_for(lock, std::chrono::milliseconds(budgetMs), [&] { return shared->pending == 0; });
  // Copied while the lock is held, so threads finishing later write only into the shared copy,
  // which the caller never sees.
  std::vector<PortProbe> probes = shared->probes;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (first[i] == i) continue;
    const PortProbe& same = probes[first[i]];
    // Duplicates take their first port's result; if that probe has not finished, they also read as
    // not answered.
    probes[i].answered = same.answered;
    probes[i].error = same.error;
    probes[i].failure = same.failure;
  }
  return probes;
}

}  // namespace vl614::link
