// The connection check ("doctor"): the serial devices, the COM1-COM16
// mapping, whether the current port can be used and what to do when it
// cannot, services that interfere with USB serial cables, and on request
// whether a radio answers the wake-up. Shared by `vl614 doctor` and the
// desktop program's Connection Check.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "link/DeviceScan.h"
#include "link/SerialPort.h"
#include "messages/Language.h"

namespace vl614 {
class CIniFile;
}

namespace vl614::link {

// One device as this user would meet it.
struct PortCheck {
  std::string port;    // "COM3", or the device given
  std::string device;  // the device node it stands for
  bool exists = false;
  bool usable = false;  // opens, is a serial line and nobody else holds it
  PortError error = PortError::None;
  PortFailure failure;  // why it is not usable
  // When the error is Permission: why, and the node's group.
  AccessVerdict access = AccessVerdict::Allowed;
  std::string group;
  std::vector<Holder> holders;
  SerialDevice details;
  int lowLatency = -1;  // the driver's low-latency flag: 1 on, 0 off, -1 not known
};

// Opens `device` briefly (without changing its settings) to see whether
// this user could use it.
PortCheck CheckPort(const SystemRoots& roots, const std::string& port, const std::string& device);

struct CableReport {
  std::vector<PortCheck> devices;                          // every serial device present
  std::vector<std::pair<int, std::string>> comMap;         // port number -> device, 1..16
  std::vector<int> mappedPorts;                            // ports named in the [Ports] section
  PortCheck current;                                       // the port radio commands use
  std::vector<ServiceState> services;
  std::string settingsFile;                                // where [Ports] is read from
  bool probed = false;
  bool radioAnswered = false;
  bool probeSkipped = false;                               // the current port is not usable: no probe ran
  PortFailure probeFailure;                                // the probe could not open the port
  bool CurrentUsable() const { return current.usable; }
};

// Everything but the probe. `currentPort` is a port name or device path.
CableReport CheckCable(const SystemRoots& roots, const CIniFile& settings, const std::string& settingsFile,
                       const std::string& currentPort);

// Sends only the wake-up handshake on the current port and records whether
// the radio answered; a current port that is not usable is not tried.
void ProbeCurrentPort(CableReport& report, const TimeoutProfile& profile = kTransferProfile);

// The report as short plain text, one topic per paragraph.
std::string FormatCableReport(const CableReport& report, Language language);
// Why the probe did not run or could not open the port ("" when it ran).
std::string ProbeReason(const CableReport& report, Language language);

// The shell command that gives the user the group of a device.
std::string GroupFixCommand(const std::string& group);

}  // namespace vl614::link
