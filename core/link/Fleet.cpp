#include "link/Fleet.h"

#include <cstdlib>
#include <thread>

#include "link/PortPath.h"
#include "model/FieldTable.h"

namespace vl614::link {

std::vector<JobResult> RunFleet(const std::vector<FleetRadio>& radios, const JobOptions& options,
                                const FleetCallbacks& cb) {
  std::vector<JobResult> results(radios.size());
  std::vector<std::thread> threads;
  threads.reserve(radios.size());
  for (std::size_t i = 0; i < radios.size(); ++i) {
    threads.emplace_back([&, i] {
      JobCallbacks job;
      job.progress = [&cb, i](JobStep step, int position) {
        if (cb.progress) cb.progress(i, step, position);
      };
      job.cancelled = cb.cancelled;
      if (cb.commError) job.commError = [&cb, i] { return cb.commError(i); };
      results[i] = RunRadioJob(radios[i].device, radios[i].port, radios[i].image, options, job);
    });
  }
  for (auto& t : threads) t.join();
  return results;
}

std::vector<std::string> ExpandPortRange(const std::string& range) {
  const auto dash = range.find('-');
  const auto first = PortNumberFromPath(range.substr(0, dash));
  const auto last = dash == std::string::npos ? first : PortNumberFromPath(range.substr(dash + 1));
  const bool named = range.rfind("COM", 0) == 0 && (dash == std::string::npos || range.compare(dash + 1, 3, "COM") == 0);
  if (!named || !first || !last || *first < kMinPort || *last > kMaxPort || *first > *last) return {};
  std::vector<std::string> ports;
  for (int n = *first; n <= *last; ++n) ports.push_back("COM" + std::to_string(n));
  return ports;
}

std::vector<std::string> ConsecutiveIdCodes(long first, std::size_t count) {
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < count; ++i) codes.push_back(std::to_string(first + static_cast<long>(i)));
  return codes;
}

bool SetIdCode(RadioImage& image, const std::string& code) {
  if (code.size() > Field(FieldId::IdCode).width) return false;
  FieldValue v;
  v.text = code;
  WriteField(image, FieldId::IdCode, v);
  return true;
}

}  // namespace vl614::link
