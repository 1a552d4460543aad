#include "link/PortPath.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace vl614::link {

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
  if (std::sscanf(path.c_str(), "%*[^M]M%d", &n) == 1) return n;
  return std::nullopt;
}

std::string ResolvePortDevice(const std::string& pathOrName, const CIniFile& settings) {
  if (!pathOrName.empty() && pathOrName[0] == '/') return pathOrName;
  const std::string name = pathOrName.rfind("\\\\.\\", 0) == 0 ? pathOrName.substr(4) : pathOrName;
  int n = 0;
  char tail = 0;
  if (name.size() > 3 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "com") == 0) &&
      std::sscanf(name.c_str() + 3, "%d%c", &n, &tail) == 1 && n >= 1) {
    std::string key = "COM" + std::to_string(n);
    std::string mapped = settings.GetString("Ports", key, "");
    // A device name ends at a NUL byte, for showing as for opening.
    mapped.erase(std::min(mapped.find('\0'), mapped.size()));
    mapped.erase(0, mapped.find_first_not_of(" \t"));
    mapped.erase(mapped.find_last_not_of(" \t\r") + 1);
    if (!mapped.empty()) return mapped;
    return "/dev/ttyUSB" + std::to_string(n - 1);
  }
  return pathOrName;
}

bool SameDevice(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  if (S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode)) return sa.st_rdev == sb.st_rdev;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string LoadPortPath(const RegistryStore& store, const std::string& appName) {
  int n = 1;
  if (auto v = store.GetDword(AppKeyPath(appName), "COM")) n = static_cast<int>(*v & 0xFF);
  return FormatPortPath(n);
}

bool StorePortNumber(RegistryStore& store, const std::string& appName, int n) {
  return store.SetDword(AppKeyPath(appName), "com", static_cast<std::uint32_t>(n));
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
    std::thread([shared, i, device = shared->probes[i].device] {
      SerialPort port;
      const PortError error = port.Open(device, kTransferProfile);
      const PortFailure failure = port.Failure();
      port.Close();
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->probes[i].answered = true;
      shared->probes[i].error = error;
      shared->probes[i].failure = failure;
      if (--shared->pending == 0) shared->done.notify_all();
    }).detach();
  }
  std::unique_lock<std::mutex> lock(shared->mutex);
  shared->done.wait_for(lock, std::chrono::milliseconds(budgetMs), [&] { return shared->pending == 0; });
  std::vector<PortProbe> probes = shared->probes;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (first[i] == i) continue;
    const PortProbe& same = probes[first[i]];
    probes[i].answered = same.answered;
    probes[i].error = same.error;
    probes[i].failure = same.failure;
  }
  return probes;
}

}  // namespace vl614::link
