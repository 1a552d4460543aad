// The chosen serial port: its Windows-style path ("COM3", "\\.\COM12"), the
// per-user stored port number, and the device a path stands for here.
#pragma once
#include <optional>
#include <string>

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

// The path stored for this user: the low byte of the value "COM" under the
// application's key; 1 when it is missing.
std::string LoadPortPath(const RegistryStore& store, const std::string& appName);
bool StorePortNumber(RegistryStore& store, const std::string& appName, int n);

}  // namespace vl614::link
