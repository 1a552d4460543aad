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
#include "settings/IniFile.h"

namespace vl614::link {

namespace {

std::string HoldersText(const std::vector<Holder>& holders, bool chinese) {
  std::string out;
  for (const Holder& h : holders) {
    if (!out.empty()) out += ", ";
    out += (h.program.empty() ? std::string("?") : h.program) + (chinese ? "（进程 " : " (pid ") +
           std::to_string(h.pid) + (chinese ? "）" : ")");
  }
  return out;
}

// "CH340 1a86:7523 QinHeng USB Serial, driver ch341-uart"
std::string DeviceLine(const SerialDevice& d, bool chinese) {
  std::string out;
  if (!d.vendorId.empty()) {
    out += "USB " + d.vendorId + ":" + d.productId;
    std::string name = d.manufacturer;
    if (!d.product.empty()) name += (name.empty() ? "" : " ") + d.product;
    if (!name.empty()) out += " " + name;
  }
  if (!d.driver.empty()) out += (out.empty() ? "" : ", ") + std::string(chinese ? "驱动 " : "driver ") + d.driver;
  return out;
}

std::string ShortStatus(const PortCheck& c, bool zh) {
  switch (c.error) {
    case PortError::None: return zh ? "可以使用" : "usable";
    case PortError::Missing: return zh ? "设备不存在" : "no such device";
    case PortError::Busy:
      return (zh ? "被占用" : "busy") + (c.holders.empty() ? std::string() : ", " + HoldersText(c.holders, zh));
    case PortError::Permission:
      return (zh ? "没有权限" : "permission denied") +
             (c.access == AccessVerdict::NeedGroup ? (zh ? "，需要 " : ", needs group ") + c.group : std::string());
    case PortError::NotSerial: return zh ? "不是串口" : "not a serial port";
    case PortError::Other: break;
  }
  return c.reason;
}

// Why the user may not open the device (after "permission denied").
std::string PermissionWhy(const PortCheck& c, bool zh) {
  auto T = [zh](const char* en, const char* cn) { return std::string(zh ? cn : en); };
  if (c.access == AccessVerdict::NeedGroup) return T(": you are not in group ", "：您不在 ") + c.group + T(".", " 组中。");
  if (c.access == AccessVerdict::NeedNewLogin)
    return T(": you were added to group ", "：您已加入 ") + c.group + T(" after this session started.", " 组，但本次会话早于此。");
  return T(": only its owner may open it.", "：只有其所有者可以打开它。");
}

// The command that fixes it, as lines with `indent`.
std::string PermissionFix(const PortCheck& c, bool zh, const std::string& indent) {
  auto T = [zh](const char* en, const char* cn) { return std::string(zh ? cn : en); };
  const std::string fix = indent + T("Fix: ", "解决：");
  if (c.access == AccessVerdict::NeedGroup)
    return fix + GroupFixCommand(c.group) + T(", then log out and log in again\n", "，然后注销并重新登录\n");
  if (c.access == AccessVerdict::NeedNewLogin) return fix + T("log out and log in again\n", "注销并重新登录\n");
  std::string out = fix + "sudo chgrp dialout " + c.device + "; sudo chmod 0660 " + c.device + "\n";
  if (!c.details.vendorId.empty())
    out += indent + T("(the package's udev rule 60-vl614-cable.rules does this when the cable is plugged in)\n",
                      "（软件包中的 udev 规则 60-vl614-cable.rules 会在插入写频线时自动完成）\n");
  return out;
}

}  // namespace

std::string GroupFixCommand(const std::string& group) { return "sudo usermod -aG " + group + " $USER"; }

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
    c.reason = c.error == PortError::Other ? device + ": " + std::strerror(err) : DescribePortError(c.error, device);
  } else {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
      c.error = PortError::NotSerial;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      c.error = PortError::Busy;  // another of our programs is using it
    } else {
      ::flock(fd, LOCK_UN);
#if defined(__linux__) && defined(ASYNC_LOW_LATENCY)
      serial_struct ss{};
      if (::ioctl(fd, TIOCGSERIAL, &ss) == 0) c.lowLatency = (ss.flags & ASYNC_LOW_LATENCY) ? 1 : 0;
#endif
    }
    ::close(fd);
    if (c.error == PortError::None && !c.holders.empty()) c.error = PortError::Busy;
    if (c.error != PortError::None) c.reason = DescribePortError(c.error, device);
  }
  if (c.error == PortError::Permission) {
    AccessFacts facts;
    if (GatherAccessFacts(device, facts, c.group)) c.access = JudgeAccess(facts);
    if (c.access == AccessVerdict::Allowed) c.access = AccessVerdict::Denied;  // an ACL or a security module says no
  }
  c.usable = c.error == PortError::None;
  return c;
}

CableReport CheckCable(const SystemRoots& roots, const CIniFile& settings, const std::string& settingsFile,
                       const std::string& currentPort) {
  CableReport r;
  r.settingsFile = settingsFile;
  for (const SerialDevice& d : ScanSerialDevices(roots)) r.devices.push_back(CheckPort(roots, d.name, d.path));
  for (int n = kMinPort; n <= kMaxPort; ++n) {
    const std::string name = "COM" + std::to_string(n);
    r.comMap.emplace_back(n, ResolvePortDevice(name, settings));
    if (!settings.GetString("Ports", name, "").empty()) r.mappedPorts.push_back(n);
  }
  r.current = CheckPort(roots, currentPort, ResolvePortDevice(currentPort, settings));
  r.services = CheckInterferingServices(roots);
  return r;
}

