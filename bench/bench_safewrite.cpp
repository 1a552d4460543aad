// A safe write (the radio read and kept as a backup, then written) against
// the simulated radio paced at 9600 bit/s: it should cost no more than a
// plain read and a plain write one after the other, and 8 radios written
// safely at once hardly more than one.
//
//   bench_safewrite [RUNS] [RADIOS]   (targets: safe/(read+write) at most
//                                      1.05, RADIOS/one at most 1.10)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/Fleet.h"
#include "link/SafeWrite.h"
#include "link/SimRadio.h"

using namespace vl614;
using namespace vl614::link;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Seconds `fleet` takes with `o`; every radio must succeed.
double Seconds(const std::vector<FleetRadio>& fleet, const JobOptions& o) {
  FleetCallbacks cb;
  cb.cancelled = [] { return false; };
  cb.commError = [](std::size_t) { return CommErrorChoice::Cancel; };
  const auto start = std::chrono::steady_clock::now();
  const auto results = RunFleet(fleet, o, cb);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t i = 0; i < results.size(); ++i)
    if (!results[i].ok()) {
      std::fprintf(stderr, "bench_safewrite: radio %zu: %s\n", i + 1, JobMessage(results[i], o).c_str());
      std::exit(1);
    }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int count = argc > 2 ? std::max(2, std::atoi(argv[2])) : 8;
  char folder[] = "/tmp/vl614-bench-safewrite-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("bench_safewrite: mkdtemp");
    return 1;
  }
  const RadioImage document = NewRadioImage({0xFF, 0xFF, 0xFF});
  std::vector<std::unique_ptr<SimRadio>> sims;
  std::vector<FleetRadio> fleet;
  for (int i = 0; i < count; ++i) {
    SimOptions s;
    s.paced = true;
    s.identity = SimIdentity::Value;
    s.image = document;  // a radio of the document's band
    sims.push_back(std::make_unique<SimRadio>(s));
    std::string error;
    if (!sims.back()->Start(error)) {
      std::fprintf(stderr, "bench_safewrite: %s\n", error.c_str());
      return 1;
    }
    RadioImage own = document;
    SetIdCode(own, std::to_string(1001 + i));
    fleet.push_back({"radio" + std::to_string(i + 1), sims.back()->DevicePath(), own});
  }
  const std::vector<FleetRadio> one{fleet.front()};
  JobOptions read, write, safe;
  read.direction = Direction::Read;
  // Longer timeouts than a real radio needs, so that a busy machine fails no
  // run; they cost nothing while the radio answers.
  for (JobOptions* o : {&read, &write, &safe}) {
    o->loginType = kLoginAdmin;
    o->profile = Stretched(kTransferProfile, 4);
  }
  safe.backup = true;
  safe.backupFolder = folder;

  std::vector<double> reads, writes, safes, ones, alls;
  for (int r = 0; r < runs; ++r) {
    reads.push_back(Seconds(one, read));
    writes.push_back(Seconds(one, write));
    safes.push_back(Seconds(one, safe));
    ones.push_back(safes.back());
    alls.push_back(Seconds(fleet, safe));
  }
  std::filesystem::remove_all(folder);
  const double tr = Median(reads), tw = Median(writes), ts = Median(safes);
  const double t1 = Median(ones), tn = Median(alls);
  std::printf("against the simulated radio paced at 9600 bit/s, median of %d runs\n", runs);
  std::printf("read %.3f s, write %.3f s, safe write (backup + write) %.3f s\n", tr, tw, ts);
  std::printf("safe/(read+write) %.3f (target at most 1.05) -> %s\n", ts / (tr + tw),
              ts / (tr + tw) <= 1.05 ? "met" : "NOT met");
  std::printf("safe write into 1 radio %.3f s, into %d at once %.3f s: ratio %.3f (target at most 1.10) -> %s\n", t1,
              count, tn, tn / t1, tn / t1 <= 1.10 ? "met" : "NOT met");
  return 0;
}
