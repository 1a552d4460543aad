// Programming many radios at once: the same document into every radio (each
// on its own port and thread, with its own handshake, retries and result),
// or every radio read into its own image. One radio's failure never stops
// the others.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "link/SafeWrite.h"

namespace vl614::link {

struct FleetRadio {
  std::string port;    // as the user named it ("COM3", "/dev/ttyUSB2")
  std::string device;  // what is opened
  RadioImage image{};  // what this radio gets (a write) or starts from (a read)
};

struct FleetCallbacks {
  // Called on the radio's own thread.
  std::function<void(std::size_t radio, JobStep step, int position)> progress;
  std::function<bool()> cancelled;
  std::function<CommErrorChoice(std::size_t radio)> commError;
};

std::vector<JobResult> RunFleet(const std::vector<FleetRadio>& radios, const JobOptions& options,
                                const FleetCallbacks& callbacks);

// Ports "COM1-COM8" or "COM3": the port names of a range; empty when the
// text is not a range of COM1 to COM16.
std::vector<std::string> ExpandPortRange(const std::string& range);

// ID codes: `first`, first + 1, ... for `count` radios ("1001", "1002").
std::vector<std::string> ConsecutiveIdCodes(long first, std::size_t count);
// The ID Code of the optional features set to `code` (at most six bytes;
// false when it is longer).
bool SetIdCode(RadioImage& image, const std::string& code);

}  // namespace vl614::link
