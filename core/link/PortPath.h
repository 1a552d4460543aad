// The chosen serial port: its Windows-style path ("COM3", "\\.\COM12"), the
// per-user stored port number, and the device a path stands for here.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "link/SerialPort.h"

#include "settings/IniFile.h"
#include "settings/RegistryStore.h"

namespace vl614::link {

inline constexpr int kMinPort = 1;
inline constexpr int kMaxPort = 16;

// "COM%d" for ports 1-9, "\\.\COM%d" (the device-namespace form) for 10 on.
std::string FormatPortPath(int n);

// The port number read back with the rule "skip up to the first M, skip it,
// read a decimal number"; works on both forms. Empty when no number is read.
std::optional<int> PortNumberFromPath(const std::string& path);

// The device to open for a port path or name: a path starting with '/' is
// used as it is; "COMn" or "\\.\COMn" is key "COM<n>" of section "Ports" of
// the settings when that is present, else /dev/ttyUSB<n-1>. Anything else
// is returned unchanged (and fails to open with a plain reason).
std::string ResolvePortDevice(const std::string& pathOrName, const CIniFile& settings);

// Whether two device paths name the same device (a link and its target,
// two mapped names of one node). Paths that cannot be looked at are equal
// only when they are spelled alike.
bool SameDevice(const std::string& a, const std::string& b);

// Whether each of ports 1-16 can be opened now: every port's device is
// opened exclusively and closed again at once, all at the same time, so a
// device that hangs in open() costs at most `budgetMs`. A port not done by
// then reads as `answered == false`.
struct PortProbe {
  int number = 0;           // 1-16
  std::string device;       // what the number stands for
  bool answered = false;    // the probe ended within the budget
  PortError error = PortError::Other;
  PortFailure failure;      // why it cannot be opened
  bool usable() const { return answered && error == PortError::None; }
};
std::vector<PortProbe> ProbePorts(const CIniFile& settings, int budgetMs);

// The path stored for this user: the low byte of the value "COM" under the
// application's key; 1 when it is missing.
std::string LoadPortPath(const RegistryStore& store, const std::string& appName);
bool StorePortNumber(RegistryStore& store, const std::string& appName, int n);

}  // namespace vl614::link
