// vl614 doctor [--port P] [--probe] [--json]: is the programming cable set
// up? Lists the serial devices, the COM1-COM16 mapping and the current
// port, says why the current port cannot be used and what fixes it, names
// services that grab USB serial adapters, and with --probe wakes the radio.
//
// The system folders can be moved for tests: VL614_SYSFS_ROOT (/sys),
// VL614_DEV_ROOT (/dev), VL614_PROC_ROOT (/proc), VL614_LOCK_DIR (the lock
// folder) and VL614_SYSTEM_ROOT (/, where installed programs are looked for).
#include <cstdio>
#include <cstdlib>

#include "DocumentIo.h"
#include "RadioCli.h"
#include "link/CableCheck.h"
#include "link/PortPath.h"
#include "messages/Messages.h"

namespace vl614::cli {
namespace {

// Returns the fallback when the variable is unset or empty, so an empty value keeps the default
// root.
std::string Env(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// Gives the fixed names for JSON "problem"; JsonPort asks only for unusable ports, so None's "" is
// not written there.
const char* ProblemName(link::PortError e) {
  switch (e) {
    case link::PortError::None: return "";
    case link::PortError::Missing: return "missing";
    case link::PortError::Busy: return "busy";
    case link::PortError::Permission: return "permission";
    case link::PortError::NotSerial: return "not-serial";
    case link::PortError::Other: break;
  }
  return "other";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Writes one port check as an object. problem and reason are null for a usable port. fix is set
// only for permission errors: NeedGroup gives the group command plus re-login, and NeedNewLogin
// gives re-login alone.
std::string JsonPort(const link::PortCheck& c, Language language) {
  const link::SerialDevice& d = c.details;
  std::string s = "{\"port\":" + JsonString(c.port) + ",\"device\":" + JsonString(c.device) +
                  ",\"exists\":" + Bool(c.exists) + ",\"usable\":" + Bool(c.usable);
  s += ",\"problem\":" + (c.usable ? std::string("null") : JsonString(ProblemName(c.error)));
  s += ",\"reason\":" + (c.usable ? std::string("null") : JsonString(link::DescribePortFailure(c.failure, language)));
  std::string fix = "null";
  if (c.error == link::PortError::Permission && c.access == link::AccessVerdict::NeedGroup)
    fix = JsonString(link::GroupFixCommand(c.group) + "; then log out and log in again");
  else if (c.error == link::PortError::Permission && c.access == link::AccessVerdict::NeedNewLogin)
    fix = JsonString("log out and log in again");
  s += ",\"fix\":" + fix;
  s += ",\"group\":" + (c.group.empty() ? std::string("null") : JsonString(c.group));
  s += ",\"heldBy\":[";
  for (std::size_t i = 0; i < c.holders.size(); ++i)
    s += std::string(i ? "," : "") + "{\"program\":" + JsonString(c.holders[i].program) +
         ",\"pid\":" + std::to_string(c.holders[i].pid) + "}";
  s += "],\"byId\":[";
  for (std::size_t i = 0; i < d.byId.size(); ++i) s += std::string(i ? "," : "") + JsonString(d.byId[i]);
  s += "]";
  // Empty device strings become JSON null rather than "".
  auto opt = [&](const char* key, const std::string& v) {
    s += std::string(",\"") + key + "\":" + (v.empty() ? std::string("null") : JsonString(v));
  };
  opt("vendorId", d.vendorId);
  opt("productId", d.productId);
  opt("manufacturer", d.manufacturer);
  opt("product", d.product);
  opt("driver", d.driver);
  // A negative latency timer or lowLatency means unknown and is written as null; lowLatency is
  // true only when it equals 1.
  s += ",\"latencyTimerMs\":" + (d.latencyTimerMs >= 0 ? std::to_string(d.latencyTimerMs) : std::string("null"));
  s += ",\"lowLatency\":" + (c.lowLatency >= 0 ? Bool(c.lowLatency == 1) : std::string("null"));
  return s + "}";
}

std::string Json(const link::CableReport& r, Language language) {
  std::string s = "{\"devices\":[";
  for (std::size_t i = 0; i < r.devices.size(); ++i) s += std::string(i ? "," : "") + JsonPort(r.devices[i], language);
  s += "],\"ports\":{";
  for (std::size_t i = 0; i < r.comMap.size(); ++i)
    s += std::string(i ? "," : "") + "\"COM" + std::to_string(r.comMap[i].first) + "\":" + JsonString(r.comMap[i].second);
  s += "},\"settingsFile\":" + JsonString(r.settingsFile);
  s += ",\"current\":" + JsonPort(r.current, language);
  s += ",\"services\":[";
  for (std::size_t i = 0; i < r.services.size(); ++i)
    s += std::string(i ? "," : "") + "{\"name\":" + JsonString(r.services[i].name) +
         ",\"installed\":" + Bool(r.services[i].installed) + ",\"running\":" + Bool(r.services[i].running) + "}";
  s += "],\"radio\":";
  // radio stays null unless --probe ran; an empty ProbeReason becomes null.
  if (!r.probed)
    s += "null";
  else
    s += "{\"answered\":" + Bool(r.radioAnswered) + ",\"reason\":" +
         (link::ProbeReason(r, language).empty() ? std::string("null") : JsonString(link::ProbeReason(r, language))) +
         "}";
  return s + "}\n";
}

}  // namespace

int RunDoctor(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--port", "--timeout-scale"}, {"--probe", "--json"});
  args.ExpectPositionals(0, "doctor");
  int scale = 1;
  // Parsed here on its own: 1 to 1000, else exit 2.
  if (auto v = args.Value("--timeout-scale")) {
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    if (v->empty() || *end || n < 1 || n > 1000) throw CliError{"--timeout-scale takes a whole number from 1", 2};
    scale = static_cast<int>(n);
  }

  link::SystemRoots roots;
  roots.sys = Env("VL614_SYSFS_ROOT", roots.sys);
  roots.dev = Env("VL614_DEV_ROOT", roots.dev);
  roots.proc = Env("VL614_PROC_ROOT", roots.proc);
  roots.root = Env("VL614_SYSTEM_ROOT", roots.root);
  // Unlike the roots above, any set value replaces the lock folder list with that single folder.
  if (const char* lock = std::getenv("VL614_LOCK_DIR")) roots.lockDirs = {lock};

  const CIniFile& settings = Settings(opts);
  // An explicit --port is used as given, without CheckPortName; value_or's argument is evaluated
  // first, so the stored port is loaded in either case.
  const std::string port = args.Value("--port").value_or(link::LoadPortPath(Registry(), AppName(opts)));
  link::CableReport report = link::CheckCable(roots, settings, SettingsSource(opts).file.string(), port);
  // Only --probe contacts the radio, using the transfer profile stretched by the scale.
  if (args.Has("--probe")) link::ProbeCurrentPort(report, link::Stretched(link::kTransferProfile, scale));

  // Either the global --json or doctor's own --json selects JSON.
  const std::string out = (opts.json || args.Has("--json")) ? Json(report, opts.language) : link::FormatCableReport(report, opts.language);
  std::fwrite(out.data(), 1, out.size(), stdout);
  // The report is always printed first; an unusable current port wins over an unanswered probe, so
  // it gives kExitPort even when the probe also failed.
  if (!report.current.usable) return kExitPort;
  if (report.probed && !report.radioAnswered) return kExitComm;
  return 0;
}

}  // namespace vl614::cli
