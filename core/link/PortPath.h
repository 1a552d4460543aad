// The chosen serial port: its Windows-style path ("COM3", "\\.\COM12"), the
// per-user stored port number, and the device a path stands for here.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/DeviceScan.h"
#include "link/SerialPort.h"
#include "messages/Language.h"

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

// Whether a port is named by a device path (it starts with '/') rather than
// by a port name.
bool IsDevicePath(const std::string& port);

// The device to open for a port path or name: a path starting with '/' is
// used as it is; "COMn" or "\\.\COMn" is key "COM<n>" of section "Ports" of
// the settings when that is present, else /dev/ttyUSB<n-1>. Anything else
// is returned unchanged (and fails to open with a plain reason).
std::string ResolvePortDevice(const std::string& pathOrName, const CIniFile& settings);

// Whether two device paths name the same device (a link and its target,
// two mapped names of one node). Paths that cannot be looked at are equal
// only when they are spelled alike.
bool SameDevice(const std::string& a, const std::string& b);
// The first two of `devices` (i < j) that are one device by SameDevice;
// empty when every one is a device of its own.
std::optional<std::pair<std::size_t, std::size_t>> FindSameDevice(const std::vector<std::string>& devices);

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

// The per-user port, under the application's key: a device path in the
// string value kPortDeviceValue wins; else the low byte of the value "COM"
// as a port name; COM1 when neither is there. A stored path is returned as
// it is, whether or not the device is there now: opening it says so.
inline constexpr const char* kPortDeviceValue = "PortDevice";
std::string LoadPortPath(const RegistryStore& store, const std::string& appName);
// Stores port number `n` and drops a stored device path.
bool StorePortNumber(RegistryStore& store, const std::string& appName, int n);

// Whether `path` can be the port: it must exist and be a character device
// (or a link to one) that is a terminal, other than this program's own
// terminal, the console and the virtual consoles. A relative path is taken from the
// current folder; links are kept, not followed, so that a stable name stays
// stable. True with the full path in `device`; false with `reason` in
// `language`, naming the path. The device is not opened.
bool CheckPortDevice(const std::string& path, std::string& device, std::string& reason, Language language);

// Stores a device path as the port after CheckPortDevice; the number stays
// for programs that know only numbers. False with `error` when the path is
// refused or the store cannot be written; `device` is what was stored.
bool StorePortDevice(RegistryStore& store, const std::string& appName, const std::string& path,
                     std::string& device, std::string& error, Language language);

// A serial device to offer as the port: its stable name (the first
// /dev/serial/by-id name when there is one, else its /dev path), and what
// it is ("CP2102 USB to UART, cp210x").
struct PortDeviceChoice {
  std::string path;
  std::string description;
};
std::string StableDeviceName(const SerialDevice& device);
std::string DeviceDescription(const SerialDevice& device);
std::vector<PortDeviceChoice> ListPortDevices(const SystemRoots& roots);

}  // namespace vl614::link
