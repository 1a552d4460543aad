#include "link/PortPath.h"

#include <algorithm>
#include <cstdio>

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

std::string LoadPortPath(const RegistryStore& store, const std::string& appName) {
  int n = 1;
  if (auto v = store.GetDword(AppKeyPath(appName), "COM")) n = static_cast<int>(*v & 0xFF);
  return FormatPortPath(n);
}

bool StorePortNumber(RegistryStore& store, const std::string& appName, int n) {
  return store.SetDword(AppKeyPath(appName), "com", static_cast<std::uint32_t>(n));
}

}  // namespace vl614::link
