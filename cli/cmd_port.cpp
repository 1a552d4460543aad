// vl614 port [--set N|PATH] [--device]: the serial port radio commands use
// by default (the per-user stored port, as the application uses it) and the
// device it stands for here.
#include <cstdio>
#include <filesystem>

#include "DocumentIo.h"
#include "link/PortPath.h"

namespace vl614::cli {

namespace {

// True only for a non-empty string made wholly of ASCII digits, so an empty --set value or one
// like "-3" goes to the device-path branch.
bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int RunPort(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--set"}, {"--device"});
  args.ExpectPositionals(0, "port");
  // Builds the error for a failed numeric store, adding the registry's last error only when it has
  // one.
  auto storeFailed = [&] {
    return CliError{"cannot store the port in " + Registry().File().string() +
                    (Registry().LastError().empty() ? "" : ": " + Registry().LastError())};
  };
  if (auto set = args.Value("--set")) {
    if (AllDigits(*set)) {
      int n = 0;
      // Digit strings too large for int make std::stoi throw, and the fallback of 0 is then
      // refused by the range check below.
      try {
        n = std::stoi(*set);
      } catch (...) {
        n = 0;
      }
      // Comparing with std::to_string refuses leading zeros: "07" parses as 7, but "7" differs
      // from "07".
      if (n < link::kMinPort || n > link::kMaxPort || std::to_string(n) != *set)
        throw CliError{"--set takes a port number from 1 to 16 or a device path, not '" + *set + "'", 2};
      if (!link::StorePortNumber(Registry(), AppName(opts), n)) throw storeFailed();
    } else {
      std::string device, reason;
      if (!link::CheckPortDevice(*set, device, reason, opts.language)) throw CliError{reason, 2};
      if (!link::StorePortDevice(Registry(), AppName(opts), *set, device, reason, opts.language))
        throw CliError{reason};
    }
  }
  // Read back after any store, so the output shows the port just stored.
  const std::string path = link::LoadPortPath(Registry(), AppName(opts));
  const std::string device = link::ResolvePortDevice(path, Settings(opts));
  std::string out;
  if (args.Has("--device"))
    out = Printable(device) + "\n";
  else if (opts.json)
    out = "{\"port\":" + JsonString(path) + ",\"device\":" + JsonString(device) + "}\n";
  else if (link::IsDevicePath(path)) {
    // A stable name shows what it stands for now.
    std::error_code ec;
    // If canonical fails and sets ec, only the stored path is printed.
    const std::string now = std::filesystem::canonical(path, ec).string();
    out = Printable(path) + (!ec && now != path ? " -> " + Printable(now) : "") + "\n";
  } else
    out = path + " -> " + Printable(device) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  // Even when the stored device fails the check, the reason only goes to stderr and the command
  // still returns 0.
  if (link::IsDevicePath(path) && !args.Has("--set")) {
    std::string full, reason;
    if (!link::CheckPortDevice(path, full, reason, opts.language))
      std::fprintf(stderr, "vl614: %s\n", Printable(reason).c_str());
  }
  return 0;
}

}  // namespace vl614::cli
