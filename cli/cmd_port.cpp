// vl614 port [--set N] [--device]: the serial port radio commands use by
// default (the per-user stored port, as the application uses it) and the
// device it stands for here.
#include <cstdio>

#include "DocumentIo.h"
#include "link/PortPath.h"

namespace vl614::cli {

int RunPort(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--set"}, {"--device"});
  args.ExpectPositionals(0, "port");
  if (auto set = args.Value("--set")) {
    int n = 0;
    try {
      n = std::stoi(*set);
    } catch (...) {
      n = 0;
    }
    if (n < link::kMinPort || n > link::kMaxPort || std::to_string(n) != *set)
      throw CliError{"--set takes a port number from 1 to 16, not '" + *set + "'", 2};
    if (!link::StorePortNumber(Registry(), AppName(opts), n))
      throw CliError{"cannot store the port in " + Registry().File().string() +
                     (Registry().LastError().empty() ? "" : ": " + Registry().LastError())};
  }
  const std::string path = link::LoadPortPath(Registry(), AppName(opts));
  const std::string device = link::ResolvePortDevice(path, Settings(opts));
  std::string out;
  if (args.Has("--device"))
    out = Printable(device) + "\n";
  else if (opts.json)
    out = "{\"port\":" + JsonString(path) + ",\"device\":" + JsonString(device) + "}\n";
  else
    out = path + " -> " + Printable(device) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace vl614::cli
