// Several radios at once from the command line: the ports, the live table
// and the summary.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "RadioCli.h"
#include "link/Fleet.h"
#include "link/PortPath.h"

namespace vl614::cli {

namespace {
// Set by the SIGINT handler and polled by the fleet's cancelled callback; sig_atomic_t is the type
// a handler may write.
volatile std::sig_atomic_t g_fleetInterrupted = 0;
void OnFleetInterrupt(int) { g_fleetInterrupted = 1; }
}  // namespace

// Each --port is checked on its own and each --ports range is expanded, in the order given; a
// range that expands to nothing is a usage error. With no port given, the port stored in the
// registry store is the only target.
std::vector<RadioTarget> Targets(const GlobalOptions& opts, const Args& args) {
  std::vector<std::string> ports;
  for (const auto& p : args.Values("--port")) {
    CheckPortName(p);
    ports.push_back(p);
  }
  for (const auto& range : args.Values("--ports")) {
    const auto expanded = link::ExpandPortRange(range);
    if (expanded.empty())
      throw CliError{"--ports takes a range of port names such as COM1-COM8 (COM1 to COM16), not '" + range + "'",
                     2};
    ports.insert(ports.end(), expanded.begin(), expanded.end());
  }
  std::vector<RadioTarget> targets;
  if (ports.empty()) {
    const std::string stored = link::LoadPortPath(Registry(), Settings(opts).GetString("Setup", "AppName", ""));
    targets.push_back({stored, link::ResolvePortDevice(stored, Settings(opts))});
    return targets;
  }
  std::vector<std::string> devices;
  for (const auto& p : ports) {
    targets.push_back({p, link::ResolvePortDevice(p, Settings(opts))});
    devices.push_back(targets.back().device);
  }
  // FindSameDevice gives the indices of two entries judged to be one device. Equal device strings
  // mean a port was listed twice; otherwise two different names reached the same device.
  if (const auto same = link::FindSameDevice(devices)) {
    const RadioTarget& a = targets[same->first];
    const RadioTarget& b = targets[same->second];
    if (a.device == b.device) throw CliError{"the port " + b.port + " is named twice (" + b.device + ")", 2};
    throw CliError{"the ports " + a.port + " and " + b.port + " are the same device (" + b.device + ")", 2};
  }
  return targets;
}

int RunFleetWithUi(const GlobalOptions& opts, const RadioSession& session, const std::vector<RadioTarget>& targets,
                   const std::vector<RadioImage>& images, const link::JobOptions& options,
                   const std::function<std::string(std::size_t, const link::JobResult&)>& finish) {
  // images[i] goes with targets[i], so images must hold at least one image per target.
  std::vector<link::FleetRadio> radios;
  for (std::size_t i = 0; i < targets.size(); ++i) radios.push_back({targets[i].port, targets[i].device, images[i]});
  // The worker's progress callback writes these and the drawing loop reads them, hence atomic. A
  // step of -1 means no progress yet and shows as "waiting".
  struct Live {
    std::atomic<int> step{-1};
    std::atomic<int> position{0};
  };
  std::vector<Live> live(radios.size());
  // Each radio has its own retry budget from session.retries. Every communication error spends one
  // retry, and once the budget is spent that radio's job is cancelled.
  std::vector<std::atomic<int>> retriesLeft(radios.size());
  for (auto& r : retriesLeft) r = session.retries;

  link::FleetCallbacks cb;
  cb.progress = [&](std::size_t radio, link::JobStep step, int position) {
    live[radio].step = int(step);
    live[radio].position = position;
  };
  cb.cancelled = [] { return g_fleetInterrupted != 0; };
  cb.commError = [&](std::size_t radio) {
    if (retriesLeft[radio] > 0) {
      --retriesLeft[radio];
      return link::CommErrorChoice::Retry;
    }
    return link::CommErrorChoice::Cancel;
  };

  // Cleared before the handler is installed so an earlier interrupt cannot cancel this run. The
  // old handler is kept and put back after join.
  g_fleetInterrupted = 0;
  struct sigaction sa {}, old {};
  sa.sa_handler = OnFleetInterrupt;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, &old);

  std::vector<link::JobResult> results;
  std::atomic<bool> done{false};
  // results is written only by the worker and read only after join, which orders the two.
  std::thread worker([&] {
    results = link::RunFleet(radios, options, cb);
    done = true;
  });
  const bool table = ::isatty(2) && !opts.json;
  bool drawn = false;
  auto draw = [&] {
    // Moves the cursor up one line per radio, so each redraw overwrites the last table.
    if (drawn) std::fprintf(stderr, "\033[%zuA", radios.size());
    for (std::size_t i = 0; i < radios.size(); ++i) {
      const int pos = live[i].position;
      // A 31-character bar over 62 positions: position 31 fills 15 characters, position 62 fills
      // all 31.
      const int filled = pos * 31 / 62;
      const int step = live[i].step;
      std::fprintf(stderr, "\r\033[K%-14s [%.*s%*s] %2d/62 %s\n", radios[i].port.c_str(), filled,
                   "###############################", 31 - filled, "", pos,
                   step < 0 ? "waiting" : StepName(link::JobStep(step), options.direction));
    }
    std::fflush(stderr);
    drawn = true;
  };
  // Redraws every 200 ms while the worker runs; the draw after join shows the final positions.
  while (!done) {
    if (table) draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  worker.join();
  ::sigaction(SIGINT, &old, nullptr);
  if (table) draw();

  std::size_t good = 0, wrongBand = 0;
  std::string json = "{\"result\":";
  std::string items;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto& r = results[i];
    // Text from finish marks the radio as failed even when its job succeeded, and it replaces the
    // job's message.
    const std::string extra = finish ? finish(i, r) : std::string();
    const std::string message = link::JobMessage(r, options);
    if (r.ok() && extra.empty()) ++good;
    if (r.bandMismatch) ++wrongBand;
    items += std::string(i ? "," : "") + "{\"port\":" + JsonString(radios[i].port) +
             ",\"device\":" + JsonString(radios[i].device) + ",\"result\":" +
             JsonString(r.ok() && extra.empty() ? "ok" : "failed") + ",\"message\":" +
             JsonString(extra.empty() ? message : extra) + ",\"backup\":" + JsonString(r.backupFile.string()) + "}";
    if (!opts.json) {
      std::string line = message.empty() && extra.empty() ? "ok" : (extra.empty() ? message : extra);
      for (auto& c : line)
        if (c == '\n') c = ';';
      std::printf("%s: %s%s\n", radios[i].port.c_str(), line.c_str(),
                  r.backupFile.empty() ? "" : (" (backup " + r.backupFile.string() + ")").c_str());
    }
  }
  const bool all = good == results.size();
  if (opts.json)
    std::printf("%s\n", (json + JsonString(all ? "ok" : "failed") + ",\"radios\":[" + items + "]}").c_str());
  else
    std::printf("%zu of %zu radios took the whole image\n", good, results.size());
  if (all) return 0;
  // Exit code 0 when every radio is good. kExitBand when good radios plus band mismatches make up
  // the count, e.g. 2 good and 1 mismatch of 3. Otherwise kExitSomeRadios.
  return good + wrongBand == results.size() ? kExitBand : kExitSomeRadios;
}

}  // namespace vl614::cli
