/*
 * Builds and prints the connection check. CheckCable calls CheckPort on every serial device found
 * and on the current port, and records the COM mapping from the [Ports] settings and the
 * interfering services. ProbeCurrentPort optionally adds the radio handshake result.
 * FormatCableReport then turns the finished CableReport into text, using the local helpers for
 * status, device and permission lines. The probe paragraph is printed only when ProbeCurrentPort
 * was called before formatting.
 */
#include "link/CableCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/serial.h>
#endif

#include "link/PortPath.h"
#include "link/TransferEngine.h"
#include "messages/Messages.h"
#include "settings/IniFile.h"

namespace vl614::link {

namespace {

// Joins the holders with ", ", one CableHolder text each; a holder whose command name could not be
// read shows as "?".
std::string HoldersText(const std::vector<Holder>& holders, Language language) {
  std::string out;
  for (const Holder& h : holders) {
    if (!out.empty()) out += ", ";
    out += Format(MessageId::CableHolder, language,
                  {h.program.empty() ? std::string("?") : h.program, std::to_string(h.pid)});
  }
  return out;
}

// "CH340 1a86:7523 QinHeng USB Serial, driver ch341-uart"
std::string DeviceLine(const SerialDevice& d, Language language) {
  std::string out;
  // Only a device with a USB vendor id gets the "USB vid:pid name" part. For example, vendor
  // "1a86", product id "7523", no manufacturer and product "USB Serial" give "USB 1a86:7523 USB
  // Serial", and a driver adds ", " plus the CableDriver text.
  if (!d.vendorId.empty()) {
    out += "USB " + d.vendorId + ":" + d.productId;
    std::string name = d.manufacturer;
    if (!d.product.empty()) name += (name.empty() ? "" : " ") + d.product;
    if (!name.empty()) out += " " + name;
  }
  if (!d.driver.empty()) out += (out.empty() ? "" : ", ") + Format(MessageId::CableDriver, language, {d.driver});
  return out;
}

// The bracketed one-line status after each device in the device list; the full advice for the
// current port is written by FormatCableReport itself.
std::string ShortStatus(const PortCheck& c, Language language) {
  auto T = [language](MessageId id) { return std::string(Text(id, language)); };
  switch (c.error) {
    case PortError::None: return T(MessageId::CableUsable);
    case PortError::Missing: return T(MessageId::CableMissing);
    case PortError::Busy:
      return T(MessageId::CableBusy) + (c.holders.empty() ? std::string() : ", " + HoldersText(c.holders, language));
    case PortError::Permission:
      // Names the group only when joining it would help; the other verdicts get no suffix here.
      return T(MessageId::CablePermission) + (c.access == AccessVerdict::NeedGroup
                                                  ? Format(MessageId::CableNeedsGroup, language, {c.group})
                                                  : std::string());
    case PortError::NotSerial: return T(MessageId::CableNotSerial);
    // Other falls out of the switch so that the recorded failure, which carries the system's error
    // text, describes it.
    case PortError::Other: break;
  }
  return DescribePortFailure(c.failure, language);
}

// Why the user may not open the device (after "permission denied").
std::string PermissionWhy(const PortCheck& c, Language language) {
  if (c.access == AccessVerdict::NeedGroup) return Format(MessageId::CableNotInGroup, language, {c.group});
  if (c.access == AccessVerdict::NeedNewLogin) return Format(MessageId::CableGroupAfterLogin, language, {c.group});
  // The remaining verdict is Denied: CheckPort never leaves Allowed on a Permission error.
  return std::string(Text(MessageId::CableOwnerOnly, language));
}

// The command that fixes it, as lines with `indent`.
std::string PermissionFix(const PortCheck& c, Language language, const std::string& indent) {
  auto fix = [&](const std::string& what) { return indent + Format(MessageId::CableFix, language, {what}) + "\n"; };
  if (c.access == AccessVerdict::NeedGroup)
    return fix(Format(MessageId::CableThenLogInAgain, language, {GroupFixCommand(c.group)}));
  if (c.access == AccessVerdict::NeedNewLogin) return fix(std::string(Text(MessageId::CableLogInAgain, language)));
  // With no group that grants access, the fix gives the node the dialout group with owner and
  // group read and write.
  std::string out = fix("sudo chgrp dialout " + c.device + "; sudo chmod 0660 " + c.device);
  // The udev rule hint is added only for USB devices, those with a vendor id.
  if (!c.details.vendorId.empty()) out += indent + std::string(Text(MessageId::CableUdevRule, language)) + "\n";
  return out;
}

}  // namespace

// $USER is left for the shell to expand when the user runs the command.
std::string GroupFixCommand(const std::string& group) { return "sudo usermod -aG " + group + " $USER"; }

// Holders and sysfs details are gathered before the open, so a device that cannot be opened still
// shows its identity and its users. The result is usable only when error stays None.
PortCheck CheckPort(const SystemRoots& roots, const std::string& port, const std::string& device) {
  PortCheck c;
  c.port = port;
  c.device = device;
  c.details = DescribeDevice(roots, device);
  struct stat st {};
  c.exists = ::stat(device.c_str(), &st) == 0;
  c.holders = FindHolders(roots, device);

  // A non-blocking open that changes no line setting; closed again at once.
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // errno is saved first because the later calls may change it. A missing node, absent hardware
  // and a gone device all count as Missing.
  if (fd < 0) {
    const int err = errno;
    switch (err) {
      case ENOENT:
      case ENODEV:
      case ENXIO: c.error = PortError::Missing; break;
      case EBUSY: c.error = PortError::Busy; break;
      case EACCES:
      case EPERM: c.error = PortError::Permission; break;
      default: c.error = PortError::Other; break;
    }
    c.failure = PortFailureOf(c.error, device);
    // Only Other keeps the system's message, because the named errors have their own texts.
    if (c.error == PortError::Other) {
      c.failure.why = PortFailure::Why::System;
      c.failure.system = std::strerror(err);
    }
  } else {
    termios tio{};
    // A node that answers no terminal-attribute request is not a serial line, even if it opened.
    if (::tcgetattr(fd, &tio) != 0) {
      c.error = PortError::NotSerial;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Taking the exclusive lock and releasing it at once detects a process holding flock on the
      // port without keeping it.
      c.error = PortError::Busy;  // another of our programs is using it
    } else {
      ::flock(fd, LOCK_UN);
#if defined(__linux__) && defined(ASYNC_LOW_LATENCY)
      serial_struct ss{};
      // The low-latency flag is read only where the driver answers TIOCGSERIAL; otherwise
      // lowLatency stays -1.
      if (::ioctl(fd, TIOCGSERIAL, &ss) == 0) c.lowLatency = (static_cast<unsigned>(ss.flags) & ASYNC_LOW_LATENCY) ? 1 : 0;
#endif
    }
    ::close(fd);
    // A port that opened cleanly is still Busy when /proc or a lock file shows another process
    // using it.
    if (c.error == PortError::None && !c.holders.empty()) c.error = PortError::Busy;
    // The failure is rebuilt here, after close, because the checks above set only the error.
    if (c.error != PortError::None) c.failure = PortFailureOf(c.error, device);
  }
  if (c.error == PortError::Permission) {
    AccessFacts facts;
    // When the facts cannot be gathered, access keeps its default Allowed, and the next line turns
    // it into Denied.
    if (GatherAccessFacts(device, facts, c.group)) c.access = JudgeAccess(facts);
    if (c.access == AccessVerdict::Allowed) c.access = AccessVerdict::Denied;  // an ACL or a security module says no
  }
  c.usable = c.error == PortError::None;
  return c;
}

// Every field except the probe results is filled here; ProbeCurrentPort adds those later.
CableReport CheckCable(const SystemRoots& roots, const CIniFile& settings, const std::string& settingsFile,
                       const std::string& currentPort) {
  CableReport r;
  r.settingsFile = settingsFile;
  for (const SerialDevice& d : ScanSerialDevices(roots)) r.devices.push_back(CheckPort(roots, d.name, d.path));
  // comMap gets one entry per port number from kMinPort up in order; FormatCableReport reads port
  // n at index n - 1.
  for (int n = kMinPort; n <= kMaxPort; ++n) {
    const std::string name = "COM" + std::to_string(n);
    r.comMap.emplace_back(n, ResolvePortDevice(name, settings));
    // mappedPorts lists only ports with a non-empty [Ports] entry; the other ports resolve through
    // ResolvePortDevice's default rule.
    if (!settings.GetString("Ports", name, "").empty()) r.mappedPorts.push_back(n);
  }
  // The current port goes through the same resolution, so a port name or a device path both end up
  // at a node to check.
  r.current = CheckPort(roots, currentPort, ResolvePortDevice(currentPort, settings));
  r.services = CheckInterferingServices(roots);
  return r;
}

void ProbeCurrentPort(CableReport& report, const TimeoutProfile& profile) {
  report.probed = true;
  // probed is set even when skipped, so the report still prints a radio line giving the reason.
  if (!report.current.usable) {
    report.probeSkipped = true;
    return;
  }
  ProbeResult p = ProbeRadio(report.current.device, kMaxHandshakeAttempts, profile);
  report.radioAnswered = p.answered;
  report.probeFailure = p.portFailure;
}

// An empty result means the probe ran and opened the port; FormatCableReport then reports whether
// the radio answered.
std::string ProbeReason(const CableReport& r, Language language) {
  if (r.probeSkipped) return std::string(Text(MessageId::CablePortUnusable, language));
  return DescribePortFailure(r.probeFailure, language);
}

std::string FormatCableReport(const CableReport& r, Language language) {
  auto T = [language](MessageId id) { return std::string(Text(id, language)); };
  auto F = [language](MessageId id, std::initializer_list<std::string_view> args) {
    return Format(id, language, args);
  };
  std::string out;

  // The devices.
  out += T(MessageId::CableDevices) + "\n";
  if (r.devices.empty()) out += "  " + T(MessageId::CableNoDevices) + "\n";
  for (const PortCheck& c : r.devices) {
    out += "  " + c.device;
    const std::string line = DeviceLine(c.details, language);
    if (!line.empty()) out += "  " + line;
    out += "  [" + ShortStatus(c, language) + "]\n";
    for (const std::string& id : c.details.byId) out += "      " + id + "\n";
    if (c.error == PortError::Permission) out += PermissionFix(c, language, "      ");
    if (c.details.latencyTimerMs >= 0)
      out += "      " + F(MessageId::CableLatencyTimer, {std::to_string(c.details.latencyTimerMs)}) + "\n";
    // A device mapped under several COM numbers gets one "is COMn" line for each.
    for (const auto& [n, dev] : r.comMap)
      if (dev == c.device) out += "      " + F(MessageId::CableIsPort, {std::to_string(n)}) + "\n";
  }

  // The mapping.
  const std::string rule = T(MessageId::CablePortRule);
  if (r.mappedPorts.empty()) {
    // Without entries, the rule line names the settings file, or a generic text when the path is
    // unknown.
    const std::string file = r.settingsFile.empty() ? T(MessageId::CableTheSettings) : r.settingsFile;
    out += F(MessageId::CablePortRuleNoEntries, {rule, file}) + "\n";
  } else {
    out += F(MessageId::CablePortRuleExcept, {rule}) + "\n";
    for (int n : r.mappedPorts)
      out += "  COM" + std::to_string(n) + " -> " + r.comMap[static_cast<std::size_t>(n - 1)].second + "\n";
    out += "  " + F(MessageId::CablePortEntriesFrom, {r.settingsFile}) + "\n";
  }

  // The current port.
  const PortCheck& c = r.current;
  // The device is shown after "->" only when the port name was resolved to a different node, e.g.
  // "COM3 -> /dev/ttyUSB0".
  out += F(MessageId::CableCurrentPort, {c.port + (c.port != c.device ? " -> " + c.device : std::string())}) + "\n";
  if (c.usable) {
    out += "  " + T(MessageId::CableUsable) + "\n";
  } else {
    switch (c.error) {
      case PortError::Missing: {
        out += "  " + T(MessageId::CableMissingPlugIn) + "\n";
        // For a missing port, every present device that is mapped to some COM number is suggested
        // with that number.
        for (const PortCheck& d : r.devices) {
          for (const auto& [n, dev] : r.comMap)
            if (dev == d.device) out += "  " + F(MessageId::CableMayBe, {d.device, std::to_string(n)}) + "\n";
        }
        break;
      }
      case PortError::Permission:
        out += "  " + T(MessageId::CablePermission) + PermissionWhy(c, language) + "\n" +
               PermissionFix(c, language, "  ");
        break;
      case PortError::Busy:
        // The pieces are joined without separators, so the message texts carry their own spacing
        // and punctuation.
        out += "  " + T(MessageId::CableBusy);
        if (!c.holders.empty()) out += F(MessageId::CableHeldBy, {HoldersText(c.holders, language)});
        out += T(MessageId::CableCloseFirst) + "\n";
        break;
      case PortError::NotSerial: out += "  " + T(MessageId::CableNotSerial) + "\n"; break;
      default: out += "  " + DescribePortFailure(c.failure, language) + "\n"; break;
    }
  }
  // lowLatency is -1 when the flag could not be read, and then nothing is printed.
  if (c.lowLatency >= 0)
    out += "  " +
           F(MessageId::CableLowLatency, {T(c.lowLatency ? MessageId::CableLowLatencyOn : MessageId::CableLowLatencyOff)}) +
           "\n";
  // Advice is given only for a timer above 1 ms: a timer of 16 prints it, while 1, 0 or an unknown
  // -1 do not.
  if (c.details.latencyTimerMs > 1)
    out += "  " +
           F(MessageId::CableLatencyAdvice, {F(MessageId::CableLatencyTimer, {std::to_string(c.details.latencyTimerMs)})}) +
           "\n";

  // Services.
  bool anyService = false;
  // "No services" is printed only when none of the known services is installed or running.
  for (const ServiceState& s : r.services) anyService = anyService || s.installed;
  if (!anyService) out += T(MessageId::CableNoServices) + "\n";
  for (const ServiceState& s : r.services) {
    if (!s.installed) continue;
    out += s.name + ": " + T(s.running ? MessageId::CableServiceRunning : MessageId::CableServiceInstalled);
    // Any service not named ModemManager gets the brltty advice; CheckInterferingServices reports
    // only these two.
    out += T(s.name == "ModemManager" ? MessageId::CableModemManager : MessageId::CableBrltty) + "\n";
  }

  // The probe.
  if (r.probed) {
    std::string radio;
    // A non-empty reason means the handshake never reached the radio, so neither answered nor
    // no-answer is claimed.
    if (const std::string why = ProbeReason(r, language); !why.empty())
      radio = F(MessageId::CableNotProbed, {why});
    else
      radio = T(r.radioAnswered ? MessageId::CableAnswered : MessageId::CableNoAnswer);
    out += F(MessageId::CableRadio, {radio}) + "\n";
  }
  return out;
}

}  // namespace vl614::link