void ProbeCurrentPort(CableReport& report, const TimeoutProfile& profile) {
  report.probed = true;
  ProbeResult p = ProbeRadio(report.current.device, kMaxHandshakeAttempts, profile);
  report.radioAnswered = p.answered;
  report.probeReason = p.portReason;
}

std::string FormatCableReport(const CableReport& r, bool zh) {
  auto T = [zh](const char* en, const char* cn) { return std::string(zh ? cn : en); };
  std::string out;

  // The devices.
  out += T("Serial devices:\n", "串口设备：\n");
  if (r.devices.empty()) out += T("  none (is the programming cable plugged in?)\n", "  无（写频线插好了吗？）\n");
  for (const PortCheck& c : r.devices) {
    out += "  " + c.device;
    const std::string line = DeviceLine(c.details, zh);
    if (!line.empty()) out += "  " + line;
    out += "  [" + ShortStatus(c, zh) + "]\n";
    for (const std::string& id : c.details.byId) out += "      " + id + "\n";
    if (c.error == PortError::Permission) out += PermissionFix(c, zh, "      ");
    if (c.details.latencyTimerMs >= 0)
      out += T("      latency timer ", "      延迟计时器 ") + std::to_string(c.details.latencyTimerMs) + " ms\n";
    for (const auto& [n, dev] : r.comMap)
      if (dev == c.device) out += T("      is port COM", "      即端口 COM") + std::to_string(n) + "\n";
  }

  // The mapping.
  out += T("Ports: COMn is /dev/ttyUSB<n-1>", "端口：COMn 即 /dev/ttyUSB<n-1>");
  if (r.mappedPorts.empty()) {
    out += T(" (no [Ports] entries in ", "（") + (r.settingsFile.empty() ? T("the settings", "设置文件") : r.settingsFile) +
           T(")\n", " 中没有 [Ports] 项）\n");
  } else {
    out += T(", except:\n", "，以下除外：\n");
    for (int n : r.mappedPorts)
      out += "  COM" + std::to_string(n) + " -> " + r.comMap[static_cast<std::size_t>(n - 1)].second + "\n";
    out += T("  (from [Ports] in ", "  （来自 ") + r.settingsFile + T(")\n", " 的 [Ports]）\n");
  }

  // The current port.
  const PortCheck& c = r.current;
  out += T("Current port: ", "当前端口：") + c.port + (c.port != c.device ? " -> " + c.device : std::string()) + "\n";
  if (c.usable) {
    out += T("  usable\n", "  可以使用\n");
  } else {
    switch (c.error) {
      case PortError::Missing: {
        out += T("  no such device: is the programming cable plugged in?\n", "  设备不存在：写频线插好了吗？\n");
        for (const PortCheck& d : r.devices) {
          for (const auto& [n, dev] : r.comMap)
            if (dev == d.device)
              out += T("  The cable may be ", "  写频线可能是 ") + d.device + T(": choose COM", "：请选择 COM") +
                     std::to_string(n) + " (vl614 port --set " + std::to_string(n) + T(")\n", "）\n");
        }
        break;
      }
      case PortError::Permission:
        out += T("  permission denied", "  没有权限") + PermissionWhy(c, zh) + "\n" + PermissionFix(c, zh, "  ");
        break;
      case PortError::Busy:
        out += T("  busy", "  被占用");
        if (!c.holders.empty()) out += T(", held by ", "，占用者：") + HoldersText(c.holders, zh);
        out += T(": close that program first\n", "：请先关闭该程序\n");
        break;
      case PortError::NotSerial: out += T("  not a serial port\n", "  不是串口\n"); break;
      default: out += "  " + c.reason + "\n"; break;
    }
  }
  if (c.lowLatency >= 0)
    out += T("  low latency: ", "  低延迟：") + (c.lowLatency ? T("on", "开") : T("off (the programs turn it on)", "关（程序会打开它）")) + "\n";
  if (c.details.latencyTimerMs > 1)
    out += T("  latency timer ", "  延迟计时器 ") + std::to_string(c.details.latencyTimerMs) +
           T(" ms (the programs ask for low latency; 1 ms is best)\n", " ms（程序会请求低延迟；1 ms 最佳）\n");

  // Services.
  bool anyService = false;
  for (const ServiceState& s : r.services) anyService = anyService || s.installed;
  if (!anyService) out += T("Services: neither ModemManager nor brltty is installed\n", "服务：未安装 ModemManager 和 brltty\n");
  for (const ServiceState& s : r.services) {
    if (!s.installed) continue;
    out += s.name + ": " + (s.running ? T("running", "正在运行") : T("installed", "已安装"));
    if (s.name == "ModemManager")
      out += T(". It probes new serial devices; the udev rule 60-vl614-cable.rules keeps it off the cable, or: "
               "sudo systemctl stop ModemManager\n",
               "。它会探测新的串口设备；udev 规则 60-vl614-cable.rules 可使其避开写频线，或：sudo systemctl stop ModemManager\n");
    else
      out += T(". It claims CH340 cables (1a86:7523); without a braille display: sudo apt-get remove brltty\n",
               "。它会占用 CH340 写频线（1a86:7523）；若不使用盲文显示器：sudo apt-get remove brltty\n");
  }

  // The probe.
  if (r.probed) {
    out += T("Radio: ", "电台：");
    if (!r.probeReason.empty())
      out += T("not probed: ", "未探测：") + r.probeReason + "\n";
    else if (r.radioAnswered)
      out += T("answered the wake-up\n", "已响应唤醒\n");
    else
      out += T("no answer (is the radio switched on and the cable plugged into it?)\n",
               "无响应（电台已开机并插好写频线了吗？）\n");
  }
  return out;
}

}  // namespace vl614::link
