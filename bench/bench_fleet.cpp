// Writing one document into 8 simulated radios at once (each paced at
// 9600 bit/s on its own pseudo-terminal) against writing it into one, side
// by side: the fleet should take hardly longer than a single radio.
//
//   bench_fleet [RADIOS] [RUNS]     (target: ratio at most 1.10)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "link/Fleet.h"
#include "link/SimRadio.h"

using namespace vl614;
using namespace vl614::link;

namespace {

// Times one RunFleet call with empty callbacks. A single failed radio ends the benchmark with exit
// code 1, because a write that stops early would make the time look too short.
double Seconds(const std::vector<FleetRadio>& radios, const JobOptions& o) {
  const auto start = std::chrono::steady_clock::now();
  const auto results = RunFleet(radios, o, {});
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t i = 0; i < results.size(); ++i)
    if (!results[i].ok()) {
      std::fprintf(stderr, "bench_fleet: radio %zu: %s\n", i + 1, JobMessage(results[i], o).c_str());
      std::exit(1);
    }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // At least 2 radios and 1 run; a non-numeric argument gives atoi 0 and so falls back to these
  // minimums.
  const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  RadioImage image = NewRadioImage({0xFF, 0xFF, 0xFF});
  std::vector<std::unique_ptr<SimRadio>> sims;
  std::vector<FleetRadio> fleet;
  for (int i = 0; i < count; ++i) {
    SimOptions o;
    o.paced = true;
    o.identity = SimIdentity::Value;
    sims.push_back(std::make_unique<SimRadio>(o));
    std::string error;
    if (!sims.back()->Start(error)) {
      std::fprintf(stderr, "bench_fleet: %s\n", error.c_str());
      return 1;
    }
    RadioImage own = image;
    // Each copy gets its own ID code, 1001, 1002 and so on, so the radios receive different
    // images.
    SetIdCode(own, std::to_string(1001 + i));
    // The simulators live in unique_ptrs, so each SimRadio object stays in place while the vector
    // grows and its device path stays open for the whole run.
    fleet.push_back({"radio" + std::to_string(i + 1), sims.back()->DevicePath(), own});
  }
  JobOptions o;
  o.loginType = kLoginAdmin;
  std::vector<double> one, all;
  for (int r = 0; r < runs; ++r) {
    // Single and fleet writes alternate within each run, so a slow spell of the machine affects
    // both series.
    one.push_back(Seconds({fleet.front()}, o));
    all.push_back(Seconds(fleet, o));
  }
  std::sort(one.begin(), one.end());
  std::sort(all.begin(), all.end());
  // The median is the element at size/2 after sorting: the second of 3 runs, or the upper middle
  // value when the count is even.
  const double t1 = one[one.size() / 2], tn = all[all.size() / 2];
  std::printf("write into 1 radio: %.3f s; into %d radios at once: %.3f s (median of %d)\n", t1, count, tn, runs);
  // For example, 1.20 s for one radio and 1.30 s for eight give a ratio of 1.083, which meets the
  // target.
  std::printf("fleet ratio %.3f (target at most 1.10) -> %s\n", tn / t1, tn / t1 <= 1.10 ? "met" : "NOT met");
  return 0;
}
